#pragma once

#include "Language/Orvanta/AST/Expressions.h"

namespace orvanta {

/// The dictionary of an instance, or a dictionary parameter.
struct NamedInstance {
  Qualified<Ident> name;
};
struct WarnInstance {
  Type message;
};
struct IsSymbolInstance {
  OVString symbol;
};
/// The solution of a built-in class that has no members.
struct EmptyClassInstance {};

/// Where the dictionary of a solved constraint comes from.
struct Evidence : OneOf<NamedInstance, WarnInstance, IsSymbolInstance, EmptyClassInstance> {
  using OneOf::OneOf;
};

using EvidenceDictionaryInScope = TypeClassDictionaryInScope<Evidence>;

/// The expression for a chosen dictionary, given those for its `tcdDependencies`.
Expr solvedDictionaryExpression(const EvidenceDictionaryInScope& dictionary, List<Expr> subgoalDictionaries,
                                bool classIsEmpty);

}  // namespace orvanta
