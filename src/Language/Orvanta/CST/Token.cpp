/*
 * Finds the keyword that a name spells, and turns tokens back into source text. Both are plain
 * lookups without shared state, save for a keyword table built on first use.
 */
#include "Language/Orvanta/CST/Token.h"

#include <absl/container/flat_hash_map.h>

namespace orvanta::cst {
namespace {

const char* styled(SourceStyle style, const char* ascii, const char* unicode) {
  return style == SourceStyle::ASCII ? ascii : unicode;
}

// The raw text was stored without its quotes and with its escapes undecoded, so adding the quotes
// gives the literal as it was written.
std::string quoted(const std::string& quote, Symbol raw) { return quote + raw.str() + quote; }

}  // namespace

Keyword keywordNamed(Symbol name) {
  using enum Keyword;
  // Built once, on the first call, and never freed, so it stays usable while other static objects
  // are destroyed. A new keyword needs an entry here as well as its place in `Keyword` and in the
  // grammar. `forall` is absent because it has a token of its own.
  static const auto* keywords = new absl::flat_hash_map<Symbol, Keyword>{
      {"ado"_sym, Ado},         {"as"_sym, As},         {"case"_sym, Case},
      {"class"_sym, Class},     {"data"_sym, Data},     {"derive"_sym, Derive},
      {"do"_sym, Do},           {"else"_sym, Else},     {"false"_sym, False},
      {"foreign"_sym, Foreign}, {"hiding"_sym, Hiding}, {"if"_sym, If},
      {"import"_sym, Import},   {"in"_sym, In},         {"infix"_sym, Infix},
      {"infixl"_sym, Infixl},   {"infixr"_sym, Infixr}, {"instance"_sym, Instance},
      {"kind"_sym, Kind},       {"let"_sym, Let},       {"module"_sym, Module},
      {"newtype"_sym, Newtype}, {"of"_sym, Of},         {"then"_sym, Then},
      {"true"_sym, True},       {"type"_sym, Type},     {"where"_sym, Where}};
  auto found = keywords->find(name);
  // An ordinary name is no error: it gives `None`, which the table itself never holds.
  return found != keywords->end() ? found->second : None;
}

// Tokens with two spellings print in the one they were read in, and numbers print from their raw
// text, not their value. A layout token prints just like the written symbol, so the result alone
// cannot tell a `TokLayoutStart` from a `TokLeftBrace`.
std::string printToken(Token token) {
  // clang-format off
  return token.match<std::string>(
      [](TokLeftParen) { return "("; },
      [](TokRightParen) { return ")"; },
      [](TokLeftBrace) { return "{"; },
      [](TokRightBrace) { return "}"; },
      [](TokLeftSquare) { return "["; },
      [](TokRightSquare) { return "]"; },
      [](TokLeftArrow arrow) { return styled(arrow.style, "<-", "←"); },
      [](TokRightArrow arrow) { return styled(arrow.style, "->", "→"); },
      [](TokRightFatArrow arrow) { return styled(arrow.style, "=>", "⇒"); },
      [](TokDoubleColon colons) { return styled(colons.style, "::", "∷"); },
      [](TokForall forall) { return styled(forall.style, "forall", "∀"); },
      [](TokEquals) { return "="; },
      [](TokPipe) { return "|"; },
      [](TokTick) { return "`"; },
      [](TokDot) { return "."; },
      [](TokComma) { return ","; },
      [](TokUnderscore) { return "_"; },
      [](TokBackslash) { return "\\"; },
      [](const TokLowerName& lower) { return showQualified(lower.qualifier, lower.name.view()); },
      [](const TokUpperName& upper) { return showQualified(upper.qualifier, upper.name.view()); },
      [](const TokOperator& op) { return showQualified(op.qualifier, op.name.view()); },
      [](const TokSymbolName& symbol) { return showQualified(symbol.qualifier, showOp({symbol.name})); },
      [](TokSymbolArr arrow) { return styled(arrow.style, "(->)", "(→)"); },
      [](TokHole hole) { return '?' + hole.name.str(); },
      [](const TokChar& character) { return quoted("'", character.raw); },
      [](const TokString& string) { return quoted("\"", string.raw); },
      [](TokRawString string) { return quoted(R"(""")", string.raw); },
      [](const TokInt& integer) { return integer.raw.str(); },
      [](const TokNumber& number) { return number.raw.str(); },
      [](TokLayoutStart) { return "{"; },
      [](TokLayoutSep) { return ";"; },
      [](TokLayoutEnd) { return "}"; },
      [](TokEof) { return "<eof>"; });
  // clang-format on
}

}  // namespace orvanta::cst
