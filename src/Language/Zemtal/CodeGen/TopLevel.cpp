/*
 * Resolves the names in a module's code to functions with known arities. The constructor records
 * the module's own functions with provisional arities and announces foreign exports. `refer` then
 * looks among imports, own functions and foreign ones, and marks an own function as referenced,
 * which fixes its arity. `exportedName` reads the arities at the end, and `stateFor` collects the
 * known names when a lookup has failed. The module, the foreign definitions and the `modInfo`
 * callback are only referred to, so they must outlive this object.
 */
#include "Language/Zemtal/CodeGen/TopLevel.h"

#include "Language/Orvanta/Constants.h"

namespace zemtal::codegen {

// Only directly nested lambdas count: `\a -> \b -> e` gives 2, but a lambda beneath a `let` adds
// nothing.
size_t countLambdas(corefn::Expr expr) {
  size_t count = 0;
  for (; expr.is<corefn::Abs>(); expr = expr.get<corefn::Abs>().body) ++count;
  return count;
}

TopLevel::TopLevel(const corefn::Module& module, ForeignDefinitions& foreign,
                   FunctionRef<const ModInfo&(orvanta::ModuleName)> modInfo)
    : module_(module), foreign_(foreign), modInfo_(modInfo) {
  // This must be complete before the exports are read, since an export missing from `own_` is
  // taken for a foreign one.
  for (corefn::Bind bind : module.cmDecls) {
    for (const corefn::Binding& binding : bindingsOf(bind)) own_[binding.name] = {countLambdas(binding.value)};
  }
  for (Ident name : module.cmExports) {
    // `exportDefinition` has to precede every other use of a foreign function. Here that is
    // certain, as nothing can call `refer` before the constructor ends.
    if (!own_.contains(name)) foreign_.exportDefinition(symbolOf(name));
  }
}

std::optional<Referent> TopLevel::refer(const orvanta::Qualified<Ident>& name) {
  // A name without a module, or qualified with this module, goes on to the lookups below.
  if (name.module && name.module != module_.cmName) return referToImport(*name.module, symbolOf(name.name));
  if (auto own = own_.find(name.name); own != own_.end()) {
    // The returned name contains the arity. If a function referred to as f/2 were later settled at
    // 3, the earlier references would still say f/2.
    own->second.referenced = true;
    return Referent{Referent::Kind::TopLevel, FunName{{symbolOf(name.name)}, own->second.arity}, own->second.arity};
  }
  std::optional<FunName> function = foreignFunction(name.name);
  if (!function) return std::nullopt;
  return Referent{Referent::Kind::LocalOrForeign, *function, function->arity};
}

std::optional<Referent> TopLevel::referToImport(orvanta::ModuleName module, Symbol name) const {
  // The built-in modules have no code, and none of their values is ever looked at.
  if (orvanta::constants::isPrimModule(module)) return Referent{Referent::Kind::Value, atom("undefined"_sym)};
  const ModInfo& exports = modInfo_(module);
  auto found = exports.find(name);
  if (found == exports.end()) return std::nullopt;
  return Referent{Referent::Kind::TopLevel, ExtFun{{module.dotted()}, {{name}, found->second}}, found->second};
}

// This does not mark the function as referenced, so a name fetched before `settle` could carry an
// outdated arity.
FunName TopLevel::exportedName(Ident name) {
  if (auto own = own_.find(name); own != own_.end()) return {{symbolOf(name)}, own->second.arity};
  std::optional<FunName> function = foreignFunction(name);
  if (!function) errorExportVar();
  return *function;
}

std::optional<FunName> TopLevel::foreignFunction(Ident name) {
  if (std::optional<FunName> function = foreign_.use(symbolOf(name))) return function;
  if (missing_.insert(name).second && !module_.cmForeign.contains(name)) return std::nullopt;
  return FunName{};
}

// Filtering the declared imports keeps their order and leaves out names in `missing_` that were
// never declared foreign.
List<Ident> TopLevel::missingForeignImports() const {
  return module_.cmForeign.filter([&](Ident name) { return missing_.contains(name); });
}

GState TopLevel::stateFor(std::optional<orvanta::ModuleName> sought) const {
  auto key = [](orvanta::ModuleName module, Symbol name) { return Symbol(showQualified(module, name.view())); };
  GState state{.moduleName = module_.cmName};
  for (const auto& [name, function] : foreign_.available())
    state.foreignFunctions[key(module_.cmName, name.atom.name)] = {name.arity, function};
  for (const auto& [name, function] : own_) state.ownArities[key(module_.cmName, symbolOf(name))] = function.arity;
  // The module's own names are already in `ownArities`, so only another module's exports need to
  // be fetched. Without one, `importedArities` stays empty.
  if (sought && sought != module_.cmName) {
    GState::Numbers& arities = state.importedArities[sought->dotted()];
    for (const auto& [name, arity] : modInfo_(*sought)) arities[key(*sought, name)] = arity;
  }
  return state;
}

}  // namespace zemtal::codegen
