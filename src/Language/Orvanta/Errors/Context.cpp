/*
 * Trims the context hints of a diagnostic and lays them out around its text. Hints are stored
 * outermost first, and both entry points walk them from the inside out, since the nearest context
 * decides what is kept and what stands closest to the text. pruneHints gives back a shorter list
 * in the stored order, so its result can go straight to withHints. withHints turns one hint at a
 * time into a box with describeHint and stacks it above or below what it has so far. Both treat
 * module and position apart from the other hints.
 */
#include "Language/Orvanta/Errors/Context.h"

#include <algorithm>

#include "Language/Orvanta/Errors/RowDifference.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

enum class HintGroup { Expression, Check, Solving, Position };

// Hints of one group say much the same at different depths, so pruning keeps one for each group. A
// hint without a group, such as ErrorInModule or ErrorInValueDeclaration, is never dropped for
// being alike, however many there are.
std::optional<HintGroup> groupOf(ErrorMessageHint hint) {
  if (hint.is<ErrorInExpression, ErrorCheckingType, ErrorInferringType>()) return HintGroup::Expression;
  if (hint.is<ErrorUnifyingTypes, ErrorInSubsumption, ErrorCheckingKind, ErrorInApplication>()) return HintGroup::Check;
  if (hint.is<ErrorSolvingConstraint>()) return HintGroup::Solving;
  if (hint.is<PositionedError>()) return HintGroup::Position;
  return std::nullopt;
}

bool isLocation(ErrorMessageHint hint) { return hint.is<ErrorInModule, PositionedError>(); }

// Each pair is a hint whose line would state again what the body states. The kinds alone are
// compared, not the types or expressions inside.
bool repeats(ErrorMessageHint hint, ErrorMessageBody body) {
  return (hint.is<ErrorCheckingType>() && body.is<ExprDoesNotHaveType>()) ||
         (hint.is<ErrorUnifyingTypes>() && body.is<TypesDoNotUnify>()) ||
         (hint.is<ErrorSolvingConstraint>() && body.is<NoInstanceFound>());
}

std::vector<ErrorMessageHint> innermostFirst(Hints hints) {
  std::vector<ErrorMessageHint> reversed(hints.begin(), hints.end());
  std::ranges::reverse(reversed);
  return reversed;
}

Box unifying(const Style& style, Type left, Type right) {
  // Two rows go through mismatchBlocks, which can leave out the entries they share; any other pair
  // stays on the line with the words, cut only by the depth of the style.
  auto [leftBox, rightBox] = left.is<RCons>() && right.is<RCons>()
                                 ? mismatchBlocks(style, left, right)
                                 : std::pair(style.codeBox(left), style.codeBox(right));
  return vcat({hsep({"while trying to match type", leftBox}), hsep({"  with type", rightBox})});
}

Box describeHint(const Style& style, ErrorMessageHint context) {
  auto quoting = [&](std::string_view words, auto fragment) { return hsep({words, style.codeBox(fragment)}); };
  return context.match<Box>(
      [&](const ErrorUnifyingTypes& hint) { return unifying(style, hint.left, hint.right); },
      [&](const ErrorInExpression& hint) { return quoting("in the expression", style.codeBox(hint.expr)); },
      [&](const ErrorInModule& hint) { return "in module " + style.code(hint.module); },
      [&](const ErrorInInstance& hint) {
        return vcat({"in type class instance", style.block(hint.className, hint.types)});
      },
      [&](const ErrorInSubsumption& hint) {
        return vcat({quoting("while checking that type", hint.general),
                     quoting("  is at least as general as type", hint.specific)});
      },
      [&](const ErrorCheckingAccessor& hint) {
        // The hint holds the record and the label apart, so the accessor is built again here to be
        // printed as one expression.
        return quoting("while checking type of property accessor", Expr(Accessor{hint.label, hint.record}));
      },
      [&](const ErrorCheckingType& hint) {
        return vcat({quoting("while checking that expression", hint.expr), quoting("  has type", hint.type)});
      },
      [&](const ErrorCheckingKind& hint) { return quoting("while checking the kind of", hint.type); },
      [](const ErrorCheckingGuard&) { return "while checking the type of a guard clause"; },
      [&](const ErrorInferringType& hint) { return quoting("while inferring the type of", hint.expr); },
      [&](const ErrorInApplication& hint) {
        return vcat({quoting("while applying a function", hint.function), quoting("  of type", hint.functionType),
                     quoting("  to argument", hint.argument)});
      },
      [&](const ErrorInDataConstructor& hint) { return "in data constructor " + style.code(hint.name); },
      [&](const ErrorInTypeConstructor& hint) { return "in type constructor " + style.code(hint.name); },
      [](const ErrorInBindingGroup& hint) { return "in binding group " + join(hint.names, ", ", runIdent); },
      [](const ErrorInDataBindingGroup& hint) {
        return "in data binding group " +
               join(hint.names, ", ", [](ProperName name) { return name.runProperName.view(); });
      },
      [&](const ErrorInTypeSynonym& hint) { return "in type synonym " + style.code(hint.name); },
      [&](const ErrorInValueDeclaration& hint) { return "in value declaration " + style.code(hint.name); },
      [&](const ErrorInTypeDeclaration& hint) { return "in type declaration for " + style.code(hint.name); },
      [&](const ErrorInTypeClassDeclaration& hint) { return "in type class declaration for " + style.code(hint.name); },
      [&](const ErrorInForeignImport& hint) { return "in foreign import " + style.code(hint.name); },
      [&](const ErrorSolvingConstraint& hint) {
        return vcat({"while solving type class constraint",
                     style.block(hint.constraint.constraintClass, hint.constraint.constraintArgs)});
      },
      [&](const PositionedError& hint) {
        // Every pass gives at least one span; a hint without any is shown as the null span.
        return "at " + style.describeSpan(hint.spans.empty() ? NullSourceSpan : hint.spans.front());
      });
}

}  // namespace

ErrorMessage pruneHints(const ErrorMessage& message) {
  std::vector<ErrorMessageHint> hints = innermostFirst(message.hints);
  // Locations are passed over, as they tell where and not what. With the hints PositionedError,
  // ErrorCheckingType, ErrorInModule, innermost first, and the body ExprDoesNotHaveType, the
  // second is erased. Just this nearest hint is tested; one further out that repeats the body
  // stays unless its group is already taken.
  auto closest = std::ranges::find_if_not(hints, isLocation);
  if (closest != hints.end() && repeats(*closest, message.body)) hints.erase(closest);

  Hints kept;
  std::vector<HintGroup> seen;
  // A hint erased above has not claimed its group, so the next one out of that group can still be
  // shown. Prepending while going outwards puts the outermost first again.
  for (ErrorMessageHint hint : hints) {
    if (std::optional<HintGroup> group = groupOf(hint)) {
      if (std::ranges::find(seen, *group) != seen.end()) continue;
      seen.push_back(*group);
    }
    kept = kept.prepend(hint);
  }
  return {kept, message.body};
}

Box withHints(const Style& style, Hints hints, Box text) {
  for (ErrorMessageHint hint : innermostFirst(hints)) {
    Box lines = describeHint(style, hint);
    // Stacking from the inside out puts the outermost location at the top and the outermost other
    // hint at the bottom. For module, position, value declaration and type check, outermost first,
    // the rows read module, position, text, type check, value declaration.
    text = isLocation(hint) ? vcat({lines, text}) : vcat({text, lines});
  }
  return text;
}

}  // namespace orvanta
