/*
 * Turns flat operator chains into nested applications. A chain is unrolled into links and
 * operands, each link is looked up in Fixities, bracketChain works out how the links nest, and
 * `build` follows that nesting, rewriting each operand as it reaches it. Expressions, patterns and
 * types share this path through overloads of asLink, linkFor, operand and combine. One Rebracketer
 * serves all selected declarations, so they share the interfaces read so far and the first misused
 * pattern operator.
 */
#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Sugar/Operators.h"
#include "Language/Orvanta/Sugar/Operators/Chain.h"

namespace orvanta {
namespace {

// The parser nests a chain to the right and wraps any other chain among its operands, in a position at least. That is
// all that keeps the two apart, so nothing here looks through a wrapper.
const BinaryNoParensBinder* asLink(Binder node) { return node.as<BinaryNoParensBinder>(); }
const BinaryNoParensType* asLink(Type node) { return node.as<BinaryNoParensType>(); }
// Null if the operator is any other expression, such as a function between backticks. There
// `chain` stops and takes the node as its last operand, which `expr` hands to infixFunction.
const BinaryNoParens* asLink(Expr node) {
  const auto* link = node.as<BinaryNoParens>();
  return link != nullptr && link->op.is<Op>() ? link : nullptr;
}

// The alias must be a constructor, so callers that hold a value operator test for a function
// first.
Qualified<ProperName> constructorOf(const Operator& op) { return {op.alias.module, op.alias.name.get<ProperName>()}; }

Expr aliasOf(SourceSpan span, const Operator& op) {
  if (const auto* function = op.alias.name.as<Ident>()) return Var{span, {op.alias.module, *function}};
  return Constructor{span, constructorOf(op)};
}

Expr combine(const Link& link, Expr left, Expr right) { return App{App{aliasOf(link.span, link), left}, right}; }
Type combine(const Link& link, Type left, Type right) { return applyTypes(constructorOf(link), {left, right}); }
Binder combine(const Link& link, Binder left, Binder right) {
  // constructorOf would find no ProperName in this alias. `build` calls noteMisuse before it gets
  // here, so an error is already stored.
  if (link.alias.name.is<Ident>()) return NullBinder{};  // the pass is going to fail
  return ConstructorBinder{link.span, constructorOf(link), {left, right}};
}

template <class Tree>
struct FlatChain {
  std::vector<Link> links;
  std::vector<Tree> operands;  // link `i` lies between operands `i` and `i + 1`
};

class Rebracketer final : public Rewriter {
 public:
  explicit Rebracketer(Fixities& fixities) : fixities_(fixities) {}

  /// The first operator in a pattern that stands for no constructor. It is reported only if all chains are sound.
  const std::optional<ErrorMessage>& misusedOperator() const { return misusedOperator_; }

  Result<Declaration> declaration(Declaration node) override {
    ScopedValue position(position_, declSourceSpan(node));
    return children(TRY(ownTypes(node)));
  }

  Result<Expr> expr(Expr node) override {
    // Parentheses vanish by returning what they enclose. The grouping survives, since a chain
    // inside is bracketed on its own and comes back as one operand: in `(a + b) * c` the outer
    // chain has just the link `*`.
    return node.match<Result<Expr>>(
        [&](const BinaryNoParens& link) { return link.op.is<Op>() ? chain(node) : infixFunction(link); },
        [&](const Op& op) -> Result<Expr> { return aliasOf(op.span, TRY(fixities_.valueOperator(op.span, op.name))); },
        [&](const Parens& parens) { return expr(parens.expr); },
        [&](const PositionedValue& positioned) { return within(positioned.span, node); },
        [&](const TypedValue&) -> Result<Expr> { return children(TRY(ownTypes(node))); },
        [&](const auto&) { return children(node); });
  }

  Result<Binder> binder(Binder node) override {
    return node.match<Result<Binder>>(
        [&](const BinaryNoParensBinder&) { return chain(node); },
        [&](const ParensInBinder& parens) { return binder(parens.binder); },
        [&](const PositionedBinder& positioned) { return within(positioned.span, node); },
        [&](const TypedBinder&) -> Result<Binder> { return children(TRY(ownTypes(node))); },
        [&](const auto&) { return children(node); });
  }

