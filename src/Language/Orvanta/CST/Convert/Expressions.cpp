/*
 * Rewrites parsed patterns, expressions and local bindings as surface syntax by walking each
 * node's variant and converting its parts first or in passing. An expression passes through
 * convertExpr, which adds the position, and convertExprForm, which builds the bare node;
 * convertBinder does both jobs for patterns. Statements, right-hand sides and bindings call back
 * into these two, and into convertType for annotations. A tuple of the wrong size is recorded in
 * errors_ and conversion goes on, so a returned tree does not by itself mean that the input was
 * accepted.
 */
#include "Language/Orvanta/CST/Convert.h"

namespace orvanta::cst {
namespace {

// Converted only selects the literal type. A constant has no nested patterns or expressions, so
// its value is carried over as it is.
template <class Converted>
LiteralOf<Converted> convertConstant(Constant constant) {
  return constant.match<LiteralOf<Converted>>([](const auto& literal) { return literal; });
}

template <class Element, class Convert>
auto convertRecord(const RecordOf<Element>& record, Convert convert) {
  // A pun needs no case of its own: its value already holds the variable that the label spells, so
  // the colon is not looked at.
  auto convertField = [&](const RecordLabeled<Element>& field) { return std::pair(field.label, convert(field.value)); };
  return ObjectLiteral<std::invoke_result_t<Convert, Element>>{record.fields.map(convertField)};
}

}  // namespace

// The return type is deduced, so this definition has to stay above convertBinder and
// convertExprForm, which call it.
template <class Element, class Convert>
auto Converter::convertTuple(const TupleOf<Element>& tuple, TokenBounds bounds, Convert convert) {
  using Converted = std::invoke_result_t<Convert, Element>;
  // The components are converted before they are counted, so an error inside one is recorded ahead
  // of the error about the tuple itself.
  List<Converted> components = tuple.components.map(convert);
  // Both returns name LiteralOf<Converted>, because a deduced return type must be the same in
  // each.
  if (components.size() == 2) return LiteralOf<Converted>(TupleLiteral<Converted>{components[0], components[1]});
  // For `(a, b, c)` the error covers the whole tuple, and a list literal of the three converted
  // parts takes its place. This lets the conversion carry on and find further errors. An empty
  // tuple takes the same path.
  errors_.push_back(errorAt(bounds, ParserErrorType::ErrCustomMessage, "A tuple must have exactly two components"_sym));
  return LiteralOf<Converted>(ListLiteral<Converted>{components});
}

// The wrapper made at the end is the only position that a wildcard, a typed pattern or a pair of
// parentheses gets, since their own nodes hold no span.
surface::Binder Converter::convertBinder(const Binder& binder) {
  // The sign of a number is outside its span.
  SourceAnn ann = binder.value.is<BinderConstant>() ? annOf(binder.bounds.lastToken) : annOf(binder.bounds);
  // Both forms begin with a nested pattern. In `x :: T` that is `x`, which is converted with its
  // own annotation and carries the comments, so the outer node must not repeat them.
  if (binder.value.is<BinderTyped, BinderOp>()) ann.comments = {};
  SourceSpan span = ann.span;
  auto convert = [&](const Binder& part) { return convertBinder(part); };
  auto converted = binder.value.match<surface::Binder>(
      [&](const BinderWildcard&) { return NullBinder{}; },
      [&](const BinderVar& variable) { return VarBinder{span, variable.name}; },
      [&](const BinderNamed& named) { return NamedBinder{span, named.name, convert(named.binder)}; },
      [&](const BinderConstructor& constructor) {
        return ConstructorBinder{span, constructor.name, convertBinders(constructor.arguments)};
      },
      [&](const BinderConstant& literal) {
        return LiteralBinder{span, convertConstant<surface::Binder>(literal.constant)};
      },
      [&](const BinderArray& list) {
        return LiteralBinder{span, ListLiteral<surface::Binder>{convertBinders(list.elements)}};
      },
      [&](const BinderTuple& tuple) { return LiteralBinder{span, convertTuple(tuple, binder.bounds, convert)}; },
      [&](const BinderRecord& record) { return LiteralBinder{span, convertRecord(record, convert)}; },
      [&](const BinderParens& parens) { return ParensInBinder{convert(parens.binder)}; },
      [&](const BinderTyped& typed) { return TypedBinder{convertType(typed.type), convert(typed.binder)}; },
      [&](const BinderOp& chain) {
        // The callback joins two converted operands around one operator and consults no fixity.
        // Parentheses written in the source become ParensInBinder, which keeps them distinct from
        // this grouping.
        return convertOperatorChain(chain, convert, [&](const auto& op, surface::Binder left, surface::Binder right) {
          return surface::Binder(BinaryNoParensBinder{OpBinder{spanOf(op.bounds), op.value}, left, right});
        });
      });
  return PositionedBinder{span, ann.comments, converted};
}

List<surface::Binder> Converter::convertBinders(List<Binder> binders) {
  return binders.map([&](const Binder& binder) { return convertBinder(binder); });
}

surface::Expr Converter::convertExpr(const Expr& expr) {
  SourceAnn ann = annOf(expr.bounds);
  // These forms start with an operand, which carries the comments at that place. In `f x` they go
  // to `f`, not to the application as well.
  if (expr.value.is<ExprTyped, ExprInfix, ExprOp, ExprApp>()) ann.comments = {};
  return PositionedValue{ann.span, ann.comments, convertExprForm(expr, ann.span)};
}

// Builds the node without its wrapper. The parts go through convertExpr and so have positions of
// their own, while span is the one that the caller also puts on the wrapper.
surface::Expr Converter::convertExprForm(const Expr& expr, SourceSpan span) {
  auto convert = [&](const Expr& part) { return convertExpr(part); };
  return expr.value.match<surface::Expr>(
      [&](const ExprHole& hole) { return Hole{hole.name}; },
      [&](const ExprIdent& variable) { return Var{span, variable.name}; },
      [&](const ExprSection&) { return AnonymousArgument{}; },
      [&](const ExprConstructor& constructor) { return Constructor{span, constructor.name}; },
      [&](const ExprOpName& op) { return Op{span, op.name}; },
      [&](const ExprConstant& literal) { return Literal{span, convertConstant<surface::Expr>(literal.constant)}; },
      [&](const ExprArray& list) { return Literal{span, ListLiteral<surface::Expr>{list.elements.map(convert)}}; },
      [&](const ExprTuple& tuple) { return Literal{span, convertTuple(tuple, expr.bounds, convert)}; },
      [&](const ExprRecord& record) { return Literal{span, convertRecord(record, convert)}; },
      [&](const ExprParens& parens) { return Parens{convert(parens.expr)}; },
      [&](const ExprTyped& typed) { return TypedValue{true, convert(typed.expr), convertType(typed.type)}; },
      [&](const ExprInfix& infix) {
        // The function comes first in the node, though it stands between its operands in the
        // source: a `f` b gives f, a, b.
        return BinaryNoParens{convert(infix.function), convert(infix.left), convert(infix.right)};
      },
      [&](const ExprOp& chain) {
        return convertOperatorChain(chain, convert, [&](const auto& op, surface::Expr left, surface::Expr right) {
          return surface::Expr(BinaryNoParens{Op{spanOf(op.bounds), op.value}, left, right});
        });
      },
      [&](const ExprNegate& negation) { return UnaryMinus{span, convert(negation.operand)}; },
      [&](const ExprRecordAccessor& access) {
        surface::Expr value = convert(access.record);
        // Each label wraps what came before it. For `r.a.b` the value is r, then Accessor{a, r},
        // then Accessor{b, Accessor{a, r}}. Only the outermost accessor gets a position, from
        // convertExpr.
        for (OVString label : access.path) value = Accessor{label, value};
        return value;
      },
      [&](const ExprRecordUpdate& update) {
        return ObjectUpdateNested{convert(update.record), convertRecordUpdates(update.updates)};
      },
      [&](const ExprApp& app) { return App{convert(app.function), convert(app.argument)}; },
      [&](const ExprLambda& function) {
        surface::Expr body = convert(function.body);
        // The parameters are taken from last to first so that the first ends up outermost: `\x y
        // -> e` becomes Abs{x, Abs{y, e}}. Errors therefore arrive in the order body, y, x, not in
        // source order.
        for (auto param = function.params.rbegin(); param != function.params.rend(); ++param)
          body = Abs{convertBinder(*param), body};
        return body;
      },
      [&](const ExprIf& choice) {
        return IfThenElse{convert(choice.condition), convert(choice.whenTrue), convert(choice.whenFalse)};
      },
      [&](const ExprCase& match) {
        auto convertBranch = [&](const CaseBranch& branch) {
          return CaseAlternative{convertBinders(branch.binders), convertRightHandSide(branch.rhs)};
        };
        return Case{match.scrutinees.map(convert), match.alternatives.map(convertBranch)};
      },
      [&](const ExprLet& let) {
        // A `where` yields the same Let node in convertWhere; only the provenance tells the two
        // apart.
        return Let{WhereProvenance::FromLet, convertBindings(let.bindings), convert(let.body)};
      },
      [&](const ExprDo& block) { return Do{block.qualifier, convertStatements(block.statements)}; },
      [&](const ExprAdo& block) {
        return Ado{block.qualifier, convertStatements(block.statements), convert(block.result)};
      });
}

// Keeps the nesting of the update as a tree: `{ a = 1, b { c = 2 } }` gives a leaf for a, and for
// b a branch that holds a leaf for c. A repeated label is not checked here.
PathTree Converter::convertRecordUpdates(List<RecordUpdate> updates) {
  using Update = std::pair<OVString, PathNode>;
  return updates.map([&](const RecordUpdate& update) {
    return update.value.match(
        [&](const RecordUpdateLeaf& leaf) { return Update(leaf.label, Leaf{convertExpr(leaf.value)}); },
        [&](const RecordUpdateBranch& branch) {
          return Update(branch.label, Branch{convertRecordUpdates(branch.updates)});
        });
  });
}

List<DoNotationElement> Converter::convertStatements(List<DoStatement> statements) {
  return statements.map([&](const DoStatement& statement) -> DoNotationElement {
    SourceAnn ann = annOf(statement.bounds);
    // The other two forms start with a pattern or an expression, which takes the comments itself.
    if (!statement.value.is<DoLet>()) ann.comments = {};
    auto converted = statement.value.match<DoNotationElement>(
        [&](const DoLet& let) { return DoNotationLet{convertBindings(let.bindings)}; },
        [&](const DoDiscard& action) { return DoNotationValue{convertExpr(action.expr)}; },
        [&](const DoBind& bind) { return DoNotationBind{convertBinder(bind.binder), convertExpr(bind.expr)}; });
    return PositionedDoNotationElement{ann.span, ann.comments, converted};
  });
}

// A right-hand side without guards is a single alternative whose guard list is empty, so it needs
// no separate path.
List<surface::GuardedExpr> Converter::convertRightHandSide(Guarded rhs) {
  auto convertGuard = [&](const PatternGuard& guard) -> Guard {
    // In `| Just y <- f x, y > 0` the first guard has a binder and becomes a pattern guard; the
    // second has none and becomes a condition.
    if (guard.binder) return surface::PatternGuard{convertBinder(*guard.binder), convertExpr(guard.expr)};
    return ConditionGuard{convertExpr(guard.expr)};
  };
  return rhs.map([&](const GuardedExpr& alternative) {
    return surface::GuardedExpr{alternative.guards.map(convertGuard), convertWhere(alternative.body)};
  });
}

surface::Expr Converter::convertWhere(const Where& where) {
  surface::Expr body = convertExpr(where.body);
  // Without local bindings the body is returned unwrapped, so a `where` never yields an empty Let.
  if (where.localBindings.empty()) return body;
  // The Let takes the position of the body alone; the span does not reach down to the bindings.
  SourceAnn ann = annOf(where.body.bounds);
  return PositionedValue{ann.span, ann.comments,
                         Let{WhereProvenance::FromWhere, convertBindings(where.localBindings), body}};
}

surface::Declaration Converter::convertBinding(const Binding& binding) {
  return binding.value.match<surface::Declaration>(
      [&](const Signature& signature) {
        // The type is converted first because its annotation supplies the end of the declaration's
        // span; the first token supplies the start and the comments.
        surface::Type type = convertType(signature.type);
        return TypeDeclaration{leadingTokenAnn(binding.bounds.firstToken, annForType(type)), signature.name, type};
      },
      [&](const ValueBinding& value) {
        // Each clause of a function gives its own declaration. Clauses with the same name are not
        // merged here.
        return ValueDeclaration{annOf(binding.bounds), value.name, NameKind::Public, convertBinders(value.params),
                                convertRightHandSide(value.rhs)};
      },
      [&](const PatternBinding& pattern) {
        // A pattern binding has no guards, so its body goes straight to convertWhere.
        return BoundValueDeclaration{annOf(binding.bounds), convertBinder(pattern.binder), convertWhere(pattern.body)};
      });
}

List<surface::Declaration> Converter::convertBindings(List<Binding> bindings) {
  return bindings.map([&](const Binding& binding) { return convertBinding(binding); });
}

}  // namespace orvanta::cst
