/*
 * Walks a type recursively, going through rows and constraints to reach the types inside them.
 */
#include "Language/Orvanta/CST/Types.h"

namespace orvanta::cst {

void everythingOnTypes(const Type& type, FunctionRef<void(const Type&)> visit) {
  auto enter = [&](const Type& part) { everythingOnTypes(part, visit); };
  auto enterPart = Overloaded{
      enter,
      [&](const Row& row) {
        for (const RowEntry& entry : row.rowLabels) enter(entry.type);
        if (row.rowTail) enter(*row.rowTail);
      },
      [&](const Constraint& constraint) {
        // This calls `visit`, not `enter`, so for an argument `F a` the application is visited,
        // but not `F` or `a`.
        for (const Type& argument : constraint.arguments) visit(argument);
      },
      [](const auto&) {},
  };
  visit(type);
  type.value.match([&](const auto& node) { visitParts(node, enterPart); });
}

}  // namespace orvanta::cst
