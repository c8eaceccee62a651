#pragma once

// What the actions of the grammar do besides putting nodes together.

#include <bit>
#include <vector>

#include "Language/Orvanta/CST/Declarations.h"
#include "Language/Orvanta/CST/Errors.h"
#include "Support/Result.h"

namespace orvanta::cst {

/// A value, or the error that ends the parse.
template <class T>
using Parsed = tl::expected<T, ParserError>;

/// Adds to a list that began with one item or none and has grown only this way: its room doubles whenever its size
/// reaches a power of two.
template <class T>
List<T> append(List<T> list, const std::type_identity_t<T>& item) {
  size_t size = list.size();
  T* items = const_cast<T*>(list.data());
  if (size == 0 || std::has_single_bit(size)) {
    items = Arena::current().allocate<T>(std::max<size_t>(1, 2 * size));
    std::uninitialized_copy(list.begin(), list.end(), items);
  }
  new (items + size) T(item);
  return List<T>::adopt(items, size + 1);
}

/// The qualifier and the name of a name, an operator or an operator in parentheses.
Qualified<Symbol> nameOf(TokenRef token);

/// The value of a string or a raw string.
OVString toString(TokenRef token);

Parsed<OVString> toLabel(TokenRef token);

/// `function argument`. A record that follows an argument is one more argument: `g f {}` is `(g f) {}`.
Expr toApplication(const Expr& function, const Expr& argument);

/// An item in the braces after an expression. The first says whether they hold an argument or an update.
using RecordBodyItem = Either<RecordLabeled<Expr>, RecordUpdate>;

/// A declaration of the module, with the `else` before it if it has one.
struct ChainLink {
  TokenRef elseToken;
  Declaration declaration;
};

/// An item of the module's body: the bounds of an import, which has no place there, or declarations joined by `else`.
using BodyItem = Either<TokenBounds, List<ChainLink>>;

/// Narrows what the grammar takes too widely. An error is noted and the parse goes on, so that all of them are
/// reported together; the value that comes with an error is only good for that.
class Checks {
 public:
  /// Errors are noted in `errors`, unless that is null.
  explicit Checks(std::vector<ParserError>* errors) : errors_(errors) {}

  void record(TokenBounds bounds, ParserErrorType kind);

  ModuleName toModuleName(TokenRef token);
  Qualified<Ident> toQualifiedIdent(TokenRef token);
  /// `T` is `ProperName` or `OpName`.
  template <class T>
  Qualified<T> toQualifiedName(TokenRef token) {
    Qualified<Symbol> name = nameOf(token);
    if (name.module) checkModuleName(token, *name.module);
    return {name.module, T(name.name)};
  }
  /// The variable that the label of a pun stands for.
  Parsed<Ident> toPun(TokenRef label);

  void checkNoWildcards(const Type& type);
  void checkNoWildcards(List<Type> types);
  void checkNoForalls(List<Type> types);
  void checkFundeps(const ClassHead& head);

  /// The type before a `=>`, read as a constraint.
  Constraint toConstraint(Type type);
  /// Patterns side by side: a constructor and its arguments, or just one.
  Binder toBinderConstructor(TokenBounds bounds, List<Binder> atoms);
  /// `before { items }`, as an application or as an update.
  ExprForm toRecordFields(const Expr& before, TokenBounds braces, List<RecordBodyItem> items);
  /// The declarations of a body, with the instances that `else` joins made into one chain.
  List<Declaration> toModuleDecls(List<BodyItem> items);

 private:
  void record(TokenRef token, ParserErrorType kind) { record(singleTokenBounds(token), kind); }
  void checkModuleName(TokenRef token, ModuleName name);
  Declaration mergeInstanceChain(List<ChainLink> links);

  std::vector<ParserError>* errors_;
};

}  // namespace orvanta::cst
