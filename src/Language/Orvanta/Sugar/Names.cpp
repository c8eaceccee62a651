#include "Language/Orvanta/Sugar/Names.h"

#include "Language/Orvanta/Linter/Imports.h"
#include "Language/Orvanta/Sugar/Names/ExportList.h"
#include "Language/Orvanta/Sugar/Names/Exportable.h"
#include "Language/Orvanta/Sugar/Names/Rename.h"

namespace orvanta {

Result<Module> desugarImports(Warnings& warnings, const Dependencies& dependencies, Module module) {
  ErrorInModule hint{module.name};
  Exports own = TRY(rethrowWithHint(hint, findExportable(module)));
  Imports imports = TRY(rethrowWithHint(hint, resolveImports(dependencies, module, own)));
  module.exports = TRY(warnAndRethrow(warnings, hint, [&] { return resolveExports(warnings, module, imports, own); }));

  UsedNames used;
  module.declarations = TRY(
      warnAndRethrow(warnings, hint, [&] { return renameDeclarations(warnings, imports, used, module.declarations); }));
  warnWithHint(warnings, hint, [&] { lintImports(warnings, module, imports, used); });
  return module;
}

std::shared_ptr<const Exports> externsEnv(const ExternsFile& externs) {
  auto exports = std::make_shared<Exports>();
  exports->names.reserve(externs.efExports.size());
  for (DeclarationRef ref : externs.efExports) {
    ExportSource source{std::nullopt, externs.efModuleName};
    if (const auto* reExport = ref.as<ReExportRef>()) {
      source = reExport->source;
      ref = reExport->ref;
    }
    if (const auto* type = ref.as<TypeRef>())
      exports->addType(type->name, type->constructors.value_or(List<ProperName>()), source);
    else if (!ref.is<TypeInstanceRef, ModuleRef>())
      exports->add(declRefName(ref), source);
  }
  return exports;
}

}  // namespace orvanta
