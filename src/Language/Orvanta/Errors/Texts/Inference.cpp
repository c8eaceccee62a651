// Types that were inferred.

#include "Language/Orvanta/Errors/Texts/Explain.h"
#include "Language/Orvanta/Pretty/Types.h"

namespace orvanta {
namespace {

// Both limits keep the text of a hole short. Entries past them are dropped without a mark, so the
// reader is not told that there are more.
constexpr size_t kBindingsShown = 5;
constexpr size_t kSuggestionsShown = 15;

// Shows the first five local bindings as name and type, in the order of the context. An empty
// context gives an empty box, so the heading does not appear with nothing under it.
Box contextLines(const Style& style, LocalContext context) {
  if (context.empty()) return {};
  auto show = [&](const std::pair<Ident, Type>& binding) {
    return hcat({runIdent(binding.first), " :: ", style.codeBox(binding.second)});
  };
  return vcat({"in the following context:", indent(lineForEach(context.take(kBindingsShown), show))});
}

// Gives an empty box when there was no search, when the search is not in its TSAfter state or when
// it found nothing. Otherwise up to fifteen candidates are set in two columns, names on the left
// and types on the right.
Box substitutes(const Style& style, const std::optional<TypeSearch>& search) {
  const TSAfter* found = search ? search->as<TSAfter>() : nullptr;
  if (found == nullptr || found->identifiers.empty()) return {};
  std::vector<Box> names;
  std::vector<Box> types;
  for (const auto& [name, type] : found->identifiers.take(kSuggestionsShown)) {
    // The type is added first because the name below is padded to its height. With a type of three
    // rows, the name also takes up three rows, which keeps the next name level with its own type.
    types.push_back(hcat({"  :: ", typeAsBox(style.depth(), type)}));
    names.push_back(hcat({showQualified(name.module, name.name.view()), Box::blank(types.back().rows(), 0)}));
  }
  return vcat(
      {"You could substitute the hole with one of these values:", style.block(hcat({vcat(names), vcat(types)}))});
}

// Shared by the texts for a missing declaration and for a recursive function, so that both present
// the inferred type alike.
Box inferredTypeOf(const Style& style, Ident name, Type type) {
  return vcat({line("The inferred type of {} was:", style.code(name)), style.block(type)});
}

}  // namespace

Box explain(const Style& style, const WildcardInferredType& warning) {
  return vcat({"Wildcard type definition has the inferred type ", style.block(warning.type),
               contextLines(style, warning.context)});
}

// The full type is printed because finding it out is the purpose of a hole. The candidates and
// bindings below it still follow the depth set in the style.
Box explain(const Style& style, const HoleInferredType& error) {
  return vcat({line("Hole '{}' has the inferred type ", style.code(error.name)),
               style.block(typeAsBox(kUnlimitedDepth, error.type)), substitutes(style, error.search),
               contextLines(style, error.context)});
}

Box explain(const Style& style, const MissingTypeDeclaration& warning) {
  return vcat({line("No type declaration was provided for the top-level declaration of {}.", style.code(warning.name)),
               "It is good practice to provide type declarations as a form of documentation.",
               inferredTypeOf(style, warning.name, warning.type)});
}

// Shows the type that was inferred so far, which gives the reader a start for the signature that
// the last line asks for.
Box explain(const Style& style, const CannotGeneralizeRecursiveFunction& error) {
  return vcat({line("Unable to generalize the type of the recursive function {}.", style.code(error.name)),
               inferredTypeOf(style, error.name, error.type), "Try adding a type signature."});
}

Box explain(const Style& style, const AmbiguousTypeVariables& error) {
  auto show = [&](int64_t unknown) {
    // Unknown number 12 is shown as t12.
    return line("{} could not be determined", style.code('t' + std::to_string(unknown)));
  };
  return vcat({"The inferred type", style.block(error.type),
               "has type variables which are not determined by those mentioned in the body of the type:",
               indent(lineForEach(error.unknowns, show)), "Consider adding a type annotation."});
}

}  // namespace orvanta
