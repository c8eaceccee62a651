// Patterns and their coverage.

#include "Language/Orvanta/Errors/Texts/Explain.h"
#include "Language/Orvanta/Pretty/Binders.h"
#include "Language/Orvanta/Pretty/Layouts.h"
#include "Support/Join.h"

namespace orvanta {

Box explain(const Style& style, const ArgListLengthsDiffer& error) {
  return line("Argument list lengths differ in declaration {}", style.code(error.name));
}

// The declaration is optional. With one named f the text ends in "function/binder in declaration
// f"; without one it stops after "binder". The suffix brings its own leading space, so no stray
// blank is left.
Box explain(const Style&, const OverlappingArgNames& error) {
  return line("Overlapping names in function/binder{}",
              error.declaration ? " in declaration " + runIdent(*error.declaration) : "");
}

// The binders are printed as atoms, so that each stays recognisable as one item between the
// commas. The count takes a plural for anything but one: "1 binder", but "0 binders" and "2
// binders".
Box explain(const Style&, const CaseBinderLengthDiffers& error) {
  return vcat(
      {"Binder list length differs in case alternative:", indent(join(error.binders, ", ", prettyPrintBinderAtom)),
       line("Expecting {} binder{}.", error.expected, error.expected == 1 ? "" : "s")});
}

Box explain(const Style& style, const IncorrectConstructorArity& error) {
  std::string constructor = style.code(error.constructor);
  return vcat({line("Data constructor {} was given {} arguments in a case expression, but expected {} arguments.",
                    constructor, error.given, error.expected),
               line("This problem can be fixed by giving {} {} arguments.", constructor, error.expected)});
}

// An operator may stand for a function or a constructor, but only a constructor can be matched on.
// The alias is shown with its qualifier to tell which function is meant.
Box explain(const Style& style, const InvalidOperatorInBinder& error) {
  return vcat({line("Operator {} cannot be used in a pattern as it is an alias for function {}.", style.code(error.op),
                    showQualified(error.alias)),
               "Only aliases for data constructors may be used in patterns."});
}

// Each row is one unreachable case and each of its binders one cell, so binders at the same
// position line up in a column.
Box explain(const Style&, const OverlappingPattern& warning) {
  auto cells = [](List<Binder> row) {
    return row.map([](Binder binder) { return Box(prettyPrintBinderAtom(binder)); });
  };
  // The rows may be only a part of what was found. If `complete` is false, an ellipsis follows the
  // table to say so; otherwise an empty box takes its place.
  return vcat({"A case expression contains unreachable cases:", "", table(warning.rows.map(cells)),
               warning.complete ? Box() : kEllipsis});
}

Box explain(const Style&, const IncompleteExhaustivityCheck&) {
  return vcat({"An exhaustivity check was abandoned due to too many possible cases.",
               "You may want to decompose your data types into smaller types."});
}

}  // namespace orvanta
