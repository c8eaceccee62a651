#pragma once

#include <string>

#include "Language/Orvanta/SourcePos.h"

namespace orvanta::cst {

struct ParserError {
  Symbol message;
  DESCRIBE(ParserError, message);
};

/// The sentence that tells the user of the error.
inline std::string prettyPrintErrorMessage(const ParserError& error) { return error.message.str(); }

}  // namespace orvanta::cst
