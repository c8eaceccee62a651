#include "Language/Orvanta/Sugar.h"

#include "Language/Orvanta/Sugar/AdoNotation.h"
#include "Language/Orvanta/Sugar/BindingGroups.h"
#include "Language/Orvanta/Sugar/CaseDeclarations.h"
#include "Language/Orvanta/Sugar/Deriving.h"
#include "Language/Orvanta/Sugar/DoNotation.h"
#include "Language/Orvanta/Sugar/LetPattern.h"
#include "Language/Orvanta/Sugar/Names.h"
#include "Language/Orvanta/Sugar/ObjectWildcards.h"
#include "Language/Orvanta/Sugar/Operators.h"
#include "Language/Orvanta/Sugar/TypeClasses.h"
#include "Language/Orvanta/Sugar/TypeDeclarations.h"

namespace orvanta {

Result<Module> desugarDefinitions(Supply& supply, Module module) {
  List<Declaration>& declarations = module.declarations;
  declarations = TRY(parU(declarations, [&](Declaration next) { return desugarDo(supply, next); }));
  declarations = declarations.map([&](Declaration next) { return desugarAdo(supply, next); });
  declarations = declarations.map(desugarLetPattern);
  module = TRY(desugarCasesModule(supply, module));
  return desugarTypeDeclarationsModule(module);
}

// Each pass sees the whole module before the next begins: that decides which errors are reported, and the numbers of
// generated names.
Result<Module> desugar(Supply& supply, Warnings& warnings, const Dependencies& dependencies, Module module) {
  List<Declaration>& declarations = module.declarations;

  // The names that these passes insert, such as `negate` and `bind`, are resolved like those that the user wrote.
  declarations = declarations.map(desugarSignedLiterals);
  declarations = TRY(traverse(declarations, [&](Declaration next) { return desugarObjectConstructors(supply, next); }));
  module = TRY(desugarDefinitions(supply, module));

  module = TRY(desugarImports(warnings, dependencies, module));
  module = TRY(rebracketFiltered([](Declaration) { return true; }, dependencies, module));
  TRY(checkFixityExports(module));
  module = TRY(deriveInstances(supply, warnings, dependencies, module));
  module = TRY(desugarTypeClasses(supply, dependencies, module));
  declarations = TRY(createBindingGroups(module.name, declarations));
  return module;
}

}  // namespace orvanta
