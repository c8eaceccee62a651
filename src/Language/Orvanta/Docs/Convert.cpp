/*
 * Builds a module's documentation from its parsed form and the environment that checking left.
 * `convertModule` desugars the module only in part, hands it to `convertSingleModule`, and then
 * fills in the types of values that have a wildcard for one. A desugaring step that fails ends the
 * conversion with its error, while a value that the environment lacks is an internal error.
 */
#include "Language/Orvanta/Docs/Convert.h"

#include "Language/Orvanta/Docs/Convert/Single.h"
#include "Language/Orvanta/Forms/Text/Types.h"
#include "Language/Orvanta/Sugar.h"
#include "Language/Orvanta/Sugar/Names.h"
#include "Language/Orvanta/Sugar/Operators.h"

namespace orvanta::docs {
namespace {

bool isInstanceDeclaration(orvanta::Declaration declaration) { return declaration.is<TypeInstanceDeclaration>(); }

// Classes and instances must survive, and types stay as they were written. Only in an instance are operators replaced,
// so that it is listed under the types for which they stand.
Result<orvanta::Module> partiallyDesugar(const Dependencies& dependencies, const orvanta::Module& parsed) {
  Supply supply;
  // Warnings about imports are collected here and go no further.
  Warnings dropped;
  orvanta::Module module = TRY(desugarDefinitions(supply, parsed));
  module = TRY(desugarImports(dropped, dependencies, module));
  return rebracketFiltered(isInstanceDeclaration, dependencies, module);
}

Type inferredType(const Environment& environment, Symbol title) {
  // The title is looked up under the environment's own module, so it must be the plain name of a
  // top-level value.
  Qualified<Ident> name{environment.module(), Ident(title)};
  const ValueEntry* entry = environment.findValue(name);
  if (entry == nullptr) internalError("Docs.Convert.insertValueTypes: name not found: " + show(name));
  return eraseAnnotations(entry->type);
}

Module insertValueTypes(const Environment& environment, Module module) {
  module.declarations = module.declarations.map([&](Declaration declaration) {
    const auto* value = declaration.info.as<ValueDeclaration>();
    // Any type other than a wildcard stays as it was written.
    if (value != nullptr && value->type.is<TypeWildcard>())
      declaration.info = ValueDeclaration{inferredType(environment, declaration.title)};
    return declaration;
  });
  return module;
}

}  // namespace

Result<Module> convertModule(const Environment& environment, const orvanta::Module& module) {
  orvanta::Module desugared = TRY(partiallyDesugar(environment.dependencies(), module));
  return insertValueTypes(environment, convertSingleModule(desugared));
}

}  // namespace orvanta::docs
