// Types and kinds that do not fit.

#include "Language/Orvanta/Errors/RowDifference.h"
#include "Language/Orvanta/Errors/Texts/Explain.h"

namespace orvanta {

// Both types go into one call, because what is shown of each side can depend on how it differs
// from the other. The blocks come back in the order of the arguments, left first.
Box explain(const Style& style, const TypesDoNotUnify& error) {
  auto [left, right] = mismatchBlocks(style, error.left, error.right);
  return vcat({"Could not match type", left, "with type", right});
}

// Kinds are short enough to be set as indented inline code, whereas the type errors around this
// one use blocks.
Box explain(const Style& style, const KindsDoNotUnify& error) {
  return vcat({"Could not match kind", indent(style.code(error.left)), "with kind", indent(style.code(error.right))});
}

Box explain(const Style& style, const ConstrainedTypeUnified& error) {
  return vcat(
      {"Could not match constrained type", style.block(error.constrained), "with type", style.block(error.other)});
}

Box explain(const Style& style, const InfiniteType& error) {
  return vcat({"An infinite type was inferred for an expression: ", style.block(error.type)});
}

Box explain(const Style& style, const InfiniteKind& error) {
  return vcat({"An infinite kind was inferred for a type: ", indent(style.code(error.kind))});
}

// The first line explains the rule with a made-up annotation, `x :: t`. The type and kind that
// broke the rule come only after it, so the `t` there is not a name from the user's program.
Box explain(const Style& style, const ExpectedType& error) {
  return vcat({line("In a type-annotated expression {}, the type {} must have kind {}.", style.code("x :: t"),
                    style.code("t"), style.code("Type")),
               "The error arises from the type", style.block(error.type), "having the kind",
               indent(style.code(error.kind)), "instead."});
}

Box explain(const Style& style, const ExprDoesNotHaveType& error) {
  return vcat({"Expression", style.block(error.expr), "does not have type", style.block(error.type)});
}

Box explain(const Style& style, const PartiallyAppliedSynonym& error) {
  return vcat({line("Type synonym {} is partially applied.", style.code(error.name)),
               "Type synonyms must be applied to all of their type arguments."});
}

// The place of binding is optional and decides the layout. Without it, subject and predicate make
// one sentence; with it, the location is put between them on a line of its own.
Box explain(const Style& style, const EscapedSkolem& error) {
  std::string subject = "The type variable " + style.code(error.name);
  std::string_view predicate = "has escaped its scope, appearing in the type";
  // For a variable `a` this reads "The type variable a has escaped its scope, appearing in the
  // type", followed by the type.
  if (!error.boundAt) return vcat({line("{} {}", subject, predicate), style.block(error.type)});
  // Here the subject line ends in "bound at", the indented span follows, and the predicate then
  // carries on the sentence.
  return vcat(
      {line("{}, bound at", subject), indent(style.describeSpan(*error.boundAt)), predicate, style.block(error.type)});
}

Box explain(const Style& style, const PropertyIsMissing& error) {
  return line("Type of expression lacks required label {}.", style.code(error.label));
}

Box explain(const Style& style, const AdditionalProperty& error) {
  return line("Type of expression contains additional label {}.", style.code(error.label));
}

// The expression is optional, since a row type can also be written where no expression is
// involved. In that case the statement stands alone.
Box explain(const Style& style, const DuplicateLabel& error) {
  Box statement = line("Label {} appears more than once in a row type.", style.code(error.label));
  return error.expr ? vcat({statement, "Relevant expression: ", style.block(*error.expr)}) : statement;
}

}  // namespace orvanta
