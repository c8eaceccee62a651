/*
 * Chooses the dictionary for one constraint from the built-in solution, the givens in scope and
 * the instances of the modules that may hold one. A Search runs each source through matchInstance
 * and collects what matches in found_, and choose then picks one candidate or reports an overlap.
 * The order of the calls matters: givens are tried before instances, so that they win a tie. An
 * empty result means that nothing fits as yet, which is not an error here.
 */
#include "Language/Orvanta/TypeChecker/Entailment/Candidates.h"

#include <algorithm>

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/TypeChecker/Entailment/BuiltIns.h"

namespace orvanta {
namespace {

EvidenceDictionaryInScope asNamedInstance(const NamedDictionaryInScope& named) {
  return {named.tcdChain,     named.tcdIndex,         NamedInstance{named.tcdValue}, named.tcdPath,
          named.tcdClassName, named.tcdInstanceTypes, named.tcdDependencies};
}

// There are no orphans, so an instance is in the module of its class or in that of a type in its head.
absl::InlinedVector<ModuleName, 4> modulesToSearch(const Constraint& constraint) {
  // Each module is listed once, because a second search of it would find the same instances again
  // and choose would take them for an overlap.
  absl::InlinedVector<ModuleName, 4> modules{constraint.constraintClass.module.value()};
  for (Type argument : constraint.constraintArgs) {
    std::optional<ModuleName> home = homeModuleOfType(argument);
    if (home && std::ranges::count(modules, *home) == 0) modules.push_back(*home);
  }
  return modules;
}

// Dictionaries come in chains, each of which is decided by its first member that is not apart. The givens form one.
class Search {
 public:
  Search(const TypeClassData& typeClass, const Constraint& constraint)
      : typeClass_(typeClass), constraint_(constraint) {}

  // Says whether one of them has decided.
  bool tryGivens(std::initializer_list<Givens> scopes) {
    // The givens are kept sorted by tcdValue. Inserting at the upper bound puts equal ones in
    // order of arrival, so a parameter's own constraint stays ahead of its superclasses.
    absl::InlinedVector<const NamedDictionaryInScope*, 4> givens;
    for (Givens scope : scopes) {
      for (const NamedDictionaryInScope& given : scope) {
        if (given.tcdClassName != constraint_.constraintClass) continue;
        givens.insert(std::ranges::upper_bound(givens, given.tcdValue, {}, &NamedDictionaryInScope::tcdValue), &given);
      }
    }
    for (const NamedDictionaryInScope* given : givens) {
      Matched outcome = match(given->tcdInstanceTypes);
      if (outcome == Matched::Match) found_.push_back({asNamedInstance(*given), bindings_});
      // A given whose outcome is Unknown also ends the search, without a candidate, since a later
      // one must not be used while an earlier one may still match.
      if (outcome != Matched::Apart) return true;
    }
    return false;
  }

  void tryBuiltIn(const EvidenceDictionaryInScope& dictionary) {
    if (match(dictionary.tcdInstanceTypes) == Matched::Match) found_.push_back({dictionary, bindings_});
  }

  void tryInstances(const InstanceTable& instances) {
    // The table's order is not relied on, so a chain is judged only after all possible instances
    // have been compared. If member 0 is Unknown and member 1 matches, neither is found; if both
    // match, only member 0 is.
    absl::InlinedVector<const NamedDictionaryInScope*, 4> notApart;
    absl::InlinedVector<std::pair<const NamedDictionaryInScope*, TypeVarBindings>, 1> matches;
    instances.forEachPossible(typeClass_, constraint_.constraintArgs, [&](const NamedDictionaryInScope& instance) {
      Matched outcome = match(instance.tcdInstanceTypes);
      if (outcome == Matched::Match) matches.emplace_back(&instance, bindings_);
      if (outcome != Matched::Apart) notApart.push_back(&instance);
    });
    for (const auto& matched : matches) {
      const NamedDictionaryInScope& instance = *matched.first;
      auto comesFirst = [&](const NamedDictionaryInScope* other) {
        return other->tcdIndex < instance.tcdIndex && inOneChain(*other, instance);
      };
      if (std::ranges::none_of(notApart, comesFirst)) found_.push_back({asNamedInstance(instance), matched.second});
    }
  }

  // Of a given and an instance the given wins, unless it is only the superclass of one.
  Result<std::optional<Candidate>> choose() {
    // Dependencies tell an instance from a given, even when the list of them is empty. A given
    // with a path of length 0 ties with an instance and wins because it was found first; a
    // superclass, with a path of length 1 or more, loses to the instance.
    if (found_.empty()) return std::nullopt;
    auto isInstance = [](const Candidate& candidate) { return candidate.dictionary.tcdDependencies.has_value(); };
    if (std::ranges::count_if(found_, isInstance) > 1) return overlap();
    return std::move(*std::ranges::min_element(
        found_, {}, [](const Candidate& candidate) { return candidate.dictionary.tcdPath.size(); }));
  }

 private:
  Matched match(List<Type> head) {
    return matchInstance(typeClass_.dependencies, constraint_.constraintArgs, head, bindings_);
  }

  Failure overlap() {
    std::ranges::stable_sort(found_, {}, [](const Candidate& candidate) { return candidate.dictionary.tcdChain; });
    std::vector<Qualified<Ident>> names;
    // Each candidate here holds a NamedInstance: a built-in dictionary is only ever found alone,
    // so it cannot be part of an overlap.
    for (const Candidate& candidate : found_) names.push_back(candidate.dictionary.tcdValue.get<NamedInstance>().name);
    return fail(OverlappingInstances{constraint_.constraintClass, constraint_.constraintArgs, names});
  }

  const TypeClassData& typeClass_;
  const Constraint& constraint_;
  // Scratch space that each call of match overwrites, so a match must copy it before the next
  // comparison.
  TypeVarBindings bindings_;
  absl::InlinedVector<Candidate, 1> found_;
};

}  // namespace

Result<std::optional<Candidate>> chooseCandidate(const Environment& environment, const TypeClassData& typeClass,
                                                 const Constraint& constraint, std::initializer_list<Givens> givens) {
  Search search(typeClass, constraint);
  // A built-in solution rules out the search for instances. If there is none, as for a symbol that
  // is still unknown, the constraint goes on to the givens like any other.
  if (std::optional<EvidenceDictionaryInScope> builtIn = builtInDictionary(constraint)) {
    // Only `Warn` looks at its givens first: that is how a function passes a warning on to its callers.
    if (constraint.constraintClass != constants::Warn || !search.tryGivens(givens)) search.tryBuiltIn(*builtIn);
    return search.choose();
  }
  // The result is ignored because an instance may still be preferred to a given that is just a
  // superclass.
  search.tryGivens(givens);
  for (ModuleName module : modulesToSearch(constraint)) {
    if (const InstanceTable* instances = environment.findInstances(module, constraint.constraintClass))
      search.tryInstances(*instances);
  }
  return search.choose();
}

}  // namespace orvanta
