/*
 * Brings types and class data into the form that the documentation holds, without source
 * annotations and with argument names in place of positions; declared and built-in classes both go
 * through `classInfo`.
 */
#include "Language/Orvanta/Docs/Types.h"

#include <fmt/core.h>

#include "Language/Orvanta/Forms/Text/Types.h"

namespace orvanta::docs {

List<Constraint> eraseAnnotations(List<Constraint> constraints) {
  return constraints.map([](const Constraint& constraint) { return reannotate(constraint, NullSourceAnn); });
}

List<TypeArgument> eraseAnnotations(List<TypeArgument> arguments) {
  return arguments.map([](TypeArgument argument) {
    // The argument is taken by value, so the caller's list keeps its annotations; an argument
    // without a kind passes unchanged.
    if (argument.second) argument.second = eraseAnnotations(*argument.second);
    return argument;
  });
}

List<NamedDependency> convertFundepsToStrings(List<TypeArgument> arguments, List<FunctionalDependency> dependencies) {
  List<Symbol> names = arguments.map(&TypeArgument::first);
  // With the arguments `a` and `b`, a dependency of position 0 on to position 1 becomes the names
  // `a` and `b`. Position 2 or a negative one stops with an internal error that shows both lists.
  auto nameAt = [&](int64_t position) {
    if (position >= 0 && position < std::ssize(names)) return names[position];
    internalError(
        fmt::format("convertDeclaration: Functional dependency index\n{}\nis bigger than arguments list\n{}\n"
                    "Functional dependencies are\n{}\n",
                    position, show(names), show(dependencies)));
  };
  return dependencies.map([&](const FunctionalDependency& dependency) {
    return NamedDependency{dependency.fdDeterminers.map(nameAt), dependency.fdDetermined.map(nameAt)};
  });
}

TypeClassDeclaration classInfo(List<TypeArgument> arguments, List<Constraint> superclasses,
                               List<FunctionalDependency> dependencies) {
  return {eraseAnnotations(arguments), eraseAnnotations(superclasses),
          convertFundepsToStrings(arguments, dependencies)};
}

}  // namespace orvanta::docs
