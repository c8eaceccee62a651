/*
 * Lays out an expression as a box of text rows, down to a given depth. prettyPrintValue is the way
 * in and also a step of the recursion: below depth zero it gives an ellipsis, and otherwise it
 * hands the node to layOut, which picks a layout by the kind of node. Where an expression might
 * need parentheses, the helpers recurse through atom instead. Some callers lower the depth before
 * they call a helper and some helpers lower it themselves, so a change to one side has to look at
 * the other. Patterns, types and labels come from their own printers.
 */
#include "Language/Orvanta/Pretty/Values.h"

#include <fmt/core.h>

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Pretty/Binders.h"
#include "Language/Orvanta/Pretty/Layouts.h"
#include "Language/Orvanta/Pretty/Literals.h"
#include "Language/Orvanta/Pretty/Types.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

Box layOut(int64_t depth, Expr expr);

// An atom is never cut off itself, so names and constants show at any depth.
Box atom(int64_t depth, Expr expr) {
  // Annotations have to go first, since the test below looks at the outermost node: a variable
  // wrapped in a source position would otherwise get parentheses.
  expr = stripAnnotations(expr);
  if (expr.is<Literal, UnaryMinus, BinaryNoParens, Parens, Var, Op, Constructor, AnonymousArgument>())
    return layOut(depth, expr);
  // At depth 0, `f (g x)` prints as `f (...)`: the name escapes the limit, while the argument is
  // cut off inside its parentheses.
  return parenthesise(prettyPrintValue(depth, expr));
}

std::string_view withoutModule(const Qualified<ProperName>& name) { return name.name.runProperName.view(); }

// Literals, operators and records.

Box literalAsBox(int64_t depth, LiteralOf<Expr> literal) {
  // Elements go through the depth check even if they are constants, so at depth 0 the list `[1]`
  // keeps its brackets but shows `...` for the element.
  auto element = [&](Expr expr) { return prettyPrintValue(depth - 1, expr); };
  auto field = [&](const std::pair<OVString, Expr>& labelled) {
    // A field's value lies two levels down, one more than a list element: at depth 1 the record `{
    // a: 1 }` still shows `a: ...`.
    return hcat({prettyPrintLabel({labelled.first}), ": ", prettyPrintValue(depth - 2, labelled.second)});
  };
  return literal.match<Box>(
      [&](const ListLiteral<Expr>& list) { return bracketList('[', ']', list.elements.map(element)); },
      [&](const ObjectLiteral<Expr>& object) { return bracketList('{', '}', object.fields.map(field)); },
      [&](const TupleLiteral<Expr>& tuple) {
        return bracketList('(', ')', {element(tuple.first), element(tuple.second)});
      },
      [](const auto& constant) { return prettyPrintConstant(constant); });
}

Box operatorChain(int64_t depth, const BinaryNoParens& link) {
  // An operator symbol is laid out directly and so escapes the depth limit; at depth 0, `a + b`
  // prints as `... + ...`. Another expression used as an operator goes between backticks and can
  // be cut off.
  Box op = link.op.is<Op>() ? layOut(depth, link.op) : before(hcat({"`", prettyPrintValue(depth, link.op)}), "`");
  return beforeWithSpace(beforeWithSpace(prettyPrintValue(depth, link.left), op), prettyPrintValue(depth, link.right));
}

Box assignment(int64_t depth, Box target, Expr value) { return hcat({target, " = ", prettyPrintValue(depth, value)}); }

Box flatUpdates(int64_t depth, List<std::pair<OVString, Expr>> updates) {
  return bracketList('{', '}', updates.map([&](const auto& update) {
    return assignment(depth, prettyPrintLabel({update.first}), update.second);
  }));
}

// A leaf is written with an equals sign, a branch as its label followed by its own braces. The
// recursion passes the depth on unchanged, so a long path to a value costs no more than a short
// one.
Box nestedUpdates(int64_t depth, PathTree updates) {
  return bracketList('{', '}', updates.map([&](const std::pair<OVString, PathNode>& update) {
    Box label = prettyPrintLabel({update.first});
    return update.second.match(
        [&](const Leaf& leaf) { return assignment(depth, label, leaf.value); },
        [&](const Branch& branch) { return beforeWithSpace(label, nestedUpdates(depth, branch.updates)); });
  }));
}

// Conditionals and case expressions.

Box conditional(int64_t depth, const IfThenElse& node) {
  // All three parts print as atoms, so an application in a branch appears in parentheses.
  return vcat({hcat({"if ", atom(depth, node.condition)}), hcat({"  then ", atom(depth, node.whenTrue)}),  //
               hcat({"  else ", atom(depth, node.whenFalse)})});
}