 private:
  Result<Type> type(Type node) {
    // A type without operators or parentheses is returned as it is, which saves rebuilding it.
    if (!node.contains<TypeOp, ParensInType>()) return node;
    return node.match<Result<Type>>(
        [&](const BinaryNoParensType&) { return chain(node); },
        [&](const TypeOp& op) -> Result<Type> {
          return TypeConstructor{op.ann, constructorOf(TRY(fixities_.typeOperator(position_, op.name)))};
        },
        [&](const ParensInType& parens) { return type(parens.type); },
        [&](const auto&) { return mapChildrenM(node, [&](Type child) { return type(child); }); });
  }

  template <class Tree>
  Result<Tree> ownTypes(Tree node) {
    return mapOwnTypes(node, [&](Type own) { return type(own); });
  }

  template <class Tree>
  Result<Tree> within(SourceSpan span, Tree node) {
    ScopedValue position(position_, span);
    return children(node);
  }

  // A function between backticks is always a link on its own, and sheds its position.
  Result<Expr> infixFunction(const BinaryNoParens& link) {
    // The position has to be taken off here, as the function would otherwise stay wrapped inside
    // the application.
    Expr function = link.op.is<PositionedValue>() ? link.op.get<PositionedValue>().expr : link.op;
    return children(Expr(App{App{function, link.left}, link.right}));
  }

  template <class Tree>
  Result<Tree> chain(Tree node) {
    // `a + b * c` gives the links `+` and `*` and the operands `a`, `b` and `c`. If `*` binds
    // tighter, bracketChain returns 0 and sets the right side of link 0 to 1, and `build` makes
    // `(+) a ((*) b c)`, with each operator replaced by its alias.
    FlatChain<Tree> flat;
    for (; const auto* link = asLink(node); node = link->right) {
      flat.links.push_back(TRY(linkFor(link->op)));
      flat.operands.push_back(link->left);
    }
    flat.operands.push_back(node);
    // `flat` is passed by reference and the argument is evaluated before the call, so `build` sees
    // the sides that bracketChain fills in here.
    return build(flat, TRY(bracketChain(flat.links)));
  }

  template <class Tree>
  Result<Tree> build(const FlatChain<Tree>& flat, size_t place) {
    // The recursion can go as deep as the chain is long, as in a run of operators that all
    // associate to the left.
    checkStack();
    const Link& link = flat.links[place];
    // This comes before the sides are built, so of several misused operators in one chain the
    // outermost is kept.
    if constexpr (std::is_same_v<Tree, Binder>) noteMisuse(link);
    Tree left = TRY(link.left ? build(flat, *link.left) : operand(flat.operands[place]));
    Tree right = TRY(link.right ? build(flat, *link.right) : operand(flat.operands[place + 1]));
    return combine(link, left, right);
  }

  Result<Expr> operand(Expr node) { return expr(node); }
  Result<Binder> operand(Binder node) { return binder(node); }
  Result<Type> operand(Type node) { return type(node); }

  Result<Link> valueLink(const auto& op) {
    return Link{TRY(fixities_.valueOperator(op.span, op.name)), op.span, op.name};
  }
  Result<Link> linkFor(Expr op) { return valueLink(op.get<Op>()); }
  Result<Link> linkFor(Binder op) { return valueLink(op.get<OpBinder>()); }
  Result<Link> linkFor(Type op) {
    const Qualified<OpName>& name = op.get<TypeOp>().name;
    return Link{TRY(fixities_.typeOperator(position_, name)), position_, name};
  }

  void noteMisuse(const Link& link) {
    const auto* function = link.alias.name.as<Ident>();
    if (function == nullptr || misusedOperator_) return;
    misusedOperator_ = errorMessage(link.span, InvalidOperatorInBinder{link.name, {link.alias.module, *function}});
  }

  Fixities& fixities_;
  SourceSpan position_;  // the innermost one; all operators of a type are reported there
  std::optional<ErrorMessage> misusedOperator_;
};

}  // namespace

Result<Module> rebracketFiltered(FunctionRef<bool(Declaration)> selected, const Dependencies& dependencies,
                                 Module module) {
  // This takes in the operators of all declarations, also of those not selected, since a selected
  // one may use them.
  Fixities fixities = TRY(Fixities::of(module, dependencies));
  Rebracketer rebracketer(fixities);
  module.declarations = TRY(parU(module.declarations, [&](Declaration declaration) {
    return selected(declaration) ? rebracketer.declaration(declaration) : declaration;
  }));
  if (rebracketer.misusedOperator()) return fail(*rebracketer.misusedOperator());
  return module;
}

}  // namespace orvanta
