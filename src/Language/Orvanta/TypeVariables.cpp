// The type variables of Types.h: finding them, replacing them and quantifying over them.

#include <algorithm>
#include <ranges>
#include <variant>

#include <absl/container/flat_hash_set.h>

#include "Language/Orvanta/SharedTypes.h"
#include "Language/Orvanta/Types.h"
#include "Support/ScopedMap.h"

namespace orvanta {
namespace {

// Gathers variable names in the order in which the walk first meets them. With `Wanted::All` a
// quantifier is walked like any other node, so its own name counts only if a variable in the type
// bears it.
class VariableCollector {
 public:
  enum class Wanted { All, Free };

  static std::vector<Symbol> collect(Type type, Wanted wanted) {
    VariableCollector collector(wanted);
    TypeMemo visited(kRunawayWalk);
    collector.visit(type, visited);
    return std::move(collector.names_);
  }

 private:
  explicit VariableCollector(Wanted wanted) : wanted_(wanted) {}

  // The memo serves as a set of visited nodes: its result is ignored, and a subtree that is shared
  // within one scope is walked once.
  void visit(Type type, TypeMemo& visited) {
    if (!type.contains<TypeVar>()) return;
    if (const auto* variable = type.as<TypeVar>()) {
      if (!bound_.contains(variable->name) && seen_.insert(variable->name).second) names_.push_back(variable->name);
    } else if (const auto* quantifier = type.as<ForAll>(); quantifier != nullptr && wanted_ == Wanted::Free) {
      visitBody(*quantifier);
    } else {
      visited.of(type, [&] {
        forEachChild(type, [&](Type child) { visit(child, visited); });
        return type;
      });
    }
  }

  void visitBody(const ForAll& quantifier) {
    checkStack();
    ScopedMap<Symbol, std::monostate>::Scope scope(bound_);
    bound_.bind(quantifier.name, {});
    // The outer memo cannot be used here, because what a node contributes depends on the names
    // bound around it. In `(forall a. f a) (f a)` with a shared `f a`, one memo would skip the
    // second visit and miss the free `a`.
    TypeMemo visitedInScope(kRunawayWalk);
    visit(quantifier.body, visitedInScope);
  }

  Wanted wanted_;
  // Stays empty for `Wanted::All`, since only `visitBody` binds names.
  ScopedMap<Symbol, std::monostate> bound_;
  absl::flat_hash_set<Symbol> seen_;
  std::vector<Symbol> names_;
};

// The variables of the quantifiers that a substitution has passed through, innermost first.
struct Enclosing {
  Symbol name;
  // Points into the stack frame of the `apply` call that met the outer quantifier, so a link must
  // not outlive that call.
  const Enclosing* outer;
};

// Substitutes without letting a quantifier capture a variable of a replacement. One instance
// serves one substitution, which it holds by reference and on which its memo and `used_` depend; a
// changed substitution therefore needs a new instance.
class Substituter {
 public:
  explicit Substituter(const TypeSubstitution& substitution) : substitution_(substitution) {}

  Type apply(Type type, const Enclosing* enclosing) {
    // Quantifiers must pass this test even without variables below them, because they may still
    // have to be renamed.
    if (!type.contains<TypeVar, ForAll>()) return type;
    if (const auto* variable = type.as<TypeVar>()) return replacementOf(variable->name).value_or(type);
    if (const auto* quantifier = type.as<ForAll>()) {
      if (replacementOf(quantifier->name)) {
        TypeSubstitution unshadowed = substitution_;
        // Below this quantifier the name is bound, so its entries no longer apply. All of them
        // must go, or a second entry for the name would take effect. The new instance then meets
        // the same node without a replacement for its name, so this branch is not taken again for
        // it.
        std::erase_if(unshadowed, [&](const auto& entry) { return entry.first == quantifier->name; });
        return Substituter(unshadowed).apply(type, enclosing);
      }
      // With `b` replaced by `a`, `forall a. f a b` first becomes `forall a0. f a0 b`, and the
      // step below then makes it `forall a0. f a0 a`.
      if (usedByReplacement(quantifier->name)) type = rename(*quantifier, enclosing);
      // The name is read from `type` again because the renaming may have changed it.
      Enclosing inner{type.get<ForAll>().name, enclosing};
      return mapChildren(type, [&](Type body) { return apply(body, &inner); });
    }
    auto applyBelow = [&] { return mapChildren(type, [&](Type child) { return apply(child, enclosing); }); };
    // What a quantifier is renamed to depends on where it stands.
    return type.contains<ForAll>() ? applyBelow() : memo_.of(type, applyBelow);
  }

 private:
  std::optional<Type> replacementOf(Symbol name) const {
    auto entry = std::ranges::find(substitution_, name, &TypeSubstitution::value_type::first);
    return entry == substitution_.end() ? std::nullopt : std::optional(entry->second);
  }

  // Also counts variables that are bound within a replacement, so a quantifier may be renamed
  // where no capture threatens.
  bool usedByReplacement(Symbol name) {
    if (!used_) {
      used_.emplace();
      for (const auto& [_, replacement] : substitution_) {
        for (Symbol used : usedTypeVariables(replacement)) used_->insert(used);
      }
    }
    return used_->contains(name);
  }

