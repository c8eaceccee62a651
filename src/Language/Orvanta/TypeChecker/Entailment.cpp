/*
 * Replaces the placeholders for class dictionaries in an elaborated expression by expressions that
 * supply them. A solver tries each placeholder in turn, puts off those it cannot decide and
 * returns to them while others are being solved; what remains in the end becomes a dictionary
 * parameter or an error. Choosing a dictionary unifies types in the shared substitution, which is
 * how one goal can settle another. `entails` puts a single constraint to the same solver without
 * putting anything off, and `newDictionaries` makes the givens that constraints in scope provide.
 */
#include "Language/Orvanta/TypeChecker/Entailment.h"

#include <algorithm>

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/SharedTypes.h"
#include "Language/Orvanta/TypeChecker/Entailment/Candidates.h"
#include "Language/Orvanta/TypeChecker/Unify.h"
#include "Support/Repeats.h"

namespace orvanta {
namespace {

// How deeply the contexts of instances may nest.
constexpr int kSolverDepthLimit = 1000;

void addWithSuperclasses(const Environment& environment, const NamedDictionaryInScope& given,
                         std::vector<NamedDictionaryInScope>& givens) {
  checkStack();
  // A second way to the same dictionary would never be taken, and diamonds would make exponentially many of them.
  auto isEquivalent = [&](const NamedDictionaryInScope& other) {
    return other.tcdClassName == given.tcdClassName && other.tcdInstanceTypes == given.tcdInstanceTypes;
  };
  if (std::ranges::any_of(givens, isEquivalent)) return;
  givens.push_back(given);

  const TypeClassData* typeClass = environment.findClass(given.tcdClassName);
  // A class that is not in the environment still provides its own dictionary, only without
  // superclasses.
  if (typeClass == nullptr || typeClass->superclasses.empty()) return;
  TypeSubstitution arguments = bindArguments(typeClass->arguments, given.tcdInstanceTypes);
  int64_t position = 0;
  for (const Constraint& superclass : typeClass->superclasses) {
    NamedDictionaryInScope reached = given;
    // The newest step goes in front. If B is the second superclass of C, and D the first of B,
    // then D is reached from C by the path (D, 0), (B, 1).
    reached.tcdPath = concat({{superclass.constraintClass, position++}}, given.tcdPath);
    reached.tcdClassName = superclass.constraintClass;
    // The superclass is written in the parameters of the class, so they are replaced by the types
    // of the given: from `Ord Int`, with a superclass `Eq a`, comes `Eq Int`.
    reached.tcdInstanceTypes = replaceAllTypeVars(arguments, superclass).constraintArgs;
    addWithSuperclasses(environment, reached, givens);
  }
}

// A type for each variable of the dictionary: what the match has bound it to, or else a new unknown.
Result<TypeSubstitution> instanceSubstitution(CheckState& state, const Candidate& candidate) {
  TypeSubstitution substitution;
  auto find = [&](Symbol name) { return std::ranges::find(substitution, name, &TypeSubstitution::value_type::first); };
  for (const auto& [name, type] : candidate.bindings) {
    // A variable that the match has bound twice keeps its first type, and the second must unify
    // with it.
    if (auto earlier = find(name); earlier != substitution.end())
      TRY(unifyTypes(state, earlier->second, type));
    else
      substitution.emplace_back(name, type);
  }

  std::vector<Symbol> unbound;
  auto collectUnbound = [&](List<Type> types) {
    for (Type type : types) {
      visitEach<TypeVar>(type, [&](const TypeVar& variable) {
        if (find(variable.name) == substitution.end()) unbound.push_back(variable.name);
      });
    }
  };
  collectUnbound(candidate.dictionary.tcdInstanceTypes);
  // A variable may occur only in the context of the instance and not in its head. It needs an
  // unknown too, or it would escape into the subgoals.
  for (const Constraint& dependency : candidate.dictionary.tcdDependencies.value_or(List<Constraint>()))
    collectUnbound(dependency.constraintArgs);
  sortDistinct(unbound);
  for (Symbol name : unbound) substitution.emplace_back(name, state.substitution.fresh());
  return substitution;
}

// Lets the constraint learn what the dictionary's head knows, and gives the constraints that the dictionary needs.
Result<List<Constraint>> commitTo(CheckState& state, const Candidate& candidate, List<Type> arguments) {
  TypeSubstitution substitution = TRY(instanceSubstitution(state, candidate));
  List<Type> head = candidate.dictionary.tcdInstanceTypes;
  // The match alone does not change the constraint. If the head `C Int String` was chosen for `C
  // Int t`, this step is what solves `t` as `String`.
  for (size_t i = 0; i < std::min(head.size(), arguments.size()); ++i)
    TRY(unifyTypes(state, replaceAllTypeVars(substitution, head[i]), arguments[i]));

  // Applied after the unifications, so that the subgoals, and the error hints that quote them,
  // show what has just been learnt.
  for (auto& [name, type] : substitution) type = state.substitution.apply(type);
  return candidate.dictionary.tcdDependencies.value_or(List<Constraint>()).map([&](const Constraint& dependency) {
    return replaceAllTypeVars(substitution, dependency);
  });
}

bool isGeneralisable(const Constraint& constraint) {
  // An argument must itself be an unknown, apart from kinds: `C t` qualifies, but `C (List t)`
  // does not.
  return constraint.constraintArgs.empty() ||
         std::ranges::any_of(constraint.constraintArgs, [](Type type) { return stripKinds(type).is<TUnknown>(); });
}

// Solves the placeholders of one value. One that cannot be decided yet is tried again, for as long as solving others
// may have taught something about its types. The order is always that of the tree, and it shows: in the order of
// inferred constraints, and of warnings.
class Solver {
 public:
  Solver(CheckState& state, OpenConstraints open) : state_(state), open_(open) {}

