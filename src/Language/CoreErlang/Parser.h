#pragma once

#include <string>
#include <string_view>

#include "Language/CoreErlang/Syntax.h"
#include "Support/Result.h"

namespace core_erlang {

/// Lines and columns count from 1; a tab advances to the next column of the form 8k + 1.
struct ParseError {
  size_t line;
  size_t column;
  std::string message;
};

/// Reads a UTF-8 text that holds one module. It knows no escapes, negative floats, radix notation or map updates.
tl::expected<Ann<Module>, ParseError> parseModule(std::string_view text);

}  // namespace core_erlang
