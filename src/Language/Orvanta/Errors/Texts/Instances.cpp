// Declarations of classes and instances.

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Errors/Texts/Explain.h"
#include "Language/Orvanta/Pretty/Types.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

// The names are joined by commas within one pair of braces, so the variables a and b come out as
// "{ a, b }". It also serves as the line formatter when several sets are listed.
std::string variableSet(List<Symbol> names) { return "{ " + join(names, ", ", &Symbol::view) + " }"; }

// Turns the candidate modules into advice. With Data.A, Prim and Data.B as homes, Prim is dropped
// and the text names "Data.A or Data.B".
Box adviceOnOrphan(const Style& style, List<ModuleName> homes) {
  // Prim has to go before the emptiness test: a list that holds Prim alone must lead to the
  // newtype advice, since nobody can add an instance to a built-in module.
  homes = homes.filter([](ModuleName module) { return module != constants::Prim; });
  if (homes.empty()) {
    return vcat({"There is nowhere this instance can be placed without being an orphan.",
                 "A newtype wrapper can be used to avoid this problem."});
  }
  return line(
      "This problem can be resolved by declaring the instance in {}, or by defining the instance on a newtype wrapper.",
      join(homes, " or ", [&](ModuleName module) { return style.code(module); }));
}

}  // namespace

Box explain(const Style& style, const UnusableDeclaration& error) {
  Box statement = line("The declaration {} contains arguments that couldn't be determined.", style.code(error.name));
  // With a single set there is no choice to explain, so it is shown inline. Several sets are
  // alternatives, and determining one of them is enough, so each gets a line of its own.
  if (error.undetermined.size() == 1)
    return vcat({statement, line("These arguments are: {}", variableSet(error.undetermined[0]))});
  return vcat({statement, "To fix this, one of the following sets of variables must be determined:",
               moveRight(2, lineForEach(error.undetermined, variableSet))});
}

Box explain(const Style& style, const MissingClassMember& error) {
  // The type is laid out as a box, not as a string, which is why the member is put together with
  // hcat instead of a format string.
  auto show = [&](const std::pair<Ident, Type>& member) {
    return style.codeBox(hcat({runIdent(member.first), " :: ", typeAsBox(style.depth(), member.second)}));
  };
  return vcat({"The following type class members have not been implemented:", lineForEach(error.members, show)});
}

Box explain(const Style& style, const ExtraneousClassMember& error) {
  return line("{} is not a member of type class {}", style.code(error.member), style.code(error.className));
}

Box explain(const Style& style, const ClassInstanceArityMismatch& error) {
  // Both numbers are shown so that the reader can compare them. With 2 expected and 1 given, the
  // lines end in "expects 2 arguments." and "only provided 1."; with 3 given, the second says
  // "provided 3."
  return vcat({line("The type class {} expects {} argument{}.", style.code(error.className), error.expected,
                    error.expected > 1 ? "s" : ""),
               line("But the instance {} {} {}.", style.code(error.name),
                    error.given > error.expected ? "provided" : "only provided", error.given)});
}

Box explain(const Style&, const TypeSynonymInstance&) {
  return "Type class instances for type synonyms are disallowed.";
}

Box explain(const Style& style, const InvalidInstanceHead& error) {
  return vcat(
      {"Type class instance head is invalid due to use of type", style.block(error.type),
       "All types appearing in instance declarations must be of the form T a_1 .. a_n, where each type a_i is of the "
       "same form, unless the type is fully determined by other type class arguments via functional dependencies."});
}

// The homes are passed on as they are, because adviceOnOrphan itself removes Prim and handles the
// case where none remain.
Box explain(const Style& style, const OrphanInstance& error) {
  return vcat({line("Orphan instance {} found for ", style.code(error.name)), style.block(error.className, error.types),
               adviceOnOrphan(style, error.homes)});
}

}  // namespace orvanta
