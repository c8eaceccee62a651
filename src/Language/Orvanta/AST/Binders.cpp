/*
 * Looks through the wrappers of patterns and collects the names they bind.
 */
#include "Language/Orvanta/AST/Binders.h"

#include <algorithm>

#include "Language/Orvanta/AST/Traversals.h"

namespace orvanta {

std::weak_ordering Binder::operator<=>(const Binder& other) const { return compareParts(*this, other); }

// A named binder such as `x@_` or one in parentheses gives false, since neither wrapper is
// stripped.
bool isIrrefutable(Binder binder) { return stripAnnotations(binder).is<NullBinder, VarBinder>(); }

std::vector<Ident> binderNames(Binder binder) {
  std::vector<Ident> names;
  forEachBoundName(binder, [&](Ident name) { names.push_back(name); });
  std::ranges::reverse(names);
  return names;
}

void forEachBoundName(Binder binder, FunctionRef<void(Ident)> visit) {
  // Each binder adds just its own name; names further in come from the traversal reaching those
  // parts.
  everythingOnValues(binder, {.binder = [&](Binder part) {
                       if (const auto* variable = part.as<VarBinder>()) visit(variable->name);
                       if (const auto* named = part.as<NamedBinder>()) visit(named->name);
                     }});
}

Binder stripPositions(Binder binder) {
  while (const auto* positioned = binder.as<PositionedBinder>()) binder = positioned->binder;
  return binder;
}

Binder stripAnnotations(Binder binder) {
  // Positions and types can alternate, so positions are stripped again after each type.
  for (binder = stripPositions(binder); binder.is<TypedBinder>();)
    binder = stripPositions(binder.get<TypedBinder>().binder);
  return binder;
}

}  // namespace orvanta
