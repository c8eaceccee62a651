/*
 * Words a parse error in up to three lines: what was found, what was expected, and the free
 * messages.
 */
#include "Language/Orvanta/Errors/ParseErrorText.h"

#include "Support/Join.h"
#include "Support/Repeats.h"

namespace orvanta {
namespace {

List<Symbol> distinctAndNotEmpty(List<Symbol> texts) {
  return withoutRepeats(texts).filter([](Symbol text) { return !text.empty(); });
}

// `lead` and then `a, b or c`; nothing without alternatives.
Symbol alternatives(std::string lead, List<Symbol> given) {
  List<Symbol> texts = distinctAndNotEmpty(given);
  if (texts.empty()) return {};
  // With the lead "expecting " and the texts a, b and c this gives "expecting a, b or c"; a single
  // text follows the lead directly.
  if (texts.size() > 1) lead += join(texts.take(texts.size() - 1), ", ", &Symbol::view) + " or ";
  return Symbol(lead + texts.back().str());
}

Symbol whatWasFound(const ParseError& error) {
  // Stated unexpected items win over the input that was met. An empty first item of `met` stands
  // for the end of input.
  if (!error.unexpected.empty() || error.met.empty()) return alternatives("unexpected ", error.unexpected);
  return Symbol("unexpected " + (error.met.front().empty() ? "end of input" : error.met.front().str()));
}

}  // namespace

Box prettyPrintParseError(const ParseError& error) {
  if (error.met.empty() && error.unexpected.empty() && error.expected.empty() && error.messages.empty())
    return "unknown parse error";
  List<Symbol> lines{whatWasFound(error), alternatives("expecting ", error.expected), alternatives("", error.messages)};
  return vcat(distinctAndNotEmpty(lines).map([](Symbol text) { return Box(text.view()); }));
}

}  // namespace orvanta
