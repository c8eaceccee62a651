/*
 * Collects the module's top-level value names into one scope, then checks the declarations against
 * it for shadowed names and passes the types found in them to the type variable checks. The scope
 * must be filled before the first declaration is linted, since a local name can shadow a value
 * that is declared further down. Warnings are added under nested hints: the module, then a class
 * if there is one, then the signature or value.
 */
#include "Language/Orvanta/Linter.h"

#include "Language/Orvanta/AST/Scopes.h"
#include "Language/Orvanta/Linter/TypeVariables.h"

namespace orvanta {
namespace {

void lintShadowedNames(Warnings& warnings, BoundNames& scope, Declaration declaration) {
  auto check = [&](SourceSpan span, Ident name) {
    // The scope is read at the moment the traversal calls back. With a top-level `x`, the binder
    // in `f x = x` is reported.
    if (scope.contains(name)) warnings.add(span, ShadowedName{name});
  };
  auto checkBindings = [&](List<Declaration> bindings) {
    for (Declaration binding : bindings) {
      // Other declarations among the bindings, such as signatures, are passed over, so that a name
      // is checked where its value is bound.
      if (const auto* value = binding.as<ValueDeclaration>()) check(value->valdeclSourceAnn.span, value->valdeclIdent);
    }
  };
  auto checkExpr = [&](Expr expr) {
    if (const auto* let = expr.as<Let>()) checkBindings(let->declarations);
  };
  auto checkBinder = [&](Binder binder) {
    if (const auto* variable = binder.as<VarBinder>()) check(variable->span, variable->name);
    if (const auto* named = binder.as<NamedBinder>()) check(named->span, named->name);
  };
  auto checkStatement = [&](DoNotationElement statement) {
    if (const auto* let = statement.as<DoNotationLet>()) checkBindings(let->declarations);
  };
  everythingWithScope(declaration, scope, {.expr = checkExpr, .binder = checkBinder, .statement = checkStatement});
}

void lintDeclaration(Warnings& warnings, BoundNames& scope, List<TypeArgument> classArguments,
                     Declaration declaration) {
  auto lintWhole = [&] {
    lintShadowedNames(warnings, scope, declaration);
    SourceSpan span = declSourceSpan(declaration);
    accumTypes(declaration, [&](Type type) { lintTypeVariables(warnings, span, classArguments, type); });
  };
  declaration.match(
      [&](const TypeClassDeclaration& typeClass) {
        // A class is linted member by member and not as a whole. The members get the class's
        // arguments, where top-level declarations get an empty list.
        warnWithHint(warnings, ErrorInTypeClassDeclaration{typeClass.name}, [&] {
          for (Declaration member : typeClass.members) lintDeclaration(warnings, scope, typeClass.arguments, member);
        });
      },
      [&](const TypeDeclaration& signature) {
        warnWithHint(warnings, ErrorInTypeDeclaration{signature.tydeclIdent}, lintWhole);
      },
      [&](const ValueDeclaration& value) {
        warnWithHint(warnings, ErrorInValueDeclaration{value.valdeclIdent}, lintWhole);
      },
      [&](const auto&) { lintWhole(); });
}

}  // namespace

void lint(Warnings& warnings, const Module& module) {
  BoundNames scope;
  for (Declaration declaration : module.declarations) {
    std::optional<Name> name = declaredName(declaration);
    if (name && name->is<IdentName>()) scope.addToplevel(name->get<IdentName>().name);
  }
  warnWithHint(warnings, ErrorInModule{module.name}, [&] {
    for (Declaration declaration : module.declarations) lintDeclaration(warnings, scope, {}, declaration);
  });
}

}  // namespace orvanta
