/*
 * Drives the translation of one module and hands back the faults it finds as failed results.
 * `moduleToErl` translates the top-level bindings, resolves the exports, links the foreign
 * definitions, and last adds the call helpers and the module information functions. This order
 * matters: `TopLevel`, `Generator` and `ForeignDefinitions` gather arities, uses and helper calls
 * as they go, and later steps read what earlier ones left there.
 */
#include "Language/Zemtal/CodeGen.h"

#include <fmt/core.h>

#include "Language/CoreErlang/Parser.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Zemtal/CodeGen/Generator.h"
#include "Language/Zemtal/CodeGen/Runtime.h"

namespace zemtal {
namespace {

using namespace codegen;
using orvanta::Result;

// Erlang gives every module `module_info/0` and `module_info/1`, so only these arities clash;
// `module_info/2` passes.
bool clashesWithModuleInfo(const FunName& name) { return name.atom.name == "module_info"_sym && name.arity <= 1; }

orvanta::Failure failIn(const corefn::Module& module, orvanta::SourceSpan span, orvanta::ErrorMessageBody body) {
  return fail(addHint(orvanta::ErrorInModule{module.cmName}, orvanta::errorMessage(span, body)));
}

orvanta::Failure redefinedModuleInfo(const corefn::Module& module, orvanta::SourceSpan span) {
  return failIn(module, span, orvanta::RedefinedIdent{Ident("module_info"_sym)});
}

// The first number includes the second: 200 parameters of its own and 60 captured values are
// passed on as 260 and 60.
orvanta::Failure tooManyParameters(const corefn::Module& module, const OverlongFunction& function) {
  return failIn(
      module, function.span,
      orvanta::TooManyParameters{static_cast<int64_t>(function.parameters), static_cast<int64_t>(function.captured)});
}

orvanta::Failure ambiguousForeignName(const corefn::Module& module, Symbol path,
                                      const ForeignDefinitions::Ambiguity& ambiguity) {
  List<Symbol> definitions = List<FunName>(ambiguity.definitions).map([](const FunName& name) {
    return Symbol(fmt::format("'{}'/{}", name.atom.name.view(), name.arity));
  });
  // `front()` needs a definition to exist, and a name becomes ambiguous only with two or more of
  // them. `manyExported` tells several exported candidates from none.
  return orvanta::fail(orvanta::AmbiguousFFIImplementation{module.cmName, path, ambiguity.definitions.front().atom.name,
                                                           definitions, ambiguity.manyExported});
}

Result<std::vector<FunDef>> topBindsToErl(const corefn::Module& module, Generator& generator) {
  std::vector<FunDef> definitions;
  for (corefn::Bind bind : module.cmDecls) {
    for (const corefn::Binding& binding : bindingsOf(bind)) {
      definitions.push_back(generator.topBindToErl(binding));
      if (clashesWithModuleInfo(definitions.back().name.node)) return redefinedModuleInfo(module, binding.ann.span);
      // The generator keeps only the first overlong function and still returns a definition for
      // it, so asking after each binding stops the translation at the binding that holds it.
      if (generator.overlongFunction()) return tooManyParameters(module, *generator.overlongFunction());
    }
  }
  return definitions;
}

}  // namespace

ModInfo modInfoOf(List<FunName> exports) {
  ModInfo info;
  // Assignment overwrites, so `f/1` followed by `f/2` leaves 2 for `f`.
  for (const FunName& name : exports) info[name.atom.name] = name.arity;
  return info;
}

Result<Module> parseForeignModule(Symbol path, std::string_view text) {
  tl::expected<Ann<Module>, ParseError> parsed = parseModule(text);
  if (parsed) return parsed->node;
  const ParseError& error = parsed.error();
  Symbol position(fmt::format("line {}, column {}:", error.line, error.column));
  return orvanta::fail(orvanta::ErrorParsingFFIModule{path, {position, Symbol(error.message)}});
}

Result<Module> moduleToErl(const corefn::Module& module, const std::optional<ForeignFile>& foreign,
                           FunctionRef<const ModInfo&(orvanta::ModuleName)> modInfo) {
  ForeignDefinitions foreignDefinitions(foreign ? foreign->module.definitions : List<FunDef>(),
                                        foreign ? foreign->module.exports : List<FunName>());
  TopLevel topLevel(module, foreignDefinitions, modInfo);
  Generator generator(topLevel);
  std::vector<FunDef> definitions = TRY(topBindsToErl(module, generator));

  // Names are resolved only now because `topBindToErl` settles each arity once the function is
  // written, and merging lambdas can raise it.
  List<FunName> exports = module.cmExports.map([&](Ident name) { return topLevel.exportedName(name); });
  if (std::ranges::any_of(exports, clashesWithModuleInfo)) return redefinedModuleInfo(module, module.cmSourceSpan);
  if (List<Ident> missing = topLevel.missingForeignImports(); !missing.empty()) {
    if (!foreign) return orvanta::fail(orvanta::MissingFFIModule{module.cmName});
    return orvanta::fail(orvanta::MissingFFIImplementations{module.cmName, missing});
  }

  std::ranges::copy(foreignDefinitions.link(), std::back_inserter(definitions));
  // Linking reads names inside foreign bodies and can itself come upon an ambiguous one, so this
  // check must follow `link`. An ambiguity needs foreign definitions, hence `foreign` is set here.
  if (const auto& ambiguity = foreignDefinitions.ambiguity())
    return ambiguousForeignName(module, foreign->path, *ambiguity);
  // `callValue` has by now recorded each argument count for which it calls a helper.
  std::ranges::copy(callHelpers(generator.helperCalls()), std::back_inserter(definitions));

  Atom name{module.cmName.dotted()};
  List<FunDef> info = moduleInfo(name);
  return Module{.name = name,
                .exports = concat(List{info[1].name.node, info[0].name.node}, exports),
                .definitions = concat(info, List<FunDef>(definitions))};
}

}  // namespace zemtal
