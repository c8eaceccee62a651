#include "Language/Zemtal/CodeGen/TopLevel.h"

#include <fmt/core.h>

#include "Language/Orvanta/Constants.h"

namespace zemtal::codegen {

size_t countLambdas(corefn::Expr expr) {
  size_t count = 0;
  for (; expr.is<corefn::Abs>(); expr = expr.get<corefn::Abs>().body) ++count;
  return count;
}

TopLevel::TopLevel(const corefn::Module& module, ForeignDefinitions& foreign,
                   FunctionRef<const ModInfo&(orvanta::ModuleName)> modInfo)
    : module_(module), foreign_(foreign), modInfo_(modInfo) {
  for (corefn::Bind bind : module.cmDecls) {
    for (const corefn::Binding& binding : bindingsOf(bind)) own_[binding.name] = {countLambdas(binding.value)};
  }
  for (Ident name : module.cmExports) {
    if (!own_.contains(name)) foreign_.exportDefinition(symbolOf(name));
  }
}

Referent TopLevel::refer(const orvanta::Qualified<Ident>& name) {
  if (name.module && name.module != module_.cmName) return referToImport(*name.module, symbolOf(name.name));
  if (auto own = own_.find(name.name); own != own_.end()) {
    own->second.referenced = true;
    return {Referent::Kind::TopLevel, FunName{{symbolOf(name.name)}, own->second.arity}, own->second.arity};
  }
  FunName function = foreignFunction(name.name);
  return {Referent::Kind::LocalOrForeign, function, function.arity};
}

Referent TopLevel::referToImport(orvanta::ModuleName module, Symbol name) const {
  // The built-in modules have no code, and none of their values is ever looked at.
  if (orvanta::constants::isPrimModule(module)) return {Referent::Kind::Value, atom("undefined"_sym)};
  const ModInfo& exports = modInfo_(module);
  auto found = exports.find(name);
  if (found == exports.end()) internalError(fmt::format("{} is not exported", showQualified(module, name.view())));
  return {Referent::Kind::TopLevel, ExtFun{{module.dotted()}, {{name}, found->second}}, found->second};
}

FunName TopLevel::exportedName(Ident name) {
  auto own = own_.find(name);
  return own != own_.end() ? FunName{{symbolOf(name)}, own->second.arity} : foreignFunction(name);
}

FunName TopLevel::foreignFunction(Ident name) {
  if (std::optional<FunName> function = foreign_.use(symbolOf(name))) return *function;
  if (missing_.insert(name).second && !module_.cmForeign.contains(name))
    internalError(fmt::format("{} is not defined", runIdent(name)));
  return {};
}

List<Ident> TopLevel::missingForeignImports() const {
  return module_.cmForeign.filter([&](Ident name) { return missing_.contains(name); });
}

}  // namespace zemtal::codegen
