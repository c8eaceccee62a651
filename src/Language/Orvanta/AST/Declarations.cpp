/*
 * Answers questions about declarations, such as their name, annotation or definition, and makes
 * small rewrites of them. The functions take a declaration and return a new value, so the tree
 * passed in stays unchanged. Groups get special care: `declSourceAnn` reads their first member,
 * and `flattenDecls` dissolves data binding groups.
 */
#include "Language/Orvanta/AST/Declarations.h"

#include <algorithm>

#include "Language/Orvanta/Constants.h"

namespace orvanta {

Expr definitionOf(const ValueDeclaration& value) {
  std::optional<Expr> expr = asUnguarded(value.valdeclExpression);
  // Holds only once parameters have become lambdas and guards have been removed; anything earlier
  // is an internal error.
  if (!expr || !value.valdeclBinders.empty()) internalError("binders and guards should have been desugared");
  return *expr;
}

Result<Declaration> mapInstanceMembers(Declaration declaration,
                                       FunctionRef<Result<List<Declaration>>(List<Declaration>)> rewrite) {
  const auto* instance = declaration.as<TypeInstanceDeclaration>();
  if (instance == nullptr || !instance->body.is<ExplicitInstance>()) return declaration;
  TypeInstanceDeclaration rewritten = *instance;
  // A failure of `rewrite` is returned from here at once, and no partly rewritten instance
  // results.
  rewritten.body = ExplicitInstance{TRY(rewrite(instance->body.get<ExplicitInstance>().members))};
  return rewritten;
}

SourceAnn declSourceAnn(Declaration declaration) {
  // Signatures and values have their own cases because their annotation field is not called `ann`.
  // The groups rely on never being empty.
  return declaration.match<SourceAnn>(
      [](const DataBindingGroupDeclaration& group) { return declSourceAnn(group.members.front()); },
      [](const BindingGroupDeclaration& group) { return group.bindings.front().ann; },
      [](const TypeDeclaration& signature) { return signature.tydeclSourceAnn; },
      [](const ValueDeclaration& value) { return value.valdeclSourceAnn; },
      [](const auto& other) { return other.ann; });
}

std::optional<Name> declaredName(Declaration declaration) {
  // The kind of name is part of the result, which keeps a type apart from a class of the same
  // name. Signatures, imports and both kinds of group have none.
  return declaration.match<std::optional<Name>>(
      [](const DataDeclaration& data) { return TyName{data.name}; },
      [](const TypeSynonymDeclaration& synonym) { return TyName{synonym.name}; },
      [](const ValueDeclaration& value) { return IdentName{value.valdeclIdent}; },
      [](const ExternDeclaration& value) { return IdentName{value.name}; },
      [](const ExternDataDeclaration& data) { return TyName{data.name}; },
      [](const ExternKindDeclaration& kind) { return KiName{kind.name}; },
      [](const FixityDeclaration& declared) {
        return declared.fixity.match<Name>([](const ValueFixity& fixity) { return ValOpName{fixity.op}; },
                                           [](const TypeFixity& fixity) { return TyOpName{fixity.op}; });
      },
      [](const TypeClassDeclaration& typeClass) { return TyClassName{typeClass.name}; },
      [](const TypeInstanceDeclaration& instance) { return IdentName{instance.name}; },
      [](const auto&) { return std::nullopt; });
}

List<std::pair<Ident, Type>> classMemberSignatures(const TypeClassDeclaration& typeClass) {
  return typeClass.members.map([](Declaration member) {
    // Each member of a class must be a signature.
    const auto& signature = member.get<TypeDeclaration>();
    return std::pair(signature.tydeclIdent, signature.tydeclType);
  });
}

TypeClassData declaredClassData(const TypeClassDeclaration& typeClass, bool isEmpty) {
  return makeTypeClassData(typeClass.arguments, classMemberSignatures(typeClass), typeClass.superclasses,
                           typeClass.dependencies, isEmpty);
}

List<Declaration> flattenDecls(List<Declaration> declarations) {
  std::vector<Declaration> flat;
  for (Declaration declaration : declarations) {
    if (const auto* group = declaration.as<DataBindingGroupDeclaration>()) {
      // Recursion also opens groups within groups: `A, {B, {C}}, D` becomes `A, B, C, D`. Binding
      // groups of values stay whole.
      std::ranges::copy(flattenDecls(group->members), std::back_inserter(flat));
    } else {
      flat.push_back(declaration);
    }
  }
  return flat;
}

Module addDefaultImport(Module module, ModuleName imported, std::optional<ModuleName> alias) {
  auto counts = [&](Declaration declaration) {
    const auto* existing = declaration.as<ImportDeclaration>();
    // With an alias, only an import under that same qualifier counts; an open one does not.
    return existing != nullptr && existing->module == imported && (!alias || existing->qualifier == alias);
  };
  // A module never gets an import of itself.
  if (module.name != imported && std::ranges::none_of(module.declarations, counts)) {
    module.declarations = concat({ImportDeclaration{{module.span}, imported, Implicit{}, alias}}, module.declarations);
  }
  return module;
}

Module importPrim(const Module& module) {
  using constants::Prim;
  // The open import has to be added first. Once an import as `Prim` is there, the check without an
  // alias would count it and leave the open one out. In the order used, the second check passes
  // over the open import, as its qualifier is absent.
  return addDefaultImport(addDefaultImport(module, Prim, std::nullopt), Prim, Prim);
}

}  // namespace orvanta
