/*
 * Turns a pattern into a single line of text by walking its tree. Both public functions enter the
 * same walk and differ in the place they pass: standing alone, or as an argument, where a
 * constructor with arguments needs parentheses. Parts that brackets already delimit start again as
 * standing alone.
 */
#include "Language/Orvanta/Pretty/Binders.h"

#include <array>

#include <fmt/core.h>

#include "Language/Orvanta/Pretty/Literals.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

enum class Place { Alone, Argument };

std::string printField(const std::pair<OVString, Binder>& field) {
  return prettyPrintLabel({field.first}) + ": " + prettyPrintBinder(field.second);
}

std::string printLiteral(LiteralOf<Binder> literal) {
  return literal.match(
      [](const ListLiteral<Binder>& list) { return "[ " + join(list.elements, ", ", prettyPrintBinder) + " ]"; },
      [](const ObjectLiteral<Binder>& object) { return "{ " + join(object.fields, ", ", printField) + " }"; },
      [](const TupleLiteral<Binder>& tuple) {
        return fmt::format("( {}, {} )", prettyPrintBinder(tuple.first), prettyPrintBinder(tuple.second));
      },
      [](const auto& constant) { return prettyPrintConstant(constant); });
}

// The parentheses depend on both the place and the arguments: as an argument, `Just x` becomes
// `(Just x)` while `Nothing` stays bare. The module of the constructor's name is dropped.
std::string printConstructor(const ConstructorBinder& constructor, Place place) {
  std::string text = constructor.name.name.runProperName.str();
  for (Binder argument : constructor.arguments) text += ' ' + prettyPrintBinderAtom(argument);
  return place == Place::Argument && !constructor.arguments.empty() ? '(' + text + ')' : text;
}

// Positions and type annotations leave no text and hand `place` on unchanged; otherwise an
// annotated constructor would lose the parentheses it needs as an argument.
std::string print(Binder binder, Place place) {
  return binder.match<std::string>(
      [](const NullBinder&) { return "_"; }, [](const LiteralBinder& literal) { return printLiteral(literal.literal); },
      [](const VarBinder& variable) { return runIdent(variable.name); },
      [&](const ConstructorBinder& constructor) { return printConstructor(constructor, place); },
      [](const OpBinder& op) { return op.name.name.runOpName.str(); },
      [](const BinaryNoParensBinder& link) {
        // The operands print as arguments, so a constructor with arguments keeps its parentheses
        // beside the operator, as in `(Just x) : rest`.
        return join(std::array{link.left, link.op, link.right}, " ", prettyPrintBinderAtom);
      },
      [](const ParensInBinder& parens) { return '(' + prettyPrintBinder(parens.binder) + ')'; },
      [](const NamedBinder& named) { return runIdent(named.name) + '@' + prettyPrintBinder(named.binder); },
      [&](const PositionedBinder& positioned) { return print(positioned.binder, place); },
      [&](const TypedBinder& typed) { return print(typed.binder, place); });
}

}  // namespace

std::string prettyPrintBinder(Binder binder) { return print(binder, Place::Alone); }

std::string prettyPrintBinderAtom(Binder binder) { return print(binder, Place::Argument); }

}  // namespace orvanta