  // The new name must not be free in the body, or the quantifier would capture it. It must not be
  // a name that is being replaced either, since `apply` still runs the full substitution over the
  // renamed body. Names that the replacements use and names of enclosing quantifiers are avoided
  // as well.
  Type rename(ForAll quantifier, const Enclosing* enclosing) {
    std::vector<Symbol> taken = freeTypeVariables(quantifier.body);
    for (const Enclosing* outer = enclosing; outer != nullptr; outer = outer->outer) taken.push_back(outer->name);
    Symbol fresh;
    size_t counter = 0;
    do {
      fresh = Symbol(quantifier.name.str() + std::to_string(counter++));
    } while (replacementOf(fresh) || usedByReplacement(fresh) || std::ranges::count(taken, fresh) != 0);

    TypeSubstitution renaming{{quantifier.name, TypeVar{quantifier.ann, fresh}}};
    quantifier.name = fresh;
    // A separate pass renames inner quantifiers that would capture the new name: when `a` becomes
    // `a0` in `forall a. forall a0. f a a0`, the inner one becomes `a00`.
    quantifier.body = Substituter(renaming).apply(quantifier.body, enclosing);
    return quantifier;
  }

  const TypeSubstitution& substitution_;
  std::optional<absl::flat_hash_set<Symbol>> used_;  // made when the first quantifier is met
  TypeMemo memo_{kRunawayWalk};
};

// Nothing can capture an unknown or a skolem, and the type checker puts those in at every use of a polymorphic value.
Type replaceByClosedType(Symbol name, Type replacement, Type type, TypeMemo& memo) {
  if (!type.contains<TypeVar>()) return type;
  if (const auto* variable = type.as<TypeVar>()) return variable->name == name ? replacement : type;
  // The name is bound again here, so nothing below refers to the variable being replaced.
  if (const auto* quantifier = type.as<ForAll>(); quantifier != nullptr && quantifier->name == name) return type;
  // One memo can serve across quantifiers because nothing is renamed: the result for a node does
  // not depend on what encloses it.
  return memo.of(type, [&] {
    return mapChildren(type, [&](Type child) { return replaceByClosedType(name, replacement, child, memo); });
  });
}

}  // namespace

Type replaceAllTypeVars(const TypeSubstitution& substitution, Type type) {
  return Substituter(substitution).apply(type, nullptr);
}

Constraint replaceAllTypeVars(const TypeSubstitution& substitution, Constraint constraint) {
  constraint.constraintArgs =
      constraint.constraintArgs.map([&](Type argument) { return replaceAllTypeVars(substitution, argument); });
  return constraint;
}

Type replaceTypeVars(Symbol name, Type replacement, Type type) {
  // Only a replacement with variables can be captured, so the others take the shorter way without
  // renaming.
  if (replacement.contains<TypeVar>()) return replaceAllTypeVars({{name, replacement}}, type);
  TypeMemo memo(kRunawayWalk);
  return replaceByClosedType(name, replacement, type, memo);
}

TypeSubstitution bindArguments(List<TypeArgument> parameters, List<Type> types) {
  TypeSubstitution substitution;
  for (size_t i = 0; i < std::min(parameters.size(), types.size()); ++i)
    substitution.emplace_back(parameters[i].first, types[i]);
  return substitution;
}

List<Type> argumentVariables(List<TypeArgument> parameters) {
  return parameters.map([](const TypeArgument& parameter) { return srcTypeVar(parameter.first); });
}

std::vector<Symbol> usedTypeVariables(Type type) {
  return VariableCollector::collect(type, VariableCollector::Wanted::All);
}

std::vector<Symbol> freeTypeVariables(Type type) {
  return VariableCollector::collect(type, VariableCollector::Wanted::Free);
}

Type quantify(Type type) {
  SourceAnn ann = annForType(type);
  std::vector<Symbol> names = freeTypeVariables(type);
  // Wrapping starts with the last name so that the first ends up outermost: `f a` becomes `forall
  // f. forall a. f a`. A type without free variables comes back as it is.
  for (Symbol name : std::views::reverse(names)) type = ForAll{ann, name, std::nullopt, type, std::nullopt};
  return type;
}

// Peels off the leading nodes, partitions them and rebuilds from the inside out. `forall a. C a =>
// forall b. D b => t` becomes `forall a. forall b. C a => D b => t`. Peeling stops at the first
// node of another kind, so quantifiers inside arguments stay put.
Type moveQuantifiersToFront(Type type) {
  std::vector<Type> leading;
  while (type.is<ForAll, ConstrainedType>()) {
    leading.push_back(type);
    type = type.is<ForAll>() ? type.get<ForAll>().body : type.get<ConstrainedType>().body;
  }
  // The partition has to be stable to keep the quantifiers in order among themselves, and the
  // constraints likewise.
  std::ranges::stable_partition(leading, [](Type node) { return node.is<ForAll>(); });
  for (Type node : std::views::reverse(leading)) {
    if (const auto* quantifier = node.as<ForAll>()) {
      type = ForAll{quantifier->ann, quantifier->name, quantifier->kind, type, quantifier->scope};
    } else {
      type = ConstrainedType{annForType(node), node.get<ConstrainedType>().constraint, type};
    }
  }
  return type;
}

// Constraints are not looked through, so `C => forall a. a` counts as a monotype, as does a
// quantifier inside an argument.
bool isMonoType(Type type) {
  return type.match([](const ForAll&) { return false; },
                    [](const ParensInType& parens) { return isMonoType(parens.type); },
                    [](const KindedType& kinded) { return isMonoType(kinded.type); }, [](const auto&) { return true; });
}

}  // namespace orvanta
