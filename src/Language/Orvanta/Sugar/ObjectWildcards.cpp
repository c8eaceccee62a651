#include "Language/Orvanta/Sugar/ObjectWildcards.h"

#include <ranges>

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/Errors.h"

namespace orvanta {
namespace {

bool isWildcard(Expr expr) { return stripPositions(expr).is<AnonymousArgument>(); }

// The parameters that the wildcards of one form stand for, in the order in which they are met.
class Parameters {
 public:
  explicit Parameters(Supply& supply) : supply_(supply) {}

  /// A reference to a new parameter if `expr` is a wildcard, else `expr` itself.
  Expr fill(Expr expr) {
    if (!isWildcard(expr)) return expr;
    names_.push_back(supply_.freshIdent());
    return localVar(NullSourceSpan, names_.back());
  }

  Expr lambdasAround(Expr body) const { return lambdas(NullSourceSpan, names_, body); }

 private:
  Supply& supply_;
  std::vector<Ident> names_;
};

std::optional<Expr> recordLiteral(Parameters& parameters, const Literal& literal) {
  const auto* object = literal.literal.as<ObjectLiteral<Expr>>();
  if (object == nullptr || std::ranges::none_of(std::views::values(object->fields), isWildcard)) return std::nullopt;
  return Literal{literal.span, mapLiteral(literal.literal, [&](Expr field) { return parameters.fill(field); })};
}

std::optional<Expr> operatorSection(Parameters& parameters, const Parens& parens) {
  const auto* link = stripPositions(parens.expr).as<BinaryNoParens>();
  if (link == nullptr) return std::nullopt;
  if (isWildcard(link->right)) return App{App{link->op, link->left}, parameters.fill(link->right)};
  if (!isWildcard(link->left)) return std::nullopt;
  // The chain may go on, and only the fixities can tell what the first operator applies to.
  return BinaryNoParens{link->op, parameters.fill(link->left), link->right};
}

const Accessor* innerAccessor(const Accessor& accessor) { return stripPositions(accessor.record).as<Accessor>(); }

std::optional<Expr> accessorChain(Parameters& parameters, const Accessor& accessor) {
  if (isWildcard(accessor.record)) return Accessor{accessor.label, parameters.fill(accessor.record)};
  checkStack();
  const Accessor* inner = innerAccessor(accessor);
  std::optional<Expr> record = inner != nullptr ? accessorChain(parameters, *inner) : std::nullopt;
  if (!record) return std::nullopt;
  return Accessor{accessor.label, *record};
}

std::optional<Expr> conditional(Parameters& parameters, const IfThenElse& choice) {
  auto [condition, whenTrue, whenFalse] = choice;
  if (!isWildcard(condition) && !isWildcard(whenTrue) && !isWildcard(whenFalse)) return std::nullopt;
  for (Expr* operand : {&condition, &whenTrue, &whenFalse}) *operand = parameters.fill(*operand);
  return IfThenElse{condition, whenTrue, whenFalse};
}

std::optional<Expr> caseHead(Parameters& parameters, const Case& match) {
  if (std::ranges::none_of(match.scrutinees, isWildcard)) return std::nullopt;
  return Case{match.scrutinees.map([&](Expr scrutinee) { return parameters.fill(scrutinee); }), match.alternatives};
}

Expr plainUpdate(Parameters& parameters, Expr record, PathTree updates) {
  auto newValue = [&](OVString label, PathNode node) {
    return node.match(
        [&](const Leaf& leaf) { return parameters.fill(leaf.value); },
        [&](const Branch& branch) { return plainUpdate(parameters, Accessor{label, record}, branch.updates); });
  };
  return ObjectUpdate{record, updates.map([&](const auto& update) {
                        return std::pair(update.first, newValue(update.first, update.second));
                      })};
}

// Every level of the update reads the record, so it is given a name. A `let` computes it at each reference, so an
// update that reads it more than once binds it by a case, which computes it once.
Expr nestedUpdate(Parameters& parameters, Supply& supply, SourceSpan position, const ObjectUpdateNested& update) {
  if (isWildcard(update.record)) return plainUpdate(parameters, parameters.fill(update.record), update.updates);
  Ident record = supply.freshIdent();
  Expr body = plainUpdate(parameters, localVar(NullSourceSpan, record), update.updates);
  if (std::ranges::any_of(std::views::values(update.updates), [](PathNode node) { return node.is<Branch>(); }))
    return singleCase(update.record, VarBinder{NullSourceSpan, record}, body);
  return Let{WhereProvenance::FromLet, {valueDeclaration({position}, record, NameKind::Public, update.record)}, body};
}

}  // namespace

Result<Declaration> desugarObjectConstructors(Supply& supply, Declaration declaration) {
  SourceSpan position = declSourceSpan(declaration);
  const Accessor* restOfChain = nullptr;  // searched along with the link around it
  // The walk is top-down, so it reaches only the wildcards that no form around them has taken.
  auto rewriteForm = [&](Expr expr) -> Result<Expr> {
    if (expr.is<AnonymousArgument>()) return fail(IncorrectAnonymousArgument{});
    Parameters parameters(supply);
    auto body = expr.match<std::optional<Expr>>(
        [&](const Literal& literal) { return recordLiteral(parameters, literal); },
        [&](const Parens& parens) { return operatorSection(parameters, parens); },
        [&](const Accessor& accessor) {
          bool searched = std::exchange(restOfChain, innerAccessor(accessor)) == &accessor;
          return searched ? std::nullopt : accessorChain(parameters, accessor);
        },
        [&](const IfThenElse& choice) { return conditional(parameters, choice); },
        [&](const Case& match) { return caseHead(parameters, match); },
        [&](const ObjectUpdateNested& update) { return nestedUpdate(parameters, supply, position, update); },
        [](const auto&) { return std::nullopt; });
    return body ? parameters.lambdasAround(*body) : expr;
  };
  return rethrowWithPosition(position,
                             everywhereOnValuesTopDownM(declaration, {.expr = rewriteForm, .only = Trait::Notation}));
}

}  // namespace orvanta
