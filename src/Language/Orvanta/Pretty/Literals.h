#pragma once

// Constants and labels as they would be written in the source.

#include <string>

#include "Language/Orvanta/AST/Literals.h"

namespace orvanta {

std::string prettyPrintConstant(const BooleanLiteral& literal);
std::string prettyPrintConstant(const NumericLiteral& literal);
std::string prettyPrintConstant(const CharLiteral& literal);
std::string prettyPrintConstant(const StringLiteral& literal);

/// The label as it is if that needs no quotes, else as a string literal. A keyword needs none.
std::string prettyPrintLabel(Label label);

}  // namespace orvanta
