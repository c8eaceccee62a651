/*
 * Parses text into the concrete tree, then converts that to the surface tree. Errors of either
 * stage leave through `failWith`, each as a message with its path and range.
 */
#include "Language/Orvanta/CST/Parse.h"

#include "Language/Orvanta/CST/Convert.h"
#include "Language/Orvanta/CST/Parser.h"
#include "Language/Orvanta/Errors.h"

namespace orvanta::cst {
namespace {

Failure failWith(Symbol path, List<ParserError> errors) {
  return Failure(errors.map([&](const ParserError& error) {
    return errorMessage({path, error.errRange.srcStart, error.errRange.srcEnd}, ErrorParsingCSTModule{error});
  }));
}

Result<surface::Module> convert(Symbol path, const Parser::Outcome<Module>& parsed) {
  if (!parsed) return failWith(path, parsed.error());
  Converter converter(path);
  surface::Module module = converter.convertModule(*parsed);
  // The converter gathers its errors instead of stopping at the first, so the module counts only
  // if there are none.
  if (std::vector<ParserError> errors = converter.takeErrors(); !errors.empty()) return failWith(path, errors);
  return module;
}

Parser::Outcome<Module> parseWhole(std::string_view text) {
  Parser parser(text);
  // `body` goes on from the token where `header` stopped, so both need the same parser, in this
  // order.
  Module module = TRY(parser.header());
  module.decls = TRY(parser.body());
  // The header's bounds end with the header, so they are stretched to the last declaration, if
  // there is one.
  if (!module.decls.empty()) module.bounds.lastToken = module.decls.back().bounds.lastToken;
  return module;
}

}  // namespace

Result<surface::Module> parseModuleHeader(Symbol path, std::string_view text) {
  return convert(path, Parser(text).header());
}

Result<surface::Module> parseModule(Symbol path, std::string_view text) { return convert(path, parseWhole(text)); }

}  // namespace orvanta::cst
