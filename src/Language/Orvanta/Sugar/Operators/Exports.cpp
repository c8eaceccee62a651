/*
 * Finds operators that a module exports without the function, type or constructor of its own that
 * they stand for. The aliases and the exported names are first gathered into hash tables, and then
 * the export list is walked in order, so the error is about the first offending operator in that
 * list.
 */
#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Sugar/Operators.h"

namespace orvanta {
namespace {

Qualified<Name> aliasOf(const FixityDeclaration& declared) {
  return declared.fixity.match<Qualified<Name>>(
      [](const ValueFixity& value) -> Qualified<Name> {
        return {value.alias.module, value.alias.name.match<Name>([](Ident name) { return IdentName{name}; },
                                                                 [](ProperName name) { return DctorName{name}; })};
      },
      [](const TypeFixity& type) -> Qualified<Name> { return {type.alias.module, TyName{type.alias.name}}; });
}

// The module's operators that stand for one of its own declarations.
absl::flat_hash_map<Name, Name> ownAliases(const Module& module) {
  absl::flat_hash_map<Name, Name> aliases;
  for (Declaration declaration : module.declarations) {
    if (!declaration.is<FixityDeclaration>()) continue;
    Qualified<Name> alias = aliasOf(declaration.get<FixityDeclaration>());
    // An operator for a name of another module gets no entry, so checkFixityExports skips it.
    if (alias.module == module.name) aliases.emplace(*declaredName(declaration), alias.name);
  }
  return aliases;
}

absl::flat_hash_set<Name> ownExportedNames(List<DeclarationRef> exports) {
  absl::flat_hash_set<Name> names;
  for (DeclarationRef ref : exports) {
    if (ref.is<ValueRef, TypeRef>()) names.insert(declRefName(ref));
    // Exporting a type covers only the constructors listed with it. With `T(A)` exported, an
    // operator for the constructor `B` of `T` is still an error.
    if (const auto* type = ref.as<TypeRef>(); type != nullptr && type->constructors) {
      for (ProperName constructor : *type->constructors) names.insert(DctorName{constructor});
    }
  }
  return names;
}

ErrorMessage missingAlias(const Module& module, DeclarationRef op, const Name& alias) {
  // This error takes the module's span, the other one that of the exported operator. What remains
  // below is a function or a type, as aliasOf makes nothing else, so the `get<TyName>` holds.
  if (const auto* constructor = alias.as<DctorName>())
    return errorMessage(module.span, TransitiveDctorExportError{op, constructor->name});
  SourceSpan span = declRefSourceSpan(op);
  DeclarationRef required = alias.is<IdentName>() ? DeclarationRef(ValueRef{span, alias.get<IdentName>().name})
                                                  : TypeRef{span, alias.get<TyName>().name, std::nullopt};
  return errorMessage(span, TransitiveExportError{op, {required}});
}

}  // namespace

Result<> checkFixityExports(const Module& module) {
  // The export list must be filled in before this is called; an absent one is an internal error
  // here, not a module that exports everything.
  if (!module.exports) internalError("exports should have been elaborated before checkFixityExports");
  absl::flat_hash_map<Name, Name> aliases = ownAliases(module);
  if (aliases.empty()) return {};

  absl::flat_hash_set<Name> exported = ownExportedNames(*module.exports);
  for (DeclarationRef ref : *module.exports) {
    if (!ref.is<ValueOpRef, TypeOpRef>()) continue;
    auto alias = aliases.find(declRefName(ref));
    if (alias == aliases.end() || exported.contains(alias->second)) continue;
    return fail(
        addHint(ErrorInModule{module.name}, withPosition(module.span, missingAlias(module, ref, alias->second))));
  }
  return {};
}

}  // namespace orvanta
