/*
 * Builds kinds and rewrites them from the leaves up, with both rewriters going through
 * `everywhereOnKindsM`.
 */
#include "Language/Orvanta/Kinds.h"

#include <ranges>

namespace orvanta {

std::weak_ordering Kind::operator<=>(const Kind& other) const { return compareParts(*this, other); }

Kind functionKind(List<Kind> arguments, Kind result) {
  // Starting from the last argument, `{a, b}` and `r` give `a -> (b -> r)`. With no arguments the
  // result comes back alone.
  for (Kind argument : std::views::reverse(arguments)) result = FunKind{NullSourceAnn, argument, result};
  return result;
}

SourceAnn annForKind(Kind kind) {
  return kind.match([](const auto& node) { return node.ann; });
}

Kind reannotate(Kind kind, const SourceAnn& ann) {
  return everywhereOnKinds(kind, [&](Kind part) {
    return part.match<Kind>([&](auto node) {
      node.ann = ann;
      return node;
    });
  });
}

// This `rewrite` cannot fail, so there is a kind to dereference.
Kind everywhereOnKinds(Kind kind, FunctionRef<Kind(Kind)> rewrite) { return *everywhereOnKindsM(kind, rewrite); }

Result<Kind> everywhereOnKindsM(Kind kind, FunctionRef<Result<Kind>(Kind)> rewrite) {
  checkStack();
  if (const auto* row = kind.as<Row>()) {
    Kind element = TRY(everywhereOnKindsM(row->element, rewrite));
    // A node is built anew only if a child changed; otherwise `rewrite` gets the old one. A
    // failure in a child returns before `rewrite` sees the parent.
    if (!same(element, row->element)) kind = Row{row->ann, element};
  } else if (const auto* arrow = kind.as<FunKind>()) {
    Kind argument = TRY(everywhereOnKindsM(arrow->argument, rewrite));
    Kind result = TRY(everywhereOnKindsM(arrow->result, rewrite));
    if (!same(argument, arrow->argument) || !same(result, arrow->result)) kind = FunKind{arrow->ann, argument, result};
  }
  return rewrite(kind);
}

}  // namespace orvanta