  Result<SolvedValue> solveAll(Expr expr) {
    auto attemptPlaceholder = [&](Expr node) -> Result<Expr> {
      return node.is<TypeClassDictionary>() ? attempt({node, 0}) : node;
    };
    expr = TRY(everywhereOnValuesM(expr, {.expr = attemptPlaceholder, .only = Trait::Placeholder}));
    // With nothing put off and nothing replaced, no placeholder is left in the tree and the
    // filling in can be skipped.
    if (deferred_.empty() && replacements_.empty()) return SolvedValue{expr, {}};
    while (std::exchange(anySolved_, false)) TRY(retryFrom(0));
    // The last round has to settle everything that is left: each goal is solved, becomes a
    // parameter or fails.
    mayDefer_ = false;
    TRY(retryFrom(0));
    return SolvedValue{fillIn(expr), std::move(unsolved_)};
  }

  Result<Expr> solveAtOnce(const TypeClassDictionary& goal) {
    // Nothing may be put off here, as no later round would come back to it and no step would fill
    // it in.
    mayDefer_ = false;
    return solveGoal(goal, 0);
  }

 private:
  // The depth stays with a placeholder, or a loop could dodge the limit by being deferred at every turn.
  struct Deferred {
    Expr placeholder;
    int depth;
  };

  Result<Expr> attempt(Deferred goal) {
    const auto& placeholder = goal.placeholder.get<TypeClassDictionary>();
    // Goals from this index on are subgoals that this attempt has put off; the earlier ones wait
    // for their own turn.
    size_t firstSubgoal = deferred_.size();
    Result<Expr> dictionary = solveGoal(placeholder, goal.depth);
    if (!dictionary) {
      for (ErrorMessageHint hint : placeholder.hints) dictionary.error() = addHint(hint, dictionary.error());
      return dictionary;
    }
    // The commitment and the later subgoals may have taught something about the subgoals put off
    // before them, so these are tried again at once. A placeholder as the result means that the
    // goal itself was put off.
    if (!dictionary->is<TypeClassDictionary>()) TRY(retryFrom(firstSubgoal));
    return dictionary;
  }

  Result<> retryFrom(size_t first) {
    // The goals are moved out of the list first, because an attempt may append to it while the
    // loop runs.
    std::vector<Deferred> goals(deferred_.begin() + static_cast<ptrdiff_t>(first), deferred_.end());
    deferred_.resize(first);
    for (const Deferred& goal : goals) {
      if (mayDefer_ && !hasLearnt(goal.placeholder.get<TypeClassDictionary>().constraint)) {
        deferred_.push_back(goal);
      } else {
        Expr dictionary = TRY(attempt(goal));
        // The new expression can be a placeholder again, or contain some. It is stored under the
        // old identity, and `fillIn` follows the trail.
        replacements_.emplace(goal.placeholder.identity(), dictionary);
      }
    }
    return {};
  }

  bool hasLearnt(const Constraint& constraint) {
    // The constraint had the substitution applied when it was put off, so any change from applying
    // it again comes from an unknown solved since.
    return std::ranges::any_of(constraint.constraintArgs,
                               [&](Type argument) { return !same(state_.substitution.apply(argument), argument); });
  }

  Expr fillIn(Expr expr) const {
    auto replace = [&](Expr node) {
      // The lookup requires an entry for every placeholder still in the tree, which holds only
      // once the last round is over.
      return node.is<TypeClassDictionary>() ? fillIn(replacements_.at(node.identity())) : node;
    };
    return everywhereOnValues(expr, {.expr = replace, .only = Trait::Placeholder});
  }

