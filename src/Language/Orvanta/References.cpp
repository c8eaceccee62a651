/*
 * Compares, names, builds and sorts the items of import and export lists. Most of the work goes
 * through `Name` as the common form: `declRefName` takes an item to its name, `refTo` makes an
 * item from a name, and the search for duplicates and the sorting order compare names rather than
 * items. Equality is stricter, since it compares the parts of the items.
 */
#include "Language/Orvanta/References.h"

#include "Support/Repeats.h"

namespace orvanta {
namespace {

// The last case takes in instances, modules and re-exports, which therefore share group 6.
int sortGroup(DeclarationRef ref) {
  return ref.match([](const TypeClassRef&) { return 0; }, [](const TypeOpRef&) { return 1; },
                   [](const TypeRef&) { return 2; }, [](const ValueRef&) { return 3; },
                   [](const ValueOpRef&) { return 4; }, [](const KindRef&) { return 5; },
                   [](const auto&) { return 6; });
}

}  // namespace

bool DeclarationRef::operator==(const DeclarationRef& other) const { return compareParts(*this, other) == 0; }

bool ImportDeclarationType::operator==(const ImportDeclarationType& other) const {
  return compareParts(*this, other) == 0;
}

SourceSpan declRefSourceSpan(DeclarationRef ref) {
  return ref.match([](const auto& node) { return node.span; });
}

// A value and an instance both give an `IdentName`, so the two count as the same name in
// `duplicateRefs`. A re-export gives the name of the item inside it, by recursion.
Name declRefName(DeclarationRef ref) {
  return ref.match<Name>([](const TypeRef& type) { return TyName{type.name}; },
                         [](const TypeOpRef& op) { return TyOpName{op.name}; },
                         [](const ValueRef& value) { return IdentName{value.name}; },
                         [](const ValueOpRef& op) { return ValOpName{op.name}; },
                         [](const TypeClassRef& typeClass) { return TyClassName{typeClass.name}; },
                         [](const TypeInstanceRef& instance) { return IdentName{instance.name}; },
                         [](const ModuleRef& module) { return ModName{module.name}; },
                         [](const KindRef& kind) { return KiName{kind.name}; },
                         [](const ReExportRef& reExport) { return declRefName(reExport.ref); });
}

List<DeclarationRef> listedRefs(const ImportDeclarationType& type) {
  return type.match([](Implicit) { return List<DeclarationRef>(); }, [](const auto& list) { return list.refs; });
}

// Not a full inverse of `declRefName`: an instance's name comes back as a `ValueRef`, and the
// source of a re-export is lost. Passing a `DctorName` is an internal error, so callers must turn
// a constructor into its type first.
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
  List<Name> names = refs.filter([](DeclarationRef ref) { return !ref.is<KindRef>(); }).map(declRefName);
  std::vector<Name> duplicates = repeatsIn(names).toVector();
  // Constructors are compared within one item only: `T(A, A)` reports `A`, while `T(A), T(A)`
  // reports just the type `T`. An item without a constructor list has nothing to search.
  for (DeclarationRef ref : refs) {
    const auto* type = ref.as<TypeRef>();
    if (type == nullptr || !type->constructors) continue;
    for (ProperName constructor : repeatsIn(*type->constructors)) duplicates.emplace_back(DctorName{constructor});
  }
  return duplicates;
}

// Items of different alternatives are ordered by group alone, so an instance and a module are
// equivalent whatever their names. Two re-exports compare by source alone, and two types of one
// name are equivalent even if their constructor lists differ.
std::weak_ordering compDecRef(DeclarationRef a, DeclarationRef b) {
  if (a.index() != b.index()) return sortGroup(a) <=> sortGroup(b);
  if (const auto* reExport = a.as<ReExportRef>()) return reExport->source <=> b.get<ReExportRef>().source;
  return declRefName(a) <=> declRefName(b);
}

}  // namespace orvanta
