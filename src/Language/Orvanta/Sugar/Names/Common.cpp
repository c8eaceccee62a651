/*
 * Helpers for the reference lists of imports and exports: they extract the list, build a reference
 * from a name and find what is listed twice.
 */
#include "Language/Orvanta/Sugar/Names/Common.h"

#include <absl/container/flat_hash_set.h>

namespace orvanta {

List<DeclarationRef> listedRefs(const ImportDeclarationType& type) {
  // An implicit import has no list and gives an empty one, so the result does not tell it from an
  // import that lists nothing.
  return type.match([](Implicit) { return List<DeclarationRef>(); }, [](const auto& list) { return list.refs; });
}

// The constructors are used for a type only and ignored for other names.
DeclarationRef refTo(SourceSpan span, const Name& name, std::optional<List<ProperName>> constructors) {
  return name.match<DeclarationRef>(
      [&](TyName type) { return TypeRef{span, type.name, constructors}; },
      [&](TyOpName op) { return TypeOpRef{span, op.name}; },
      [&](TyClassName typeClass) { return TypeClassRef{span, typeClass.name}; },
      [&](IdentName value) { return ValueRef{span, value.name}; },
      [&](ValOpName op) { return ValueOpRef{span, op.name}; }, [&](KiName kind) { return KindRef{span, kind.name}; },
      [&](ModName module) { return ModuleRef{span, module.name}; },
      [](DctorName) -> DeclarationRef { internalError("a data constructor is listed with its type"); });
}

std::vector<Name> duplicateRefs(List<DeclarationRef> refs) {
  std::vector<Name> duplicates;
  absl::flat_hash_set<Name> seen;
  for (DeclarationRef ref : refs) {
    Name name = declRefName(ref);
    // Each repeat adds an entry, so a name listed three times is reported twice. Kinds are left
    // out altogether.
    if (!ref.is<KindRef>() && !seen.insert(name).second) duplicates.push_back(name);
  }
  // Constructors are compared within one reference only: `T(A, A)` is reported, but `T(A), T(A)`
  // repeats just the type. These come after all the repeated references.
  for (DeclarationRef ref : refs) {
    const auto* type = ref.as<TypeRef>();
    if (type == nullptr || !type->constructors) continue;
    for (ProperName constructor : repeatedNames(*type->constructors)) duplicates.emplace_back(DctorName{constructor});
  }
  return duplicates;
}

std::vector<ProperName> repeatedNames(List<ProperName> names) {
  std::vector<ProperName> repeated;
  absl::flat_hash_set<ProperName> seen;
  for (ProperName name : names) {
    // `insert` fails on a name already seen, so the first occurrence is not reported and the
    // repeats keep their order.
    if (!seen.insert(name).second) repeated.push_back(name);
  }
  return repeated;
}

}  // namespace orvanta