Box drawnFrom(int64_t depth, Binder binder, Expr source) {
  return hcat({prettyPrintBinder(binder), " <- ", prettyPrintValue(depth, source)});
}

// The texts here begin with a space because the caller puts the result directly after the
// patterns.
Box guardedResult(int64_t depth, const GuardedExpr& result) {
  Box outcome = hcat({" -> ", prettyPrintValue(depth, result.expr)});
  // Without this return, the access to the last row below would fail on an empty list.
  if (result.guards.empty()) return outcome;
  std::vector<Box> rows;
  for (const Guard& guard : result.guards) {
    Box test = guard.match([&](const ConditionGuard& plain) { return prettyPrintValue(depth, plain.condition); },
                           [&](const PatternGuard& pattern) { return drawnFrom(depth, pattern.binder, pattern.expr); });
    // The first guard opens with a bar and the later ones with a comma, because they are
    // conditions of the same result and must all hold.
    rows.push_back(hcat({rows.empty() ? " | " : " , ", test}));
  }
  // The arrow and the result belong to the last guard, so they join its row, or go below it if
  // that guard takes several.
  rows.back() = before(rows.back(), outcome);
  return vcat(rows);
}

Box caseAlternative(int64_t depth, const CaseAlternative& alternative) {
  if (depth < 0) return kEllipsis;
  // The results of one alternative are stacked to the right of its patterns, one level further
  // down than the alternative itself.
  Box results = vcat(alternative.caseAlternativeResult.map(
      [&](const GuardedExpr& result) { return guardedResult(depth - 1, result); }));
  return hcat({join(alternative.caseAlternativeBinders, " ", prettyPrintBinderAtom), results});
}

Box caseExpression(int64_t depth, const Case& node) {
  Box head = "of";
  // The head grows from its end, so the loop runs backwards: for the scrutinees `a` and `b` it is
  // first `of`, then `b of`, then `a b of`. A scrutinee of several rows pushes what follows it
  // onto a new row.
  for (auto scrutinee = node.scrutinees.rbegin(); scrutinee != node.scrutinees.rend(); ++scrutinee)
    head = beforeWithSpace(atom(depth, *scrutinee), head);
  Box alternatives = vcat(node.alternatives.map([&](const auto& each) { return caseAlternative(depth, each); }));
  return vcat({hcat({"case ", head}), moveRight(2, alternatives)});
}

// Declarations and blocks.

Box definition(int64_t depth, Ident name, Expr value) {
  // The name shows from depth 0 on, but the value needs one level more: at depth 0 the result is
  // `x = ...`.
  return depth < 0 ? kEllipsis : assignment(depth - 1, runIdent(name), value);
}

// Parameters, guards and patterns have no layout here: a declaration that still has them is left out.
Box localDeclaration(int64_t depth, Declaration declaration) {
  if (depth < 0) return kEllipsis;
  return declaration.match<Box>(
      [&](const TypeDeclaration& signature) {
        return hcat({runIdent(signature.tydeclIdent), " :: ", typeAsBox(depth, signature.tydeclType)});
      },
      [&](const ValueDeclaration& value) {
        // A value without a single unguarded body gives nothing here and becomes an ellipsis, as
        // does one with parameters.
        std::optional<Expr> body = asUnguarded(value.valdeclExpression);
        return body && value.valdeclBinders.empty() ? definition(depth, value.valdeclIdent, *body) : kEllipsis;
      },
      [&](const BindingGroupDeclaration& group) {
        // The group costs a level of its own, so its members are cut off one level sooner than a
        // definition outside a group: at depth 0 each is an ellipsis.
        return vsep(
            group.bindings.map([&](const Binding& member) { return definition(depth - 1, member.name, member.expr); }));
      },
      [](const auto&) { return kEllipsis; });
}

Box localDeclarations(int64_t depth, List<Declaration> declarations) {
  return moveRight(2, vcat(declarations.map([&](Declaration each) { return localDeclaration(depth, each); })));
}

Box letBlock(int64_t depth, const Let& let) {
  Box declarations = localDeclarations(depth, let.declarations);
  Box body = prettyPrintValue(depth, let.body);
  // Both forms have the same parts in a different order: declarations from a `where` follow the
  // body, those of a `let` come before it.
  if (let.provenance == WhereProvenance::FromWhere) return vcat({body, "  where", declarations});
  return vcat({"let", declarations, hcat({"in ", body})});
}

Box statement(int64_t depth, DoNotationElement element) {
  if (depth < 0) return kEllipsis;
  return element.match(
      [&](const DoNotationValue& value) { return prettyPrintValue(depth, value.expr); },
      [&](const DoNotationBind& bound) { return drawnFrom(depth, bound.binder, bound.expr); },
      [&](const DoNotationLet& let) { return vcat({"let", localDeclarations(depth - 1, let.declarations)}); },
      [&](const PositionedDoNotationElement& positioned) { return statement(depth, positioned.statement); });
}

