/*
 * Finds what could fill a hole by trying candidates against its type and keeping those that fit.
 * `typeSearch` puts the hole's givens in force and runs a `Search`, which tries record accessors,
 * then locals, then the values of each module, then the data constructors. Each attempt runs
 * inside a `Trial`, which undoes its effects on the checker's state, so candidates cannot
 * influence one another. Only `matches_` and the returned fields outlive the trials.
 */
#include "Language/Orvanta/TypeChecker/TypeSearch.h"

#include <algorithm>

#include "Language/Orvanta/ModuleInterface.h"
#include "Language/Orvanta/Pretty/Literals.h"
#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/TypeChecker/Annotations.h"
#include "Language/Orvanta/TypeChecker/Subsumption.h"

namespace orvanta {
namespace {

// Not a hard limit on the matches kept: once this many are held, a candidate is still tried if its
// type has unknowns or skolems. Accessor matches count towards it too.
constexpr size_t kMatchesShown = 15;

// Whatever is done while a trial lasts leaves no trace, not even its warnings.
class [[nodiscard]] Trial {
 public:
  // The checkpoint and the warning mark must both be taken before the trial does any work, as the
  // destructor goes back to exactly these points.
  explicit Trial(CheckState& state) : state_(state), before_(state.checkpoint()), warnings_(state.warnings.mark()) {}
  Trial(const Trial&) = delete;
  Trial& operator=(const Trial&) = delete;
  ~Trial() {
    state_.rollBackTo(before_);
    state_.warnings.takeSince(warnings_);
  }

 private:
  CheckState& state_;
  CheckState::Checkpoint before_;
  Warnings::Mark warnings_;
};

// Copies the entries out so that `tryNames` can sort them, which makes the table's own order
// irrelevant.
template <class Table>
auto typesIn(const Table& table) {
  std::vector<std::pair<typename Table::key_type, Type>> types;
  for (const auto& [name, entry] : table) types.emplace_back(name, entry.type);
  return types;
}

class Search {
 public:
  Search(CheckState& state, const HoleSurroundings& surroundings, Type hole)
      : state_(state), surroundings_(surroundings), hole_(hole) {}

  TSAfter run(LocalContext locals) {
    // A failure here only means that the hole takes no record, so it becomes an empty list and the
    // search goes on.
    List<std::pair<Label, Type>> fields = tryAccessors().value_or(List<std::pair<Label, Type>>());
    tryNames(std::nullopt, locals.toVector());
    std::vector<ModuleName> modules = modulesInOrder();
    for (ModuleName module : modules) tryNames(module, valuesOf(module));
    for (ModuleName module : modules) tryNames(module, typesIn(state_.environment.tablesOf(module)->dataConstructors));
    return {matches_, fields.empty() ? std::nullopt : std::optional(fields)};
  }

 private:
  std::vector<ModuleName> modulesInOrder() const {
    std::vector<ModuleName> modules{state_.environment.module()};
    for (const ModuleInterface* dependency : state_.environment.dependencies().all())
      modules.push_back(dependency->externs.efModuleName);
    // Modules are searched in name order, which decides which matches come before the limit is
    // reached.
    std::ranges::sort(modules);
    return modules;
  }

  std::vector<std::pair<Ident, Type>> valuesOf(ModuleName module) const {
    auto values = typesIn(state_.environment.tablesOf(module)->names);
    // Group members are listed under the current module, so their matches are qualified like its
    // other values.
    if (module == state_.environment.module())
      values.insert(values.end(), surroundings_.members.begin(), surroundings_.members.end());
    return values;
  }

  // A match that is not shown still matters if it has unknowns or skolems, which the message lists.
  template <class Name>
  void tryNames(std::optional<ModuleName> module, std::vector<std::pair<Name, Type>> candidates) {
    std::ranges::sort(candidates, {}, &std::pair<Name, Type>::first);
    for (auto [name, type] : candidates) {
      bool matters = matches_.size() < kMatchesShown || type.template contains<TUnknown, Skolem>();
      // The trial is over by the time the type is stored, so what the candidate's unknowns were
      // solved to is not shown.
      if (matters && tryCandidate(hole_, type))
        matches_.push_back({{module, symbolOf(name)}, state_.substitution.apply(type)});
    }
  }

  // Gives all fields of the record that the hole takes, if it is a function of one.
  Result<List<std::pair<Label, Type>>> tryAccessors() {
    Trial trial(state_);
    Type hole = TRY(prepareType(state_, hole_));
    Type row = state_.substitution.fresh();
    Type result = state_.substitution.fresh();
    // For a hole `{ a :: Int, b :: String } -> Int`, this solves `row` to the two fields and
    // `result` to `Int`. Both fields are returned, but only `_.a` becomes a match.
    TRY(subsumes(state_, functionType(recordType(row), result), hole));
    result = state_.substitution.apply(result);

    std::vector<std::pair<Label, Type>> fields;
    for (const auto& [_, label, type] : rowToList(state_.substitution.apply(row)).items) {
      fields.emplace_back(label, type);
      // This trial nests in the one above, so undoing it leaves `row` and `result` solved for the
      // next field.
      if (tryCandidate(result, type)) matches_.emplace_back(unqualified(Symbol("_." + prettyPrintLabel(label))), type);
    }
    return fields;
  }

  // Success means that the candidate's type fits, that the group's unsolved constraints still pass
  // `entails` with the candidate in place, and that the candidate's own dictionaries can be dealt
  // with. Failures at any step are ordinary answers here, and the caller reads only whether there
  // was one.
  Result<> tryCandidate(Type wanted, Type candidate) {
    Trial trial(state_);
    wanted = TRY(prepareType(state_, wanted));
    candidate = TRY(prepareType(state_, candidate));
    Elaboration elaborate = TRY(subsumes(state_, candidate, wanted));
    // The variable merely stands in for the candidate, to carry the dictionary placeholders that
    // subsumption asked for. They are resolved last, once the types are known.
    Expr probe = state_.substitution.apply(elaborate(localVar(NullSourceSpan, Ident("x"_sym))));
    for (const UnsolvedConstraint& unsolved : surroundings_.unsolved.value_or(List<UnsolvedConstraint>()))
      TRY(entails(state_, unsolved.constraint, unsolved.givens));
    OpenConstraints open = surroundings_.unsolved ? OpenConstraints::Generalise : OpenConstraints::Reject;
    TRY(replaceTypeClassDictionaries(state_, open, probe));
    return {};
  }

  CheckState& state_;
  const HoleSurroundings& surroundings_;
  Type hole_;
  std::vector<std::pair<Qualified<Symbol>, Type>> matches_;
};

}  // namespace

TSAfter typeSearch(CheckState& state, const HoleSurroundings& surroundings, const TSBefore& scope, Type hole) {
  // The givens stay in force for the whole search and are put back on return.
  ScopedValue givens(state.givens, scope.givens);
  return Search(state, surroundings, hole).run(scope.locals);
}

}  // namespace orvanta
