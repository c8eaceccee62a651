#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Language/Orvanta/CST/Errors.h"
#include "Language/Orvanta/CST/Lexer/Cursor.h"
#include "Language/Orvanta/CST/Lexer/Layout.h"

namespace orvanta::cst {

/// The tokens of a text, layout tokens included, read as they are asked for. They end with `TokEof`, or else at a
/// lexical error.
class Lexer {
 public:
  explicit Lexer(std::string_view text);
  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;

  /// The token with the given index, or null if the text has a lexical error in its place.
  TokenRef at(size_t index) {
    while (index >= tokens_.size() && !error_) readToken();
    return index < tokens_.size() ? tokens_[index] : nullptr;
  }

  /// The error for which `at` gave null.
  const ParserError& error() const { return error_.value(); }

 private:
  void readToken();
  void skipToNextToken(bool atLineStart);
  bool skipComment(bool keep);
  void advanceOver(std::string_view text);

  Cursor cursor_;                  // at the next token
  SourcePos position_{1, 1};       // of the cursor
  std::vector<Comment> comments_;  // those that lead the next token
  std::vector<TokenRef> tokens_;
  Layout layout_{tokens_};
  std::optional<ParserError> error_;
};

}  // namespace orvanta::cst
