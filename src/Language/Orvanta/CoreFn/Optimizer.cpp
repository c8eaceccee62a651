/*
 * Rewrites CoreFn from the bottom up: children are optimized first, then an update of a closed
 * record may become a literal, and a wrapper around a partial match is dropped. On the way down,
 * the overloads for lambdas, alternatives, binders and lets record in `locals_` how local names
 * are evaluated, and `updateAsLiteral` looks there to see whether the record may be named
 * repeatedly. A scope ends with the node that opened it.
 */
#include "Language/Orvanta/CoreFn/Optimizer.h"

#include "Language/Orvanta/CoreFn/Traversals.h"
#include "Language/Orvanta/Prim.h"
#include "Support/ScopedMap.h"

namespace orvanta::corefn {
namespace {

// The labels of a record type whose row is closed, in the row's order.
std::optional<List<OVString>> closedRecordLabels(Type type) {
  std::optional<Type> fields = asRecord(type);
  if (!fields) return std::nullopt;
  RowList row = rowToList(*fields);
  // With an open tail the record may have further fields, which a literal would lose.
  if (!row.tail.is<REmpty>()) return std::nullopt;
  return List<RowListItem>(row.items).map([](const RowListItem& item) { return item.rowListLabel.runLabel; });
}

// `let $__unused = ... in $__unused dictionary match` is how a partial match comes by its `Partial` constraint.
std::optional<Expr> unwrapPartial(const Let& let) {
  const auto* bound = let.binds.size() == 1 ? let.binds[0].as<NonRec>() : nullptr;
  if (bound == nullptr || !bound->binding.name.isUnused()) return std::nullopt;
  const auto* outer = let.body.as<App>();
  const auto* inner = outer != nullptr ? outer->function.as<App>() : nullptr;
  const auto* function = inner != nullptr ? inner->function.as<Var>() : nullptr;
  if (function == nullptr || !function->name.name.isUnused()) return std::nullopt;
  // In `($__unused dictionary) match`, the match is the argument of the outer application.
  return outer->argument;
}

class Optimizer : public Rewriter<Optimizer> {
 public:
  using Rewriter::operator();

  bool operator()(Expr& expr) {
    bool changed = children(expr);
    std::optional<Expr> simpler;
    if (const auto* update = expr.as<ObjectUpdate>()) simpler = updateAsLiteral(*update);
    if (const auto* let = expr.as<Let>()) simpler = unwrapPartial(*let);
    expr = simpler.value_or(expr);
    return changed || simpler;
  }

  bool operator()(Abs& lambda) {
    Locals::Scope scope(locals_);
    locals_.bind(lambda.parameter, Evaluation::Once);
    return children(lambda);
  }

  bool operator()(CaseAlternative& alternative) {
    Locals::Scope scope(locals_);
    // Fields are visited in order, so the binders have entered their names before the guards and
    // results are reached.
    return children(alternative);
  }

  bool operator()(VarBinder& binder) {
    locals_.bind(binder.name, Evaluation::Once);
    return false;
  }

  bool operator()(NamedBinder& binder) {
    locals_.bind(binder.name, Evaluation::Once);
    return children(binder);
  }

  bool operator()(Let& let) {
    Locals::Scope scope(locals_);
    // All names are entered before any value is visited. They hide outer parameters of the same
    // name even in earlier binds, which can only forgo a literal.
    for (Bind bind : let.binds) {
      for (const Binding& binding : bindingsOf(bind)) locals_.bind(binding.name, Evaluation::AtEachReference);
    }
    return children(let);
  }

 private:
  enum class Evaluation { Once, AtEachReference };
  using Locals = ScopedMap<Ident, Evaluation>;

  bool isEvaluated(Expr expr) const {
    const auto* variable = expr.as<Var>();
    // Qualified names, and those that `locals_` does not have, count as not evaluated.
    const Evaluation* evaluation =
        variable != nullptr && !variable->name.module ? locals_.find(variable->name.name) : nullptr;
    return evaluation != nullptr && *evaluation == Evaluation::Once;
  }

  // The literal names the record once for each field that is kept, so naming it must cost nothing.
  std::optional<Expr> updateAsLiteral(const ObjectUpdate& update) const {
    if (!update.ann.type || !isEvaluated(update.record)) return std::nullopt;
    std::optional<List<OVString>> labels = closedRecordLabels(*update.ann.type);
    if (!labels) return std::nullopt;
    // With the labels `a`, `b` and `c`, `r { b = 1 }` becomes `{ a: r.a, b: 1, c: r.c }`.
    auto field = [&](OVString label) -> std::pair<OVString, Expr> {
      const auto* given = std::ranges::find(update.updates, label, &std::pair<OVString, Expr>::first);
      if (given != update.updates.end()) return *given;
      return {label, Accessor{ssAnn(NullSourceSpan), label, update.record}};
    };
    return Literal{update.ann, ObjectLiteral<Expr>{labels->map(field)}};
  }

  Locals locals_;
};

}  // namespace

Module optimizeCoreFn(Module module) {
  Optimizer()(module.cmDecls);
  return module;
}

}  // namespace orvanta::corefn
