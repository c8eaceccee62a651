/*
 * Renames local bindings and, in the same walk, the references to them. Top-level and foreign
 * names are collected first; they stay as they are and block locals from taking them.
 * `scopeNames_` maps old names to new ones and `takenNames_` tracks those in use; `Scope` opens
 * and closes both together at lambdas, alternatives and lets. A binder must be visited before
 * whatever refers to it.
 */
#include "Language/Orvanta/CoreFn/Renamer.h"

#include <absl/container/flat_hash_set.h>
#include <fmt/core.h>

#include "Language/Orvanta/CoreFn/Traversals.h"
#include "Support/ScopedMap.h"

namespace orvanta::corefn {
namespace {

class Renamer : public Rewriter<Renamer> {
 public:
  using Rewriter::operator();

  explicit Renamer(const Module& module) : topLevelNames_(module.cmForeign.begin(), module.cmForeign.end()) {
    for (Bind bind : module.cmDecls) {
      for (const Binding& binding : bindingsOf(bind)) topLevelNames_.insert(binding.name);
    }
  }

  bool operator()(Var& variable) {
    Ident& name = variable.name.name;
    if (variable.name.module || name.isUnused()) return false;
    if (const Ident* renamed = scopeNames_.find(name)) return std::exchange(name, *renamed) != *renamed;
    if (!topLevelNames_.contains(name))
      internalError(fmt::format("Rename scope is missing ident '{}'", runIdent(name)));
    return false;
  }

  bool operator()(Abs& lambda) {
    // Leaves the whole chain of lambdas alone, so that its parameters keep the names of their
    // fields.
    if (lambda.ann.is<IsTypeClassConstructor>()) return false;
    Scope scope(*this);
    bool renamed = bindName(lambda.parameter);
    // `children` stands first, since `||` would skip the body after a true `renamed`.
    return children(lambda) || renamed;
  }

  bool operator()(CaseAlternative& alternative) {
    Scope scope(*this);
    return children(alternative);
  }

  bool operator()(VarBinder& binder) { return bindName(binder.name); }

  bool operator()(NamedBinder& binder) {
    bool renamed = bindName(binder.name);
    return children(binder) || renamed;
  }

  bool operator()(Let& let) {
    Scope scope(*this);
    bool changed = updateParts(let.binds, [&](Bind& bind) { return renameLocal(bind); });
    return (*this)(let.body) || changed;
  }

 private:
  using NewNames = ScopedMap<Ident, Ident>;
  // With each taken name goes the last suffix that was given to it, all smaller ones being taken too.
  using TakenNames = ScopedMap<Ident, int64_t>;

  struct Scope {
    explicit Scope(Renamer& renamer) : scopeNames(renamer.scopeNames_), takenNames(renamer.takenNames_) {}
    NewNames::Scope scopeNames;
    TakenNames::Scope takenNames;
  };

  bool renameLocal(Bind& bind) {
    List<Binding> bindings = bindingsOf(bind);
    // All names of a group are bound before any value is visited, as the values may refer to one
    // another.
    bool renamed = updateParts(bindings, [&](Binding& binding) { return bindName(binding.name); });
    if (!children(bindings) && !renamed) return false;
    bind = bind.is<Rec>() ? Bind(Rec{bindings}) : Bind(NonRec{bindings.front()});
    return true;
  }

  bool isTaken(Ident name) const { return takenNames_.contains(name) || topLevelNames_.contains(name); }

  bool bindName(Ident& name) {
    if (name.isUnused()) return false;
    Symbol base = name.name().value_or("v"_sym);
    Ident fresh = isTaken(Ident(base)) ? firstFreeName(base) : Ident(base);
    scopeNames_.bind(name, fresh);
    takenNames_.bind(fresh, 0);
    return std::exchange(name, fresh) != fresh;
  }

  Ident firstFreeName(Symbol base) {
    const int64_t* last = takenNames_.find(Ident(base));
    // With a top-level `x`, a local `x` becomes `x1` and records 1 for `x`; another `x` nested in
    // it starts at 2 and becomes `x2`. The record ends with its scope, so a sibling can get `x1`
    // again.
    for (int64_t suffix = last != nullptr ? *last + 1 : 1;; ++suffix) {
      Ident candidate(Symbol(base.str() + std::to_string(suffix)));
      if (isTaken(candidate)) continue;
      takenNames_.bind(Ident(base), suffix);
      return candidate;
    }
  }

  absl::flat_hash_set<Ident> topLevelNames_;
  NewNames scopeNames_;
  TakenNames takenNames_;
};

}  // namespace

Module renameInModule(Module module) {
  Renamer renamer(module);
  // Top-level binds go through the generic traversal, which does not call `bindName` for them, so
  // they keep their names.
  renamer(module.cmDecls);
  return module;
}

}  // namespace orvanta::corefn
