/*
 * Runs the stages of name resolution for one module, each on the results of those before. The
 * module's own exportable names come first, as both imports and exports are resolved with them.
 * Errors and warnings from each stage carry the module's name as a hint.
 */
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

  // Filled in while the declarations are renamed and then read by lintImports, which must
  // therefore run last.
  UsedNames used;
  module.declarations = TRY(
      warnAndRethrow(warnings, hint, [&] { return renameDeclarations(warnings, imports, used, module.declarations); }));
  warnWithHint(warnings, hint, [&] { lintImports(warnings, module, imports, used); });
  return module;
}

}  // namespace orvanta
