/*
 * Lays out types as boxes of text, with a depth limit and with parentheses where the place demands
 * them. The public functions build a TypePrinter from the options and call its print, which cuts
 * off what is too deep, lays out the rest and then compares the type's precedence with that of its
 * place. The layout methods call print again for parts that keep the options, and typeAsBox or
 * typeAtomAsBox for parts that start afresh with the default ones. Choosing between the two
 * therefore decides how far an option reaches.
 */
#include "Language/Orvanta/Pretty/Types.h"

#include <algorithm>

#include <fmt/core.h>

#include "Language/Orvanta/Pretty/Kinds.h"
#include "Language/Orvanta/Pretty/Layouts.h"
#include "Language/Orvanta/Pretty/Literals.h"
#include "Language/Orvanta/Prim.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

// From the tightest binding to the loosest. A type that is looser than its place allows goes in parentheses.
enum class Precedence { Atom, Application, Function, Constraint, Quantifier, Kinded, Parens };

struct Spellings {
  std::string_view arrow;
  std::string_view doubleArrow;
  std::string_view forall;
  std::string_view doubleColon;
};

constexpr Spellings kAscii{"->", "=>", "forall", "::"};
constexpr Spellings kUnicode{"→", "⇒", "∀", "∷"};

// A leaf still shows below depth zero; the limit replaces only types that have parts.
bool isCutOff(int64_t depth, Type type) { return depth < 0 && !isLeaf(type); }

// The function type is curried: `a -> b` is the arrow applied to `a`, and the result applied to
// `b`. This returns `a`; the caller finds `b` as the argument of `app`.
std::optional<Type> argumentOfArrow(const TypeApp& app) {
  const auto* partial = app.function.as<TypeApp>();
  return partial != nullptr && partial->function == tyFunction ? std::optional(partial->argument) : std::nullopt;
}

// A record whose row is just a variable or empty does not count, and prints as an ordinary
// application.
bool isRecordWithFields(const TypeApp& app) { return app.argument.is<RCons>() && app.function == tyRecord; }

Precedence precedenceOf(Type type) {
  return type.match(
      [](const TypeApp& app) {
        // An arrow is an application too, so it has to be recognised before the general case. A
        // record with fields is an atom because its braces already delimit it.
        if (argumentOfArrow(app)) return Precedence::Function;
        return isRecordWithFields(app) ? Precedence::Atom : Precedence::Application;
      },
      [](const ConstrainedType&) { return Precedence::Constraint; },
      [](const ForAll&) { return Precedence::Quantifier; }, [](const KindedType&) { return Precedence::Kinded; },
      [](const ParensInType&) { return Precedence::Parens; }, [](const auto&) { return Precedence::Atom; });
}

// Both boxes share a row only if each fits on one; otherwise the second goes below, moved right by
// the given amount.
Box besideOrBelow(Box first, Box second, int64_t indentationBelow = 2) {
  if (first.rows() > 1 || second.rows() > 1) return vcat({first, moveRight(indentationBelow, second)});
  return hsep({first, second});
}

class TypePrinter {
 public:
  explicit TypePrinter(TypeRenderOptions options) : options_(options), spell_(options.unicode ? kUnicode : kAscii) {}

  Box print(int64_t depth, Type type, Precedence place = Precedence::Parens) const {
    // The cut comes before the parentheses, so an ellipsis never gets any.
    if (isCutOff(depth, type)) return kEllipsis;
    Box box = layOut(depth, type);
    // In `Maybe (a -> b)` the argument's place allows an atom and a function is looser, hence the
    // parentheses. In `Maybe a -> b` the left side allows an application, so none are added.
    return precedenceOf(type) > place ? parenthesise(box) : box;
  }

 private:
  Box layOut(int64_t depth, Type type) const {
    bool suggesting = options_.suggesting;
    return type.match<Box>(
        [&](const TUnknown& unknown) { return suggesting ? "_" : displayName(unknown); },
        [](const TypeVar& variable) { return variable.name.view(); },
        [](const TypeLevelString& literal) { return prettyPrintString(literal.string); },
        [](const TypeWildcard& wildcard) { return wildcard.name ? '?' + wildcard.name->str() : "_"; },
        [](const TypeConstructor& constructor) { return constructor.name.name.runProperName.view(); },
        [](const TypeOp& op) { return showQualified(op.name.module, op.name.name.runOpName.view()); },
        [&](const TypeApp& app) { return application(depth, app); },
        [&](const ForAll& outermost) { return quantified(depth, outermost); },
        [&](const ConstrainedType& constrained) { return underConstraint(depth, constrained); },
        [&](const Skolem& skolem) { return suggesting ? skolem.name.str() : displayName(skolem); },
        [&](const REmpty&) { return options_.rowAsDiff ? "( ... )" : "()"; },
        [&](const RCons&) { return row(depth, '(', ')', type); },
        [&](const KindedType& kinded) {
          // The annotated type may itself be an application, a function or a quantified type
          // without parentheses, since all of these bind more tightly than the annotation.
          return besideOrBelow(print(depth - 1, kinded.type, Precedence::Kinded), kindAnnotation(kinded.kind));
        },
        [&](const BinaryNoParensType& link) {
          return hsep(
              {typeAsBox(depth - 1, link.left), typeAsBox(depth - 1, link.op), typeAsBox(depth - 1, link.right)});
        },
        [&](const ParensInType& parens) { return print(depth - 1, parens.type); });
  }

