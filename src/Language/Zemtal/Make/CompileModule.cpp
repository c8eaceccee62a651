/*
 * Compiles one module from its parsed form to generated code and externs. The type checker works
 * on an environment built from the dependencies, and the later passes read what it left there. The
 * first pass that fails ends the compilation.
 */
#include "Language/Zemtal/Make/CompileModule.h"

#include "Language/Orvanta/CoreFn/Desugar.h"
#include "Language/Orvanta/CoreFn/Optimizer.h"
#include "Language/Orvanta/CoreFn/Renamer.h"
#include "Language/Orvanta/Docs/Convert.h"
#include "Language/Orvanta/Errors/Render.h"
#include "Language/Orvanta/Linter.h"
#include "Language/Orvanta/Sugar.h"
#include "Language/Orvanta/Sugar/BindingGroups.h"
#include "Language/Orvanta/Sugar/CaseGuards.h"
#include "Language/Orvanta/TypeChecker.h"

namespace zemtal {
namespace {

// The module has compiled, so the few passes that its documentation needs have no reason to fail.
docs::Module document(const Environment& environment, const Module& parsed) {
  // Starts again from the parsed module, because the one in `compileModule` has been desugared by
  // now. The environment is the one that type checking has filled.
  Result<docs::Module> documentation = docs::convertModule(environment, importPrim(parsed));
  if (documentation) return *documentation;
  internalError("Failed to produce docs for " + runModuleName(parsed.name) + "; details:\n" +
                prettyPrintMultipleErrors({}, documentation.error()));
}

}  // namespace

Result<ExternsFile> compileModule(MakeActions& actions, Warnings& warnings, const Dependencies& dependencies,
                                  const Module& parsed) {
  actions.reportProgress(parsed.name);
  Supply supply;
  Environment environment(parsed.name, dependencies);

  Module module = importPrim(parsed);
  // Linting comes before desugaring, while the declarations still have the form they were parsed
  // in.
  lint(warnings, module);
  module = TRY(desugar(supply, warnings, dependencies, module));
  module = TRY(typeCheckModule(supply, warnings, environment, module));

  // Dictionaries and expanded guards bring new references, so the groups are made again.
  module.declarations = desugarCaseGuards(supply, module.declarations);
  // The old groups are taken apart first, so that the new ones follow from the references as they
  // are now.
  module.declarations = TRY(createBindingGroups(module.name, collapseBindingGroups(module.declarations)));

  corefn::Module core = corefn::moduleToCoreFn(environment, module);
  core = corefn::renameInModule(corefn::optimizeCoreFn(core));
  // The callback refers to locals of this function, so `generateCode` may call it only before it
  // returns.
  TRY(actions.generateCode(core, [&] { return document(environment, parsed); }));
  // Reached only once the output has been made, so a module whose code could not be generated
  // gives no externs.
  return moduleToExternsFile(module, environment.own());
}

}  // namespace zemtal
