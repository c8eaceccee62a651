#pragma once

// From source text to the surface tree. Syntax errors come as positioned `ErrorParsingCSTModule`s, in source order.
// Neither a module nor an error refers to the text afterwards.

#include <string_view>

#include "Language/Orvanta/AST/Declarations.h"

namespace orvanta::cst {

/// The module's name, exports and imports. What follows the imports is not read.
Result<orvanta::Module> parseModuleHeader(Symbol path, std::string_view text);

/// The whole module.
Result<orvanta::Module> parseModule(Symbol path, std::string_view text);

}  // namespace orvanta::cst
