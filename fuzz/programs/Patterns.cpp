/*
 * Makes random patterns for given types and adds each variable to the scope as it is bound.
 * `pattern` decides between a name, a wildcard and a look inside, which `structure` provides by
 * calling `pattern` again for the parts, one level less deep. One set of taken names runs through
 * all patterns of a list.
 */
#include "Generator.h"

namespace programs {

List<Pattern> Generator::patterns(List<Type> types, Matching matching) {
  Names taken;
  return types.map([&](Type type) { return pattern(type, matching, 2, taken); });
}

Pattern Generator::pattern(Type type, Matching matching, size_t depth, Names& taken) {
  bool looksInside = depth > 0 && random_.percent(matching == Matching::MayFail ? 65 : 35);
  Pattern inside = looksInside ? structure(type, matching, depth - 1, taken) : Wildcard{};
  // A value of a type that the scope cannot produce must be bound to a name, as it becomes the
  // witness that later expressions rely on.
  bool isWitness = !scope_.canProduce(type);
  if (!isWitness && random_.percent(inside.is<Wildcard>() ? 15 : 75)) return inside;

  Symbol name = isWitness ? uniqueName("witness") : localName(taken);
  if (isWitness) scope_.addWitness(name, type);
  scope_.add({{{{}, name}}, {type}});
  if (random_.percent(5)) return TypedPattern{Named{name, inside}, type};
  return Named{name, inside};
}

Pattern Generator::structure(Type type, Matching matching, size_t depth, Names& taken) {
  auto part = [&](Type partType) { return pattern(partType, matching, depth, taken); };
  // The coverage check does not look into pairs, so they count as patterns that may fail.
  if (type.isPair() && matching == Matching::MayFail) return Destructure{{Shape::Pair}, type.arguments.map(part)};
  if (type.isRecord()) {
    size_t skipped = random_.below(type.labels.size());
    // Drops a random number of leading fields, but never all: of three, at least the last stays.
    return Destructure{{Shape::Record, {}, type.labels.drop(skipped)}, type.arguments.drop(skipped).map(part)};
  }

  List<Constructor> constructors = scope_.constructorsOf(type);
  // Types without constructors stop here too, so no literal or list pattern gets into a match that
  // must succeed.
  if (matching == Matching::Always && constructors.size() != 1) return Wildcard{};
  if (!constructors.empty()) {
    Constructor chosen = random_.pick(constructors);
    return Destructure{chosen.shape, chosen.fields.map(part), random_.percent(50) ? chosen.alias : std::nullopt};
  }
  if (type.isList())
    return Destructure{{Shape::Sequence}, random_.several(0, 2, [&] { return part(type.arguments.front()); })};
  if (std::optional<Literal> constant = literal(type)) return *constant;
  return Wildcard{};
}

}  // namespace programs
