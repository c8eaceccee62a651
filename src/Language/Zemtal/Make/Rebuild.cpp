/*
 * Takes a parsed module through linting, desugaring and type checking, then expands its guards,
 * regroups its bindings and lowers it to CoreFn. One supply and one environment are shared by
 * these passes, so their order matters. The externs come from the checked module and not from the
 * CoreFn form.
 */
#include "Language/Zemtal/Make/Rebuild.h"

#include "Language/Orvanta/CoreFn/Desugar.h"
#include "Language/Orvanta/CoreFn/Optimizer.h"
#include "Language/Orvanta/CoreFn/Renamer.h"
#include "Language/Orvanta/Linter.h"
#include "Language/Orvanta/Sugar.h"
#include "Language/Orvanta/Sugar/BindingGroups.h"
#include "Language/Orvanta/Sugar/CaseDeclarations.h"
#include "Language/Orvanta/TypeChecker.h"

namespace zemtal {

Result<ExternsFile> compileModule(MakeActions& actions, Warnings& warnings, const Dependencies& dependencies,
                                  const Module& parsed) {
  actions.reportProgress(parsed.name);
  Supply supply;
  Environment environment(parsed.name, dependencies);

  Module module = importPrim(parsed);
  lint(warnings, module);
  module = TRY(desugar(supply, warnings, dependencies, module));
  module = TRY(typeCheckModule(supply, warnings, environment, module));

  // Dictionaries and expanded guards bring new references, so the groups are made again.
  module.declarations = desugarCaseGuards(supply, module.declarations);
  // Existing groups are flattened before new ones are made, and a failure here ends the
  // compilation before any code is generated.
  module.declarations = TRY(createBindingGroups(module.name, collapseBindingGroups(module.declarations)));

  corefn::Module core = corefn::moduleToCoreFn(environment, module);
  TRY(actions.generateCode(corefn::renameInModule(corefn::optimizeCoreFn(core))));
  return moduleToExternsFile(module, environment.own());
}

}  // namespace zemtal
