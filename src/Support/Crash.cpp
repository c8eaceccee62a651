#include "Support/Crash.h"

#include <string>

namespace support {

InternalError::InternalError(std::string_view detail, std::source_location location)
    : std::logic_error("An internal error occurred during compilation: " + std::string(detail) +
                       "\nPlease report this at " ZEMTAL_ISSUE_TRACKER),
      location_(location) {}

void internalError(std::string_view detail, std::source_location location) { throw InternalError(detail, location); }

}  // namespace support
