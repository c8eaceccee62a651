/*
 * Reads a text one token at a time, on demand. Each step scans a token, moves the position over
 * it, and skips blanks and comments before the layout sees the token, because the layout must know
 * where the following one starts. Comments that lead a token are copied into it before the next
 * skip clears them.
 */
#include "Language/Orvanta/CST/Lexer.h"

#include "Language/Orvanta/CST/Lexer/Scanner.h"

namespace orvanta::cst {

Lexer::Lexer(std::string_view text) : cursor_(text) { skipToNextToken(true); }

void Lexer::readToken() {
  if (cursor_.atEnd()) return layout_.unwindLayout(position_);

  Cursor mark = cursor_;
  SourcePos start = position_;
  Scanned<Token> scanned = lexToken(cursor_);
  advanceOver(cursor_.since(mark));
  if (!scanned) {
    // The position has already moved over what the scanner consumed, so the error points at where
    // it stopped: `0xg` at column 1 is reported from column 3 to 4.
    SourceRange oneColumn{position_, {position_.sourcePosLine, position_.sourcePosColumn + 1}};
    error_ = ParserError{oneColumn, std::nullopt, scanned.error().kind, scanned.error().text};
    return;
  }

  TokenRef token = Arena::current().copy(SourceToken{{start, position_}, comments_, *scanned});
  skipToNextToken(false);
  layout_.insertLayout(token, position_);
}

// Comments on the line of the token just read are about that token, and are not kept.
void Lexer::skipToNextToken(bool atLineStart) {
  comments_.clear();
  while (true) {
    if (cursor_.skip(' ')) {
      ++position_.sourcePosColumn;
    } else if (cursor_.skip('\n') || cursor_.skip("\r\n") || cursor_.skip('\r')) {
      position_ = {position_.sourcePosLine + 1, 1};
      atLineStart = true;
    } else if (!skipComment(atLineStart)) {
      return;
    }
  }
}

bool Lexer::skipComment(bool keep) {
  Cursor mark = cursor_;
  // `--` at the start of a token is always a comment, so `-->` is never an operator.
  if (cursor_.skip("--")) {
    std::string_view text = cursor_.takeWhile([](char32_t c) { return c != '\n' && c != '\r'; });
    if (keep) comments_.emplace_back(LineComment{Symbol(text)});
  } else if (cursor_.skip("{-")) {
    std::string_view text = cursor_.takeUntil("-}");
    // An unclosed comment has already taken the rest of the text, and then this skips nothing.
    cursor_.skip("-}");
    if (keep) comments_.emplace_back(BlockComment{Symbol(text)});
  } else {
    return false;
  }
  advanceOver(cursor_.since(mark));
  return true;
}

// Inside a token or a comment only a line feed breaks the line.
void Lexer::advanceOver(std::string_view text) {
  for (Cursor cursor(text); !cursor.atEnd();) {
    if (cursor.take() == '\n')
      position_ = {position_.sourcePosLine + 1, 1};
    else
      ++position_.sourcePosColumn;
  }
}

}  // namespace orvanta::cst
