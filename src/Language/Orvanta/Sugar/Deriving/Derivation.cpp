/*
 * Lookups and checks that derivers share, all based on the target type and instance held in the
 * `Derivation`.
 */
#include "Language/Orvanta/Sugar/Deriving/Derivation.h"

namespace orvanta::deriving {

Result<const DataDeclaration*> Derivation::findDataDeclaration() const {
  const DataDeclaration* data = module.findData(typeName);
  if (data == nullptr) return fail(span(), CannotFindDerivingType{typeName});
  return data;
}

Result<List<Type>> Derivation::expandFieldTypes(const DataConstructorDeclaration& constructor) const {
  return traverse(constructor.dataCtorFields, [&](const auto& field) { return module.expandSynonyms(field.second); });
}

Result<> Derivation::requireWildcardType() const {
  // Needs an instance with at least two types, which `deriveMembers` ensures through the class's
  // arity.
  const auto* wildcard = instance.types[1].as<TypeWildcard>();
  // A wildcard with a name is refused as well; only a bare `_` passes.
  if (wildcard == nullptr || wildcard->name) return fail(span(), ExpectedWildcard{typeName});
  return {};
}

List<Ident> Derivation::freshFields(Symbol name, const DataConstructorDeclaration& constructor) const {
  return constructor.dataCtorFields.map([&](const auto&) { return supply.freshIdent(name); });
}

}  // namespace orvanta::deriving
