#pragma once

#include <string>

#include "Language/Orvanta/Errors/Bodies.h"

namespace orvanta {

/// The source text that would put a warning right, if there is one. The empty text means that the code is to go.
std::optional<std::string> errorSuggestion(ErrorMessageBody body);

}  // namespace orvanta
