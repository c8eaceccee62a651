/*
 * Turns a bundler error into the lines of its message. `printErrorMessage` picks the overload of
 * `linesOf` for the kind of error it holds, by overload resolution, so a kind without an overload
 * does not compile. An error within a module goes back through `printErrorMessage` for the error
 * it wraps, so the text nests as deep as the errors do.
 */
#include "Language/Orvanta/Bundle.h"

#include <fmt/core.h>

#include "Support/Quote.h"

namespace orvanta {
namespace {

using Lines = std::vector<std::string>;

Lines linesOf(const UnsupportedFileName& error) {
  return {fmt::format("A CommonJS module has an unsupported name ({}).", quoteText(error.fileName.view())),
          "The following file names are supported:", "  1) index.js (Orvanta native modules)",
          "  2) foreign.js (Orvanta foreign modules)"};
}

Lines linesOf(TopLevelNotList) { return {"Expected a list of source elements at the top level."}; }

Lines linesOf(const ModuleParseFailed& error) { return {"The module could not be parsed:", error.message.str()}; }

Lines linesOf(UnsupportedExportForm) {
  return {"An export was unsupported. Exports can be defined in one of two ways: ", "  1) exports.name = ...",
          "  2) exports = { ... }"};
}

Lines linesOf(const ErrorWithinModule& within) {
  const char* kind = within.module.kind == BundleModuleKind::Regular ? "Regular" : "Foreign";
  Lines lines = {fmt::format("Error in module {} ({}):", within.module.name.view(), kind), ""};
  // Each level adds two spaces to all lines of the inner error: with one module error inside
  // another, the innermost message is indented by four.
  for (const std::string& line : printErrorMessage(within.error)) lines.push_back("  " + line);
  return lines;
}

Lines linesOf(const EntryPointNotFound& error) {
  return {"Couldn't find a CommonJS module for the specified entry point: " + error.name.str()};
}

Lines linesOf(const MainModuleNotFound& error) {
  return {"Couldn't find a CommonJS module for the specified main module: " + error.name.str()};
}

}  // namespace

Lines printErrorMessage(BundleError error) {
  return error.match([](const auto& kind) { return linesOf(kind); });
}

}  // namespace orvanta
