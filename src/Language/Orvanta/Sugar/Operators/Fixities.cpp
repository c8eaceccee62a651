/*
 * Keeps one table for value operators and one for type operators, keyed by defining module and
 * operator name. The module's own declarations are entered up front; a lookup that misses reads
 * the interface of the module that qualifies the operator, which fills both tables, and then tries
 * once more.
 */
#include "Language/Orvanta/Sugar/Operators/Fixities.h"

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/ModuleInterface.h"

namespace orvanta {
namespace {

// Of the operators that are declared again, the first by name is reported, at its second declaration.
template <class Entry, class Repeated>
Result<> addDeclared(absl::flat_hash_map<Qualified<OpName>, Operator>& table, const Module& module) {
  std::optional<std::pair<OpName, SourceSpan>> repeated;
  for (Declaration declaration : module.declarations) {
    const auto* declared = declaration.as<FixityDeclaration>();
    const Entry* entry = declared != nullptr ? declared->fixity.as<Entry>() : nullptr;
    // This is null also for a fixity of the other kind, which the other instantiation handles.
    if (entry == nullptr) continue;
    Operator meaning{entry->fixity, {entry->alias.module, entry->alias.name}};
    if (table.try_emplace(qualified(module.name, entry->op), meaning).second) continue;
    // The comparison is strict, so a third declaration of the same operator does not move the
    // report away from the second.
    if (!repeated || entry->op < repeated->first) repeated = {entry->op, declared->ann.span};
  }
  if (!repeated) return {};
  return fail(addHint(ErrorInModule{module.name}, errorMessage(repeated->second, Repeated{repeated->first})));
}

}  // namespace

Result<Fixities> Fixities::of(const Module& module, const Dependencies& dependencies) {
  Fixities fixities(dependencies);
  TRY(addDeclared<ValueFixity, MultipleValueOpFixities>(fixities.values_, module));
  TRY(addDeclared<TypeFixity, MultipleTypeOpFixities>(fixities.types_, module));
  return fixities;
}

template <class Namespace>
Result<Operator> Fixities::lookUp(const Table& table, SourceSpan span, const Qualified<OpName>& name) {
  auto entry = table.find(name);
  if (entry == table.end() && name.module) {
    read(*name.module);
    // `table` is one of the two members that `read` inserts into, and an insertion can rehash it,
    // so the old iterator must not be used again.
    entry = table.find(name);
  }
  if (entry == table.end()) return fail(span, UnknownName{{name.module, Namespace{name.name}}});
  return entry->second;
}

Result<Operator> Fixities::valueOperator(SourceSpan span, const Qualified<OpName>& name) {
  return lookUp<ValOpName>(values_, span, name);
}

Result<Operator> Fixities::typeOperator(SourceSpan span, const Qualified<OpName>& name) {
  return lookUp<TyOpName>(types_, span, name);
}

void Fixities::read(ModuleName dependency) {
  const ModuleInterface* interface = dependencies_->find(dependency);
  // Nothing is added in this case, and lookUp then reports the operator as unknown.
  if (interface == nullptr) return;
  // Entries are assigned, so reading a module again, as a lookup of an operator it lacks does,
  // changes nothing.
  for (const auto& [associativity, precedence, op, alias] : interface->externs.efFixities)
    values_[{dependency, op}] = {{associativity, precedence}, alias};
  for (const auto& [associativity, precedence, op, alias] : interface->externs.efTypeFixities)
    types_[{dependency, op}] = {{associativity, precedence}, {alias.module, alias.name}};
}

}  // namespace orvanta
