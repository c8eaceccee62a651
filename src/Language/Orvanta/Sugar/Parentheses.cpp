/*
 * Replaces parenthesis nodes by what they enclose, in expressions and binders and in the types
 * that these and the declarations hold themselves.
 */
#include "Language/Orvanta/Sugar/Parentheses.h"

#include "Language/Orvanta/AST/Traversals.h"

namespace orvanta {
namespace {

Type removeFromType(Type type) {
  if (!type.contains<ParensInType>()) return type;
  // Children go first, so in `((T))` the inner pair is already gone when the outer one yields its
  // content, `T`.
  type = mapChildren(type, removeFromType);
  return type.is<ParensInType>() ? type.get<ParensInType>().type : type;
}

}  // namespace

Declaration removeParens(Declaration declaration) {
  auto inDeclaration = [](Declaration node) { return mapOwnTypes(node, removeFromType); };
  auto inExpr = [](Expr node) {
    return node.is<Parens>() ? node.get<Parens>().expr : mapOwnTypes(node, removeFromType);
  };
  auto inBinder = [](Binder node) {
    return node.is<ParensInBinder>() ? node.get<ParensInBinder>().binder : mapOwnTypes(node, removeFromType);
  };
  return everywhereOnValues(declaration, {.declaration = inDeclaration, .expr = inExpr, .binder = inBinder});
}

}  // namespace orvanta
