/*
 * Collects the names that a module declares into one table of exports, taking the declarations in
 * order. Each is checked against those before it, so a clash is reported at the later one. Types
 * go in with their constructors, classes with their members, and instances not at all.
 */
#include "Language/Orvanta/Sugar/Names/Exportable.h"

#include <algorithm>

#include "Language/Orvanta/Errors.h"
#include "Support/Repeats.h"

namespace orvanta {
namespace {

Result<> checkUndeclared(const Exports& exports, const Name& name, std::initializer_list<Name> rivals) {
  for (const Name& rival : rivals) {
    if (exports.find(rival) != nullptr) return fail(DeclConflict{name, rival});
  }
  return {};
}

Result<> declareType(Exports& exports, ProperName type, List<ProperName> constructors, const ExportSource& source) {
  // Constructors of one type reach the table together, so the checks below cannot see a repeat
  // among them. Of several, the smallest name is reported.
  if (List<ProperName> repeated = repeatsIn(constructors); !repeated.empty()) {
    DctorName first{std::ranges::min(repeated)};
    return fail(DeclConflict{first, first});
  }
  TRY(checkUndeclared(exports, TyName{type}, {TyName{type}, TyClassName{type}}));
  // A constructor may share its name with a type, as in `data T = T`, but not with a class.
  for (ProperName name : constructors)
    TRY(checkUndeclared(exports, DctorName{name}, {DctorName{name}, TyClassName{name}}));
  exports.addType(type, constructors, source);
  return {};
}

Result<> declareClass(Exports& exports, const TypeClassDeclaration& typeClass, const ExportSource& source) {
  ProperName name = typeClass.name;
  TRY(checkUndeclared(exports, TyClassName{name}, {TyName{name}, DctorName{name}}));
  exports.add(TyClassName{name}, source);
  // Each member must be a type declaration; it is exported as a plain value.
  for (Declaration member : typeClass.members)
    exports.add(IdentName{member.get<TypeDeclaration>().tydeclIdent}, source);
  return {};
}

Result<> declare(Exports& exports, Declaration declaration, const ExportSource& source) {
  if (const auto* data = declaration.as<DataDeclaration>())
    return declareType(exports, data->name, data->constructors.map(&DataConstructorDeclaration::dataCtorName), source);
  if (const auto* typeClass = declaration.as<TypeClassDeclaration>()) return declareClass(exports, *typeClass, source);

  std::optional<Name> name = declaredName(declaration);
  if (!name || declaration.is<TypeInstanceDeclaration>()) return {};
  // Types that are not data declarations are entered without constructors.
  if (const auto* type = name->as<TyName>()) return declareType(exports, type->name, {}, source);
  exports.add(*name, source);
  return {};
}

}  // namespace

Result<Exports> findExportable(const Module& module) {
  Exports exports;
  exports.names.reserve(module.declarations.size());
  for (Declaration declaration : module.declarations)
    TRY(rethrowWithPosition(declSourceSpan(declaration), declare(exports, declaration, {std::nullopt, module.name})));
  return exports;
}

}  // namespace orvanta
