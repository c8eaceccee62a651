#include "Language/Orvanta/AST/Binders.h"

#include <algorithm>

#include "Language/Orvanta/AST/Traversals.h"

namespace orvanta {

std::weak_ordering Binder::operator<=>(const Binder& other) const { return compareParts(*this, other); }

bool isIrrefutable(Binder binder) {
  return binder.match([](const PositionedBinder& positioned) { return isIrrefutable(positioned.binder); },
                      [](const TypedBinder& typed) { return isIrrefutable(typed.binder); },
                      [&](const auto&) { return binder.is<NullBinder, VarBinder>(); });
}

std::vector<Ident> binderNames(Binder binder) {
  std::vector<Ident> names;
  forEachBoundName(binder, [&](Ident name) { names.push_back(name); });
  std::ranges::reverse(names);
  return names;
}

void forEachBoundName(Binder binder, FunctionRef<void(Ident)> visit) {
  everythingOnValues(binder, {.binder = [&](Binder part) {
                       if (const auto* variable = part.as<VarBinder>()) visit(variable->name);
                       if (const auto* named = part.as<NamedBinder>()) visit(named->name);
                     }});
}

Binder stripPositions(Binder binder) {
  while (const auto* positioned = binder.as<PositionedBinder>()) binder = positioned->binder;
  return binder;
}

}  // namespace orvanta
