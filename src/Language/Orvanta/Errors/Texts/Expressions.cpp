// Do blocks, operators, literals and the VM's limits.

#include "Language/Orvanta/Errors/Texts/Explain.h"

namespace orvanta {
namespace {

// Shared by the two operator texts below, as parentheses settle both kinds of conflict.
constexpr std::string_view kUseParentheses = "Use parentheses to resolve this ambiguity.";

}  // namespace

Box explain(const Style&, const InvalidDoBind&) {
  return "The last statement in a 'do' block must be an expression, but this block ends with a binder.";
}

Box explain(const Style&, const InvalidDoLet&) {
  return "The last statement in a 'do' block must be an expression, but this block ends with a let binding.";
}

// Do notation relies on this name itself, so binding it inside the block would clash with that
// use.
Box explain(const Style& style, const CannotUseBindWithDo& error) {
  return line("The name {} cannot be brought into scope in a do notation block, since do notation uses the same name.",
              style.code(error.name));
}

Box explain(const Style&, const IncorrectAnonymousArgument&) {
  return "An anonymous function argument appears in an invalid context.";
}

// Lists the operators one to a line, each with its associativity, because the precedence is the
// same for all of them and the associativity is what the reader has to compare.
Box explain(const Style& style, const MixedAssociativityError& error) {
  auto show = [&](const std::pair<Qualified<OpName>, Associativity>& op) {
    return line("{} is {}", style.code(op.first), style.code(showAssoc(op.second)));
  };
  return vcat({"Cannot parse an expression that uses operators of the same precedence but mixed associativity:",
               indent(lineForEach(error.operators, show)), kUseParentheses});
}

// A list that holds just == is worded as repeated use of ==, as in a == b == c. Longer lists name
// the different operators that meet at one precedence.
Box explain(const Style& style, const NonAssociativeError& error) {
  if (error.operators.size() == 1) {
    return vcat({line("Cannot parse an expression that uses multiple instances of the non-associative operator {}.",
                      style.code(error.operators[0])),
                 kUseParentheses});
  }
  return vcat({"Cannot parse an expression that uses multiple non-associative operators of the same precedence:",
               style.listing(error.operators), kUseParentheses});
}

// Both bounds are legal values themselves, as the text says, so the error must carry the lowest
// and highest accepted numbers and not the first ones beyond them.
Box explain(const Style& style, const IntOutOfRange& error) {
  return vcat({line("Integer value {} is out of range for the {} backend.", style.code(error.value.toString()),
                    error.backend.view()),
               line("Acceptable values fall within the range {} to {} (inclusive).",
                    style.code(error.lowest.toString()), style.code(error.highest.toString()))});
}

Box explain(const Style&, const TooManyParameters& error) {
  // Captured values take up parameters too, so a function may pass the limit with fewer written in
  // its source. With a count of 260 and 10 captured, the text says 260 parameters, 10 of them for
  // values from around it; with none captured that clause is left out.
  if (error.captured > 0) {
    return line(
        "A function of {} parameters, {} of them for values that it uses from around it, cannot run on the "
        "Erlang VM, which allows at most 255.",
        error.count, error.captured);
  }
  return line("A function of {} parameters cannot run on the Erlang VM, which allows at most 255.", error.count);
}

}  // namespace orvanta
