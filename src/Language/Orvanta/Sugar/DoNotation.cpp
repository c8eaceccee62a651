/*
 * Replaces each `do` block by nested calls, in which every statement receives the rest of the
 * block as a function. `do { x <- a; b; c }` becomes `bind a (\x -> discard b (\_ -> c))`.
 * desugarDo finds the blocks and makes a Block for each, which recurses over the statements and
 * carries along the source position for the generated code.
 */
#include "Language/Orvanta/Sugar/DoNotation.h"

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/Errors.h"

namespace orvanta {
namespace {

// A block that bound one of these would capture the calls made for its later statements.
bool isReserved(Ident name) { return name == Ident("bind"_sym) || name == Ident("discard"_sym); }

Result<> checkBinderNames(Binder binder) {
  for (Ident name : binderNames(binder)) {
    if (isReserved(name)) return fail(CannotUseBindWithDo{name});
  }
  return {};
}

Result<> checkLetNames(List<Declaration> declarations) {
  for (Declaration declaration : declarations) {
    const auto* value = declaration.as<ValueDeclaration>();
    if (value != nullptr && isReserved(value->valdeclIdent))
      return fail(value->valdeclSourceAnn.span, CannotUseBindWithDo{value->valdeclIdent});
  }
  return {};
}

class Block {
 public:
  Block(Supply& supply, std::optional<ModuleName> qualifier) : supply_(supply), qualifier_(qualifier) {}

  // The list must not be empty. The recursive calls ensure this by testing `others` first.
  Result<Expr> desugar(List<DoNotationElement> statements, SourceSpan position) {
    return desugar(statements.front(), statements.drop(1), position);
  }

 private:
  Result<Expr> desugar(DoNotationElement first, List<DoNotationElement> others, SourceSpan position) {
    return first.match(
        [&](const DoNotationValue& value) -> Result<Expr> {
          // The last expression is the result of the block and needs no call around it.
          if (others.empty()) return value.expr;
          Expr rest = TRY(desugar(others, position));
          return call("discard"_sym, value.expr, lambda(position, Ident::unused(), rest), position);
        },
        [&](const DoNotationBind& bound) -> Result<Expr> {
          // A binding at the end has no later statement to bind its names for, so it is an error,
          // as is a final `let`.
          if (others.empty()) return fail(InvalidDoBind{});
          // Checked before the rest is desugared, so that of several errors the one in the earlier
          // statement is reported.
          TRY(checkBinderNames(bound.binder));
          Expr rest = TRY(desugar(others, position));
          return call("bind"_sym, bound.expr, continuation(bound.binder, rest, position), position);
        },
        [&](const DoNotationLet& let) -> Result<Expr> {
          if (others.empty()) return fail(InvalidDoLet{});
          TRY(checkLetNames(let.declarations));
          return Let{WhereProvenance::FromLet, let.declarations, TRY(desugar(others, position))};
        },
        [&](const PositionedDoNotationElement& positioned) -> Result<Expr> {
          // The wrapper is removed but `others` is handed on, so the inner statement still knows
          // whether it is the last. Its span also becomes the position of the code generated for
          // later statements, until another wrapper replaces it.
          Expr inner =
              TRY(rethrowWithPosition(positioned.span, desugar(positioned.statement, others, positioned.span)));
          return PositionedValue{positioned.span, positioned.comments, inner};
        });
  }

  // With a qualifier, as in `M.do`, the call goes to `M.bind` or `M.discard`; without one the name
  // is left unqualified.
  Expr call(Symbol function, Expr action, Expr next, SourceSpan position) const {
    return App{App{Var{position, {qualifier_, Ident(function)}}, action}, next};
  }

  Expr continuation(Binder binder, Expr rest, SourceSpan position) {
    Binder bare = binder;
    SourceSpan innermost = position;
    // Positions are peeled off only to see what kind of binder lies beneath. A wildcard or a
    // variable then needs just a lambda.
    while (const auto* positioned = bare.as<PositionedBinder>()) {
      innermost = positioned->span;
      bare = positioned->binder;
    }
    if (bare.is<NullBinder>()) return lambda(innermost, Ident::unused(), rest);
    if (const auto* variable = bare.as<VarBinder>()) return lambda(innermost, variable->name, rest);
    // Other patterns need a `case` on a fresh variable. It gets the original binder, which still
    // has its positions.
    return caseLambda(position, supply_.freshIdent(), binder, rest);
  }

  Supply& supply_;
  std::optional<ModuleName> qualifier_;
};

}  // namespace

Result<Declaration> desugarDo(Supply& supply, Declaration declaration) {
  SourceSpan position = declSourceSpan(declaration);
  auto rewriteDoBlock = [&](Expr expr) -> Result<Expr> {
    const auto* block = expr.as<Do>();
    return block != nullptr ? Block(supply, block->qualifier).desugar(block->statements, position) : expr;
  };
  return rethrowWithPosition(position,
                             everywhereOnValuesM(declaration, {.expr = rewriteDoBlock, .only = Trait::Notation}));
}

}  // namespace orvanta
