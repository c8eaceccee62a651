/*
 * Rewrites an expression so that the parts that build or compute its value carry the mark of
 * `asTheCompilersOwn`. The rewriting recurses through the parts first and wraps the node
 * afterwards. Plain calls, `let`, `case` and value lists get no mark themselves but pass the
 * rewriting on to their parts. Syntax is not changed in place: each step returns a new expression,
 * or the old one where nothing applies.
 */
#include "Language/Zemtal/CodeGen/Unused.h"

#include "Language/Zemtal/CodeGen/Builders.h"

namespace zemtal::codegen {
namespace {

Lam withBodyMarked(const Lam& function) { return {function.parameters, mayGoUnused(function.body)}; }

// The name and the annotations are carried over, and only the body of a `Lam` is rewritten. The
// `Lam` itself gets no mark, unlike a lambda that occurs as a value.
List<FunDef> withBodiesMarked(List<FunDef> definitions) {
  return definitions.map([](const FunDef& definition) {
    const auto* function = definition.function.node.as<Lam>();
    if (function == nullptr) return definition;
    return FunDef{definition.name, {withBodyMarked(*function), definition.function.annotations}};
  });
}

}  // namespace

// Atoms, the empty list and variables come back as they are, while other literals are marked.
Expr mayGoUnused(Expr value) {
  return value.match<Expr>(
      [](const ModCall& call) {
        // The expressions for the module and the function stay unmarked; only the arguments are
        // rewritten.
        return asTheCompilersOwn(ModCall{call.module, call.function, mayGoUnused(call.arguments)});
      },
      [](const Tuple& tuple) { return asTheCompilersOwn(Tuple{mayGoUnused(tuple.elements)}); },
      [](const EList& list) {
        std::optional<Expr> tail = list.tail ? std::optional(mayGoUnused(*list.tail)) : std::nullopt;
        return asTheCompilersOwn(EList{mayGoUnused(list.elements), tail});
      },
      [](const EMap& map) {
        // Keys are left alone and just the values are rewritten.
        return asTheCompilersOwn(EMap{map.entries.map(
            [](const std::pair<Expr, Expr>& entry) { return std::pair(entry.first, mayGoUnused(entry.second)); })});
      },
      [](const Lam& function) { return asTheCompilersOwn(withBodyMarked(function)); },
      [](const App& call) {
        // A name in call position is a direct call and makes no fun, so it stays bare. In `f({X})`
        // the tuple is marked but `f` is not, whereas `f` passed as an argument would be.
        Expr function = call.function.is<FunName>() ? call.function : mayGoUnused(call.function);
        return Expr(App{function, mayGoUnused(call.arguments)});
      },
      [](const Let& let) { return Expr(Let{let.variables, mayGoUnused(let.value), mayGoUnused(let.body)}); },
      [](const LetRec& let) {
        return asTheCompilersOwn(LetRec{withBodiesMarked(let.definitions), mayGoUnused(let.body)});
      },
      [](const Case& match) {
        // The value of a `case` comes from its clause bodies, so the patterns, guards and
        // scrutinee are left alone. `caseToErl` has already put the scrutinees through this
        // function.
        return Expr(Case{match.scrutinee, match.alternatives.map([](const Ann<Alt>& clause) {
                           const Alt& alt = clause.node;
                           return Ann<Alt>{{alt.patterns, alt.guard, mayGoUnused(alt.body)}, clause.annotations};
                         })});
      },
      [](const Exprs& values) { return Expr(Exprs{mayGoUnused(values.elements)}); },
      [&](const Literal& constant) { return constant.is<LAtom, LNil>() ? value : asTheCompilersOwn(value); },
      // The fun for the later alternatives of a `case` comes marked, but what it computes does not. `erlc` refuses a
      // mark on a marked term, and the one that the inside would get is the one already there.
      [](const Ann<Expr>& annotated) {
        Expr inner = mayGoUnused(annotated.node);
        // For a tuple already marked, the recursive call returns the tuple with a mark of its own.
        // That mark is taken off again and the existing annotations are kept, so one layer remains
        // and a second pass does no harm.
        if (const auto* marked = inner.as<Ann<Expr>>()) inner = marked->node;
        return Expr(Ann<Expr>{inner, annotated.annotations});
      },
      // A reference to a function makes a fun, as a lambda does.
      [&](const auto&) { return value.is<FunName, ExtFun>() ? asTheCompilersOwn(value) : value; });
}

// Each element is rewritten on its own, so length and order stay the same, and an empty list stays
// empty.
List<Expr> mayGoUnused(List<Expr> values) {
  return values.map([](Expr value) { return mayGoUnused(value); });
}

}  // namespace zemtal::codegen
