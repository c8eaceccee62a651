/*
 * Gives the type variables on a page small numbers and keeps their spellings apart from those of
 * quantified variables. replaceUnknowns runs first, over the types of the message, and fills
 * skolems_, unknowns_ and shown_. withQuantifiersApart and whereBlock then read this record, so
 * calling them earlier would miss variables. Both rewriting walks remember their results by node
 * identity, so that a shared subtree is not walked again for each place it occurs in.
 */
#include "Language/Orvanta/Errors/Renumbering.h"

#include <algorithm>
#include <iterator>

#include "Language/Orvanta/Errors/MessageTypes.h"
#include "Language/Orvanta/Pretty/Types.h"
#include "Language/Orvanta/SharedTypes.h"

namespace orvanta {
namespace {

// The names that the variables of some types have, free or bound, and those of their quantifiers alone.
struct VariableNames {
  void add(Type type) {
    for (Symbol name : usedTypeVariables(type)) all.insert(name.str());
    visitEach<ForAll>(type, [&](const ForAll& quantifier) {
      all.insert(quantifier.name.str());
      bound.insert(quantifier.name.str());
    });
  }

  std::set<std::string> all;
  std::set<std::string> bound;
};

// Renames the quantifiers of one name and the variables they bind; a variable of that name that none binds is kept.
class Rename {
 public:
  Rename(Symbol from, Symbol to) : from_(from), to_(to) {}

  Type operator()(Type type) { return go(type, false); }

 private:
  // `bound` tells whether a quantifier of the name `from_` encloses this node. It is part of the
  // key in done_, since one shared node can need both answers: renamed under the quantifier, kept
  // outside it.
  Type go(Type type, bool bound) {
    if (!type.contains<TypeVar, ForAll>()) return type;
    if (auto known = done_.find({type.identity(), bound}); known != done_.end()) return known->second;
    Type renamed = type.match<Type>(
        [&](const TypeVar& variable) {
          return bound && variable.name == from_ ? Type(TypeVar{variable.ann, to_}) : type;
        },
        [&](const ForAll& quantifier) -> Type {
          if (quantifier.name != from_) return mapChildren(type, [&](Type child) { return go(child, bound); });
          return ForAll{quantifier.ann, to_, quantifier.kind, go(quantifier.body, true), quantifier.scope};
        },
        [&](const auto&) { return mapChildren(type, [&](Type child) { return go(child, bound); }); });
    done_.emplace(std::pair(type.identity(), bound), renamed);
    return renamed;
  }

  Symbol from_;
  Symbol to_;
  absl::flat_hash_map<std::pair<uintptr_t, bool>, Type> done_;
};

}  // namespace

template <class Variable>
Variable Renumbering::renumber(std::map<int64_t, Variable>& met, Variable variable) {
  // The candidate number is the count of variables met so far, rigid and unknown together. If
  // unknown 57 comes first it gets 0, rigid 12 then gets 1, and when unknown 57 comes again the
  // candidate 2 is discarded for the stored 0.
  int64_t original = std::exchange(variable.number, static_cast<int64_t>(skolems_.size() + unknowns_.size()));
  variable.number = met.try_emplace(original, variable).first->second.number;
  shown_.insert(displayName(variable));
  return variable;
}

Type Renumbering::replaceUnknowns(Type type) {
  if (!type.contains<TUnknown, Skolem>()) return type;
  if (auto known = replaced_.find(type.identity()); known != replaced_.end()) return known->second;
  Type replacement = type.match<Type>(
      [&](const TUnknown& unknown) { return renumber(unknowns_, unknown); },
      [&](const Skolem& skolem) { return renumber(skolems_, skolem); },
      [&](const auto&) { return mapChildren(type, [&](Type child) { return replaceUnknowns(child); }); });
  replaced_.emplace(type.identity(), replacement);
  return replacement;
}

ErrorMessage Renumbering::withQuantifiersApart(const ErrorMessage& message) const {
  if (shown_.empty()) return message;
  VariableNames names;
  // Run for the visit alone: the types come back unchanged and the resulting message is dropped.
  onTypesInErrorMessage(message, [&](Type type) {
    names.add(type);
    return type;
  });
  std::set<std::string> clashing;
  std::ranges::set_intersection(names.bound, shown_, std::inserter(clashing, clashing.end()));
  ErrorMessage apart = message;
  for (const std::string& name : clashing) {
    // Cuts off the trailing digits. If `t0` clashes and `t1` is taken too, the loop tries `t0` and
    // `t1` and settles on `t2`.
    std::string_view letters = std::string_view(name).substr(0, name.find_last_not_of("0123456789") + 1);
    std::string fresh;
    int64_t number = 0;
    do fresh = std::string(letters) + std::to_string(number++);
    while (names.all.contains(fresh) || shown_.contains(fresh));
    // Without this, two clashing names with the same letters could be given the same fresh name.
    names.all.insert(fresh);
    Rename rename{Symbol(name), Symbol(fresh)};
    apart = onTypesInErrorMessage(apart, [&](Type type) { return rename(type); });
  }
  return apart;
}

Box Renumbering::whereBlock(const Style& style) const {
  std::vector<Box> lines;
  for (const auto& [original, skolem] : skolems_) {
    lines.push_back(line("{} is a rigid type variable", style.code(displayName(skolem))));
    lines.push_back(line("  bound at {}", displayStartEndPos(skolem.ann.span)));
  }
  for (const auto& [original, unknown] : unknowns_)
    lines.push_back(line("{} is an unknown type", style.code(displayName(unknown))));
  return lines.empty() ? Box() : moveDown(1, hsep({"where", vcat(lines)}));
}

}  // namespace orvanta
