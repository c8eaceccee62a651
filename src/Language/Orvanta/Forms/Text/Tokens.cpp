/*
 * Reads a text twice in step: the Lexer supplies the tokens, and a second cursor collects the
 * white space and comments around them. The two must advance together, one lexToken for each token
 * that is kept. The rest shapes the results as debug text.
 */
#include "Language/Orvanta/Forms/Text/Tokens.h"

#include "Language/Orvanta/CST/Lexer.h"
#include "Language/Orvanta/CST/Lexer/Scanner.h"

namespace orvanta::cst {
namespace {

bool atLineBreak(Cursor cursor) { return cursor.peek() == '\n' || cursor.peek() == '\r'; }

// A run of spaces, a line break or a comment.
std::optional<TextForm> takeFiller(Cursor& cursor) {
  // Marks the start, so that a comment can be cut out whole, delimiters included.
  Cursor mark = cursor;
  if (size_t spaces = cursor.takeWhile([](char32_t c) { return c == ' '; }).size(); spaces > 0)
    return positionalForm("Space", {spaces});
  if (cursor.skip('\n')) return positionalForm("Line", {wordForm("LF")});
  // The pair is tried before the lone '\r'; otherwise "\r\n" would give two line breaks.
  if (cursor.skip("\r\n") || cursor.skip('\r')) return positionalForm("Line", {wordForm("CRLF")});
  // A line comment stops before the line break, which becomes a filler of its own.
  if (cursor.skip("--")) {
    while (!cursor.atEnd() && !atLineBreak(cursor)) cursor.take();
  } else if (cursor.skip("{-")) {
    cursor.takeUntil("-}");
    cursor.skip("-}");
  } else {
    return std::nullopt;
  }
  return positionalForm("Comment", {Symbol(cursor.since(mark))});
}

List<TextForm> takeFillers(Cursor& cursor, bool withinLine) {
  std::vector<TextForm> fillers;
  // Within a line, the break is left in place and so becomes the first leading filler of the next
  // token.
  while (!(withinLine && atLineBreak(cursor))) {
    std::optional<TextForm> filler = takeFiller(cursor);
    if (!filler) break;
    fillers.push_back(*filler);
  }
  return fillers;
}

TextForm positionForm(SourcePos position) {
  return recordForm("SourcePos", {{"srcLine", position.sourcePosLine}, {"srcColumn", position.sourcePosColumn}});
}

}  // namespace

TextForm textForm(Token token) {
  return token.match([]<class Alt>(const Alt& alternative) -> TextForm {
    // Any alternative with a qualifier is shown as the list of its module segments and its name; a
    // missing qualifier counts as an empty module name. The others take their usual form.
    if constexpr (requires { alternative.qualifier; }) {
      List<ProperName> segments = alternative.qualifier.value_or(ModuleName()).segments();
      return positionalForm(structName<Alt>(), {segments.map(&ProperName::runProperName), alternative.name});
    } else {
      return alternative;
    }
  });
}

TextForm textForm(const SourceRange& range) {
  return recordForm("SourceRange",
                    {{"srcStart", positionForm(range.srcStart)}, {"srcEnd", positionForm(range.srcEnd)}});
}

TextForm textForm(const WrittenToken& written) {
  TextForm ann = recordForm("TokenAnn", {{"tokRange", written.token->tokRange},
                                         {"tokLeadingComments", written.leading},
                                         {"tokTrailingComments", written.trailing}});
  return recordForm("SourceToken", {{"tokAnn", ann}, {"tokValue", written.token->tokValue}});
}

List<WrittenToken> writtenTokens(std::string_view text) {
  Lexer lexer(text);
  Cursor cursor(text);
  std::vector<WrittenToken> tokens;
  for (size_t i = 0; TokenRef token = lexer.at(i); ++i) {
    // Layout tokens do not stand in the text, so the cursor must not move for them.
    if (token->tokValue.isLayout()) continue;
    tokens.push_back({token, takeFillers(cursor, false), {}});
    // The token itself has to be passed before its trailing fillers can be read. At the end, or
    // when lexing fails, the last token is kept with its leading fillers and no trailing ones.
    if (token->tokValue.is<TokEof>() || !lexToken(cursor)) break;
    tokens.back().trailing = takeFillers(cursor, true);
  }
  return tokens;
}

}  // namespace orvanta::cst
