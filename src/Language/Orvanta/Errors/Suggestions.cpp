/*
 * Turns a diagnostic body into replacement source text. The result is an inferred type, a whole
 * signature, an import line, empty text for removal, or no value when the kind has no suggestion.
 * Import warnings are picked out by having a suggested member, not by name.
 */
#include "Language/Orvanta/Errors/Suggestions.h"

#include "Language/Orvanta/Pretty/References.h"
#include "Language/Orvanta/Pretty/Types.h"

namespace orvanta {
namespace {

template <class Body>
concept SuggestsImport = requires(Body body) { body.suggested; };

template <SuggestsImport Warning>
std::optional<ModuleName> qualifierOf([[maybe_unused]] const Warning& warning) {
  // Some import warnings have no qualifier member, so this must be tested at compile time for the
  // template to build for them.
  if constexpr (requires { warning.qualifier; })
    return warning.qualifier;
  else
    return std::nullopt;
}

}  // namespace

std::optional<std::string> errorSuggestion(ErrorMessageBody body) {
  // The import handler is more constrained than the last one, so it wins when both accept a body.
  return body.match<std::optional<std::string>>(
      [](const WildcardInferredType& warning) { return prettyPrintSuggestedType(warning.type); },
      [](const MissingTypeDeclaration& warning) {
        return runIdent(warning.name) + " :: " + prettyPrintSuggestedType(warning.type);
      },
      [](const UnusedImport&) { return ""; },  //
      [](const DuplicateImport&) { return ""; },
      [](const SuggestsImport auto& warning) {
        return suggestedImportLine(warning.module, warning.suggested, qualifierOf(warning));
      },
      [](const auto&) { return std::nullopt; });
}

}  // namespace orvanta
