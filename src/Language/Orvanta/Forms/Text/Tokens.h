#pragma once

// The debug text of tokens, for `show`. It has all the white space and comments around a token, which the lexer does
// not keep, so they are read again from the source text.

#include "Language/Orvanta/CST/Token.h"
#include "Language/Orvanta/Forms/Text/Types.h"

namespace orvanta::cst {

BOOST_DESCRIBE_ENUM(SourceStyle, ASCII, Unicode)

TextForm textForm(Token token);
TextForm textForm(const SourceRange& range);

/// A token that was written, and what lies around it.
struct WrittenToken {
  TokenRef token;
  List<TextForm> leading;   ///< from the first line break after the token before
  List<TextForm> trailing;  ///< up to the next line break
};

TextForm textForm(const WrittenToken& written);

/// The tokens of a text without those of its layout, up to `TokEof` or to a lexical error.
List<WrittenToken> writtenTokens(std::string_view text);

}  // namespace orvanta::cst