Box statementBlock(int64_t depth, std::optional<ModuleName> qualifier, std::string_view keyword,
                   List<DoNotationElement> statements) {
  // The qualifier belongs to the keyword, as in `M.do`, and the statements are stacked to the
  // right of it.
  return hsep({showQualified(qualifier, keyword),
               vcat(statements.map([&](DoNotationElement each) { return statement(depth, each); }))});
}

// Dictionaries.

Box dictionaryOf(const Qualified<ProperName>& className) { return hsep({"#dict", withoutModule(className)}); }

Box dictionaryPlaceholder(int64_t depth, const Constraint& constraint) {
  Box box = dictionaryOf(constraint.constraintClass);
  // Arguments are added one by one as atoms: a constraint `Show` on `Maybe a` gives `#dict Show
  // (Maybe a)`. One that follows a box of several rows goes below it.
  for (Type argument : constraint.constraintArgs) box = beforeWithSpace(box, typeAtomAsBox(depth, argument));
  return box;
}

// Wrappers, parentheses and signs cost no depth; the parts of all else are one level down.
Box layOut(int64_t depth, Expr expr) {
  // The choice between `depth` and `below` in each case decides whether a node uses up a level.
  // Application is curried and its function prints as an atom, so `f x y` appears as `(f x) y` and
  // each further argument costs a level.
  int64_t below = depth - 1;
  return expr.match<Box>(
      [&](const Literal& node) { return literalAsBox(depth, node.literal); },
      [&](const UnaryMinus& node) { return hcat({"(-", prettyPrintValue(depth, node.operand), ")"}); },
      [&](const BinaryNoParens& node) { return operatorChain(below, node); },
      [&](const Parens& node) { return parenthesise(prettyPrintValue(depth, node.expr)); },
      [&](const Accessor& node) { return before(atom(below, node.record), '.' + prettyPrintLabel({node.label})); },
      [&](const ObjectUpdate& node) {
        // The record is an atom so that the braces clearly apply to all of it, not just to the
        // last argument of an application.
        return beforeWithSpace(atom(below, node.record), flatUpdates(below, node.updates));
      },
      [&](const ObjectUpdateNested& node) {
        return beforeWithSpace(atom(below, node.record), nestedUpdates(below, node.updates));
      },
      [&](const Abs& node) {
        // The body goes on a new row even when it is short, so nested lambdas take one row for
        // each parameter, each moved further right.
        return vcat({fmt::format("\\{} -> ", prettyPrintBinder(node.parameter)),
                     moveRight(2, prettyPrintValue(below, node.body))});
      },
      [&](const App& node) { return beforeWithSpace(atom(below, node.function), atom(below, node.argument)); },
      [&](const Unused& node) { return prettyPrintValue(depth, node.expr); },
      [](const Var& node) { return runIdent(node.name.name); },
      [](const Op& node) { return node.name.name.runOpName.view(); },
      [&](const IfThenElse& node) { return conditional(below, node); },
      [](const Constructor& node) { return withoutModule(node.name); },
      [&](const Case& node) { return caseExpression(below, node); },
      [&](const TypedValue& node) { return prettyPrintValue(depth, node.expr); },
      [&](const Let& node) { return letBlock(below, node); },
      [&](const Do& node) { return statementBlock(below, node.qualifier, "do", node.statements); },
      [&](const Ado& node) {
        // The result of the block stands on a row of its own below the statements and is at the
        // same depth as they are.
        return vcat({statementBlock(below, node.qualifier, "ado", node.statements),
                     hcat({"in ", prettyPrintValue(below, node.result)})});
      },
      [&](const TypeClassDictionaryConstructorApp& node) {
        return hsep({withoutModule(node.className), atom(below, node.members)});
      },
      [&](const TypeClassDictionary& node) { return dictionaryPlaceholder(depth, node.constraint); },
      [](const TypeClassDictionaryAccessor& node) {
        return fmt::format("#dict-accessor {}.{}>", withoutModule(node.className), runIdent(node.member));
      },
      [](const DeferredDictionary& node) { return dictionaryOf(node.className); },
      [](const AnonymousArgument&) { return "_"; },  //
      [](const Hole& node) { return '?' + node.name.str(); },
      [&](const PositionedValue& node) { return prettyPrintValue(depth, node.expr); });
}

}  // namespace

// The check comes before the kind of node is known, so a mere name is cut off here too; callers
// that want names to survive use atom.
Box prettyPrintValue(int64_t depth, Expr expr) { return depth < 0 ? kEllipsis : layOut(depth, expr); }

}  // namespace orvanta