  Result<Expr> solveGoal(const TypeClassDictionary& goal, int depth) {
    checkStack();
    const Constraint& constraint = goal.constraint;
    // A goal at depth 1000 is still tried; its subgoals, at 1001, fail.
    if (depth > kSolverDepthLimit)
      return fail(PossiblyInfiniteInstance{constraint.constraintClass, constraint.constraintArgs});
    TypeClassDictionary current{state_.substitution.apply(constraint), goal.givens, goal.hints};
    current.constraint.constraintAnn = NullSourceAnn;
    return rethrowWithHint(ErrorSolvingConstraint{constraint}, solveSubstituted(current, depth));
  }

  Result<Expr> solveSubstituted(const TypeClassDictionary& goal, int depth) {
    const Constraint& constraint = goal.constraint;
    const TypeClassData* typeClass = state_.environment.findClass(constraint.constraintClass);
    if (typeClass == nullptr) return fail(UnknownClass{constraint.constraintClass});
    std::optional<Candidate> candidate =
        TRY(chooseCandidate(state_.environment, *typeClass, constraint, {goal.givens, inferred_}));
    // No candidate means undecided, not refused; a failure of the search has already been
    // returned.
    if (!candidate) return leaveOpen(goal, depth);

    // Tells `solveAll` that another round may be worthwhile, since the commitment below can solve
    // unknowns in goals that were put off.
    anySolved_ = true;
    List<Constraint> subgoals = TRY(commitTo(state_, *candidate, constraint.constraintArgs));
    List<Expr> subgoalDictionaries = TRY(traverse(
        subgoals, [&](const Constraint& subgoal) { return solveGoal({subgoal, goal.givens, goal.hints}, depth + 1); }));
    // Added after the subgoals are solved, so an instance whose context fails gives no such
    // warning.
    if (const auto* warning = candidate->dictionary.tcdValue.as<WarnInstance>())
      state_.warnings.add(UserDefinedWarning{warning->message});
    return solvedDictionaryExpression(candidate->dictionary, subgoalDictionaries, typeClass->isEmpty);
  }

  Result<Expr> leaveOpen(const TypeClassDictionary& goal, int depth) {
    const Constraint& constraint = goal.constraint;
    if (mayDefer_) return deferred_.emplace_back(Deferred{goal, depth}).placeholder;
    if (open_ == OpenConstraints::Reject || !isGeneralisable(constraint)) return fail(NoInstanceFound{constraint});

    Ident parameter = freshDictionaryName(state_.supply, constraint);
    // The parameter joins the candidates together with its superclasses, so a later goal that it
    // can satisfy reuses it instead of adding another parameter.
    inferred_ = Givens::copyOf(newDictionaries(state_.environment, parameter, constraint), inferred_);
    unsolved_.push_back({parameter, goal.givens, constraint});
    return localVar(NullSourceSpan, parameter);
  }

  CheckState& state_;
  OpenConstraints open_;
  bool mayDefer_ = true;
  bool anySolved_ = false;
  std::vector<Deferred> deferred_;
  absl::flat_hash_map<uintptr_t, Expr> replacements_;  // for the placeholders that were deferred
  Givens inferred_;                                    // what the parameters of `unsolved_` provide
  std::vector<UnsolvedConstraint> unsolved_;
};

}  // namespace

Result<SolvedValue> replaceTypeClassDictionaries(CheckState& state, OpenConstraints open, Expr expr) {
  return Solver(state, open).solveAll(expr);
}

Result<> entails(CheckState& state, const Constraint& constraint, Givens givens) {
  // The dictionary is thrown away and only success counts. A constraint left open passes if it can
  // be generalised. Unknowns solved on the way stay solved, so a caller that merely asks has to
  // roll the state back.
  TRY(Solver(state, OpenConstraints::Generalise).solveAtOnce({constraint, givens, {}}));
  return {};
}

Ident freshDictionaryName(Supply& supply, const Constraint& constraint) {
  return supply.freshIdent(Symbol("dict" + constraint.constraintClass.name.runProperName.str()));
}

std::vector<NamedDictionaryInScope> newDictionaries(const Environment& environment, Ident parameter,
                                                    const Constraint& constraint) {
  std::vector<NamedDictionaryInScope> givens;
  // The constraint's own dictionary comes first, with an empty path, and its superclasses follow
  // depth first.
  addWithSuperclasses(
      environment,
      {{}, {}, unqualified(parameter), {}, constraint.constraintClass, constraint.constraintArgs, std::nullopt},
      givens);
  return givens;
}

}  // namespace orvanta