  Box application(int64_t depth, const TypeApp& app) const {
    if (std::optional<Type> argument = argumentOfArrow(app)) {
      // The left side allows less than the right, which makes arrows group to the right: `(a -> b)
      // -> c` keeps its parentheses and `a -> b -> c` needs none. With no indentation, an arrow
      // that moves to a new row lines up with the argument above it.
      return besideOrBelow(print(depth - 1, *argument, Precedence::Application),
                           hsep({spell_.arrow, print(depth - 1, app.argument, Precedence::Function)}), 0);
    }
    if (isRecordWithFields(app)) return row(depth, '{', '}', app.argument);
    // A whole spine costs one level.
    Box function = print(app.function.is<TypeApp>() ? depth : depth - 1, app.function, Precedence::Application);
    // At depth 0, `Either (Maybe a) b` prints as `Either ... b`: the inner application stays at
    // depth 0, but its argument is one level down and is no leaf.
    return besideOrBelow(function, print(depth - 1, app.argument, Precedence::Atom));
  }

  std::string kindAnnotation(Kind kind) const {
    return fmt::format("{} {}", spell_.doubleColon, prettyPrintKind(kind));
  }

  std::string boundVariable(const ForAll& quantifier) const {
    if (!quantifier.kind) return quantifier.name.str();
    return fmt::format("({} {})", quantifier.name.view(), kindAnnotation(*quantifier.kind));
  }

  // The parser makes the last variable of `forall a b.` the outermost, so the innermost is printed first.
  Box quantified(int64_t depth, const ForAll& outermost) const {
    // A run of nested quantifiers is gathered into one `forall`, and the run as a whole costs one
    // level of depth.
    std::vector<const ForAll*> quantifiers{&outermost};
    while (const auto* inner = quantifiers.back()->body.as<ForAll>()) quantifiers.push_back(inner);
    // The body has to be taken before the reversal, for the last element is the innermost
    // quantifier only until then.
    Box body = print(depth - 1, quantifiers.back()->body, Precedence::Quantifier);
    std::ranges::reverse(quantifiers);
    std::string variables =
        join(quantifiers, " ", [&](const ForAll* quantifier) { return boundVariable(*quantifier); });
    return besideOrBelow(fmt::format("{} {}.", spell_.forall, variables), body);
  }

  Box underConstraint(int64_t depth, const ConstrainedType& constrained) const {
    Box constraint = constrained.constraint.constraintClass.name.runProperName.view();
    for (Type argument : constrained.constraint.constraintArgs)
      constraint = besideOrBelow(constraint, typeAtomAsBox(depth - 1, argument));
    // The shift by one column is the space before the double arrow when both share a row, and the
    // indentation when they do not. The body keeps the same depth, so a chain of constraints uses
    // none up.
    return before(constraint,
                  moveRight(1, hsep({spell_.doubleArrow, print(depth, constrained.body, Precedence::Constraint)})));
  }

  Box row(int64_t depth, char open, char close, Type type) const {
    // The fields come apart from the tail, which is whatever ends the row. A closed row ends in
    // the empty row and shows no bar; `( a :: Int | r )` takes three rows: `( a :: Int`, `| r` and
    // `)`.
    auto [items, tail] = rowToSortedList(type);
    std::vector<Box> fields;
    for (const RowListItem& item : items)
      fields.push_back(
          hsep({prettyPrintLabel(item.rowListLabel), spell_.doubleColon, typeAsBox(depth - 1, item.rowListEntryType)}));
    // The line for omitted entries stands after the fields and before the tail.
    Box omitted = options_.rowAsDiff ? kEllipsis : Box();
    Box rest = tail.is<REmpty>() ? Box() : hcat({"| ", typeAsBox(depth - 1, tail)});
    return bracketList(open, close, fields, vcat({omitted, rest}));
  }

  TypeRenderOptions options_;
  Spellings spell_;
};

}  // namespace

// Unknown 3 is shown as `t3`, and a rigid variable `a` with number 5 as `a5`.
std::string displayName(const TUnknown& unknown) { return 't' + std::to_string(unknown.number); }
std::string displayName(const Skolem& skolem) { return skolem.name.str() + std::to_string(skolem.number); }

Box typeAsBox(int64_t depth, Type type, TypeRenderOptions options) { return TypePrinter(options).print(depth, type); }

Box typeAtomAsBox(int64_t depth, Type type) {
  return TypePrinter(TypeRenderOptions()).print(depth, type, Precedence::Atom);
}

std::string prettyPrintSuggestedType(Type type) {
  return typeAsBox(kUnlimitedDepth, type, {.suggesting = true}).render();
}

}  // namespace orvanta
