#pragma once

#include <vector>

#include <absl/container/flat_hash_map.h>

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/CST/Declarations.h"
#include "Language/Orvanta/CST/Errors.h"

namespace orvanta::cst {

/// The two trees share many names. Here, those of the surface tree go by this prefix.
namespace surface = orvanta;

/// Makes the surface tree of one file from its concrete tree: tokens become spans and comments, and the syntax of
/// functions, pairs and records becomes the built-in types. Nothing is resolved.
class Converter {
 public:
  explicit Converter(Symbol path) : path_(path) {}

  surface::Module convertModule(const Module& module);

  /// For the tuples that are no pairs, in source order. If there are any, the module is not to be used.
  std::vector<ParserError> takeErrors();

 private:
  SourceSpan spanOf(TokenBounds bounds) const {
    SourceRange range = bounds.range();
    return {path_, range.srcStart, range.srcEnd};
  }
  /// The span, with the comments before it.
  SourceAnn annOf(TokenBounds bounds) const { return {spanOf(bounds), bounds.firstToken->tokLeadingComments}; }
  SourceAnn annOf(TokenRef token) const { return annOf(singleTokenBounds(token)); }
  /// For a node that begins with `token` and goes on with one that is annotated `rest`.
  SourceAnn leadingTokenAnn(TokenRef token, const SourceAnn& rest) const;

  // Convert/Types.cpp
  surface::Kind convertKind(const Kind& kind);
  surface::Type convertType(const Type& type);
  List<surface::Type> convertTypes(List<Type> types);
  surface::Type convertRow(const Row& row, TokenRef close);
  surface::Type convertForall(const TypeForall& forall, TokenRef keyword);
  TypeArgument convertTypeVarBinding(const TypeVarBinding& variable);
  surface::Constraint convertConstraint(const Constraint& constraint);

  // Convert/Expressions.cpp
  surface::Binder convertBinder(const Binder& binder);
  List<surface::Binder> convertBinders(List<Binder> binders);
  surface::Expr convertExpr(const Expr& expr);
  surface::Expr convertExprForm(const Expr& expr, SourceSpan span);
  template <class Element, class Convert>
  auto convertTuple(const TupleOf<Element>& tuple, TokenBounds bounds, Convert convert);
  PathTree convertRecordUpdates(List<RecordUpdate> updates);
  List<DoNotationElement> convertStatements(List<DoStatement> statements);
  List<surface::GuardedExpr> convertRightHandSide(Guarded rhs);
  surface::Expr convertWhere(const Where& where);
  surface::Declaration convertBinding(const Binding& binding);
  List<surface::Declaration> convertBindings(List<Binding> bindings);

  // Convert/Declarations.cpp
  void nameInstances(List<Declaration> declarations);
  List<DeclarationRef> convertListedNames(List<ListedName> names);
  surface::Declaration convertImportDecl(const ImportDecl& import);
  List<surface::Declaration> convertDeclaration(const Declaration& declaration);
  surface::Declaration convertData(const SourceAnn& ann, DataDeclType declType, const DataHead& head,
                                   List<DataCtor> constructors);
  surface::Declaration convertClass(const SourceAnn& ann, const DeclClass& declaration);
  List<surface::Declaration> convertInstanceChain(List<Instance> instances);
  surface::Declaration convertInstance(const SourceAnn& ann, List<Ident> chain, size_t index, const InstanceHead& head,
                                       TypeInstanceBody body);
  List<TypeArgument> convertTypeVars(List<TypeVarBinding> variables);
  List<surface::Constraint> convertConstraints(List<Constraint> constraints);

  Symbol path_;
  std::vector<ParserError> errors_;
  absl::flat_hash_map<const InstanceHead*, Ident> instanceNames_;
};

/// Rebuilds an operator chain so that it nests to the right, with `join(op, left, right)` for each link.
template <class Operand, class Convert, class Join>
auto convertOperatorChain(const OperatorLink<Operand>& last, Convert convert, Join join) {
  auto right = convert(last.right);
  const OperatorLink<Operand>* link = &last;
  while (const auto* previous = link->left.value.template as<OperatorLink<Operand>>()) {
    right = join(link->op, convert(previous->right), right);
    link = previous;
  }
  return join(link->op, convert(link->left), right);
}

}  // namespace orvanta::cst
