// Constraints that cannot be solved.

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Errors/Texts/Explain.h"
#include "Language/Orvanta/Pretty/CustomErrors.h"
#include "Language/Orvanta/Pretty/Layouts.h"
#include "Language/Orvanta/Pretty/Types.h"

namespace orvanta {
namespace {

// Lays the missing cases out as a table with one row per case and one column per binder. When the
// list of cases is not complete, an ellipsis follows the table so that the reader does not take
// the rows shown for the whole set.
Box missingCases(const Style& style, const PartialConstraintData& data) {
  auto cells = [&](List<Symbol> row) { return row.map([&](Symbol binder) { return Box(style.code(binder)); }); };
  return vcat({"A case expression could not be determined to cover all inputs.",
               "The following additional cases are required to cover all inputs:",
               indent(vcat({table(data.missingCases.map(cells)), data.complete ? Box() : kEllipsis})),
               "Alternatively, add a Partial constraint to the type of the enclosing value."});
}

Box discardedResult(const Style& style, Type result) {
  return vcat({"A result of type", style.block(result), "was implicitly discarded in a do notation block.",
               line("You can use {} to explicitly discard the result.", style.code("_ <- ..."))});
}

// Used when no class has a wording of its own. The advice about annotations is added if at least
// one argument contains an unknown type variable; with no arguments at all the plain statement is
// returned.
Box missingInstance(const Style& style, const Qualified<ProperName>& className, List<Type> arguments) {
  Box statement = vcat({"No type class instance was found for", style.block(className, arguments)});
  if (std::ranges::none_of(arguments, &Type::contains<TUnknown>)) return statement;
  return vcat({statement, "The instance head contains unknown type variables. Consider adding a type annotation."});
}

}  // namespace

// Classes with a special meaning are tried first, and whatever does not fit their expected shape
// falls through to the general text. The order matters little between the classes, but the general
// text must stay last.
Box explain(const Style& style, const NoInstanceFound& error) {
  const auto& [ann, className, arguments, data] = error.constraint;
  // The size check guards the index below. A Fail constraint whose argument cannot be rendered as
  // a message is not lost: it goes on to the general text.
  if (className == constants::Fail && arguments.size() == 1) {
    if (std::optional<Box> document = toTypelevelString(arguments[0]))
      return vcat({"A custom type error occurred while solving type class constraints:", indent(*document)});
  }
  // The list of missing cases exists only when the constraint carries data, so a Partial
  // constraint without data gets the general text.
  if (className == constants::Partial && data) return missingCases(style, *data);
  if (className == constants::Discard && arguments.size() == 1) return discardedResult(style, arguments[0]);
  return missingInstance(style, className, arguments);
}

// A message that cannot be rendered as text is printed as the type it is, so the warning still
// shows what was written.
Box explain(const Style& style, const UserDefinedWarning& warning) {
  std::optional<Box> document = toTypelevelString(warning.message);
  return vcat({"A custom warning occurred while solving type class constraints:",
               indent(document ? *document : typeAsBox(style.depth(), warning.message))});
}

// The class and its types form one block, and the names of the competing instances follow, one to
// a line.
Box explain(const Style& style, const OverlappingInstances& error) {
  return vcat({"Overlapping type class instances found for", style.block(error.className, error.types),
               "The following instances were found:",
               indent(lineForEach(error.instances, [](const Qualified<Ident>& name) { return showQualified(name); }))});
}

Box explain(const Style& style, const UnknownClass& error) {
  return vcat({"No type class instance was found for class", style.block(showQualified(error.className)),
               "because the class was not in scope. Perhaps it was not exported."});
}

Box explain(const Style& style, const PossiblyInfiniteInstance& error) {
  return vcat({"Type class instance for", style.block(error.className, error.types), "is possibly infinite."});
}

}  // namespace orvanta
