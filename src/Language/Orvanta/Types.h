#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Language/Orvanta/Kinds.h"
#include "Language/Orvanta/OVString.h"

namespace orvanta {

struct TUnknown;
struct TypeVar;
struct TypeLevelString;
struct TypeWildcard;
struct TypeConstructor;
struct TypeOp;
struct TypeApp;
struct ForAll;
struct ConstrainedType;
struct Skolem;
struct REmpty;
struct RCons;
struct KindedType;
struct BinaryNoParensType;
struct ParensInType;

/// Equality and order are structural: they ignore annotations, look through nothing, and rename no bound variable.
struct Type : Node<TUnknown, TypeVar, TypeLevelString, TypeWildcard, TypeConstructor, TypeOp, TypeApp, ForAll,
                   ConstrainedType, Skolem, REmpty, RCons, KindedType, BinaryNoParensType, ParensInType> {
  using Node::Node;

  /// The alternatives whose presence anywhere in a type its handle records.
  using Summarised =
      boost::mp11::mp_list<TUnknown, TypeVar, TypeWildcard, TypeOp, ForAll, Skolem, KindedType, ParensInType>;

  /// Whether any of the given alternatives occurs in the type. This takes constant time.
  template <class... Alts>
  bool contains() const {
    static_assert((boost::mp11::mp_contains<Summarised, Alts>::value && ...));
    return (summary() & ((1 << boost::mp11::mp_find<Summarised, Alts>::value) | ...)) != 0;
  }

  std::weak_ordering operator<=>(const Type& other) const;
  bool operator==(const Type& other) const { return (*this <=> other) == 0; }
};

struct SkolemScope {
  int64_t runSkolemScope;
  DESCRIBE(SkolemScope, runSkolemScope);

  auto operator<=>(const SkolemScope&) const = default;
};

/// What a `Partial` constraint knows of the match that caused it.
struct PartialConstraintData {
  List<List<Symbol>> missingCases;  ///< the text of each binder of each case
  bool complete;                    ///< false when cases were left out
  DESCRIBE(PartialConstraintData, missingCases, complete);
};

/// Equality and order compare the arguments only as far as both constraints have them.
struct Constraint {
  SourceAnn constraintAnn;
  Qualified<ProperName> constraintClass;
  List<Type> constraintArgs;
  std::optional<PartialConstraintData> constraintData;
  DESCRIBE(Constraint, constraintAnn, constraintClass, constraintArgs, constraintData);

  std::weak_ordering operator<=>(const Constraint& other) const;
  bool operator==(const Constraint& other) const { return (*this <=> other) == 0; }
};

/// A type that unification has yet to find.
struct TUnknown {
  SourceAnn ann;
  int64_t number;
  DESCRIBE(TUnknown, ann, number);
};
struct TypeVar {
  SourceAnn ann;
  Symbol name;
  DESCRIBE(TypeVar, ann, name);
};
struct TypeLevelString {
  SourceAnn ann;
  OVString string;
  DESCRIBE(TypeLevelString, ann, string);
};
/// `_`, or a hole `?name`.
struct TypeWildcard {
  SourceAnn ann;
  std::optional<Symbol> name;
  DESCRIBE(TypeWildcard, ann, name);
};
struct TypeConstructor {
  SourceAnn ann;
  Qualified<ProperName> name;
  DESCRIBE(TypeConstructor, ann, name);
};
struct TypeOp {
  SourceAnn ann;
  Qualified<OpName> name;
  DESCRIBE(TypeOp, ann, name);
};
struct TypeApp {
  SourceAnn ann;
  Type function;
  Type argument;
  DESCRIBE(TypeApp, ann, function, argument);
};
struct ForAll {
  SourceAnn ann;
  Symbol name;
  std::optional<Kind> kind;
  Type body;
  std::optional<SkolemScope> scope;  ///< absent until the type checker draws one
  DESCRIBE(ForAll, ann, name, kind, body, scope);
};
struct ConstrainedType {
  SourceAnn ann;
  Constraint constraint;
  Type body;
  DESCRIBE(ConstrainedType, ann, constraint, body);
};
/// A rigid constant that stands for a quantified variable.
struct Skolem {
  SourceAnn ann;
  Symbol name;
  int64_t number;
  SkolemScope scope;
  DESCRIBE(Skolem, ann, name, number, scope);
};
struct REmpty {
  SourceAnn ann;
  DESCRIBE(REmpty, ann);
};
struct RCons {
  SourceAnn ann;
  Label label;
  Type type;
  Type tail;
  DESCRIBE(RCons, ann, label, type, tail);
};
struct KindedType {
  SourceAnn ann;
  Type type;
  Kind kind;
  DESCRIBE(KindedType, ann, type, kind);
};
/// A link of an operator chain as it was written, before fixities are known.
struct BinaryNoParensType {
  SourceAnn ann;
  Type op;
  Type left;
  Type right;
  DESCRIBE(BinaryNoParensType, ann, op, left, right);
};
struct ParensInType {
  SourceAnn ann;
  Type type;
  DESCRIBE(ParensInType, ann, type);
};

template <class Alt>
  requires Type::kHas<Alt>
uint8_t summaryOf(const Alt& node) {
  // An alternative that is not summarised is "found" past the last bit.
  unsigned summary = 1U << boost::mp11::mp_find<Type::Summarised, Alt>::value;
  visitParts(node, Overloaded{[&](const Type& child) { summary |= child.summary(); },
                              [&](const Constraint& constraint) {
                                for (Type argument : constraint.constraintArgs) summary |= argument.summary();
                              },
                              [](const auto&) {}});
  return static_cast<uint8_t>(summary);
}

/// A parameter of a data type, a synonym or a class.
using TypeArgument = std::pair<Symbol, std::optional<Kind>>;

SourceAnn annForType(Type type);
/// The type with `ann` on its root.
Type withAnn(Type type, const SourceAnn& ann);
/// The type with `ann` on every node, those of its constraints and kinds included.
Type reannotate(Type type, const SourceAnn& ann);
Constraint reannotate(Constraint constraint, const SourceAnn& ann);

// Constructors for the nodes that the compiler makes itself, with the null annotation.
inline Type srcTypeVar(Symbol name) { return TypeVar{NullSourceAnn, name}; }
inline Type srcTypeLevelString(OVString string) { return TypeLevelString{NullSourceAnn, string}; }
inline Type srcTypeConstructor(const Qualified<ProperName>& name) { return TypeConstructor{NullSourceAnn, name}; }
inline Type srcTypeApp(Type function, Type argument) { return TypeApp{NullSourceAnn, function, argument}; }
inline Type srcForAll(Symbol name, Type body) { return ForAll{NullSourceAnn, name, std::nullopt, body, std::nullopt}; }
inline Type srcRCons(Label label, Type type, Type tail) { return RCons{NullSourceAnn, label, type, tail}; }
Type srcREmpty();
inline Constraint srcConstraint(const Qualified<ProperName>& name, List<Type> arguments) {
  return {NullSourceAnn, name, arguments, std::nullopt};
}
/// `head` applied to each of the arguments in turn.
Type applyTypes(Type head, List<Type> arguments);
inline Type applyTypes(const Qualified<ProperName>& head, List<Type> arguments) {
  return applyTypes(srcTypeConstructor(head), arguments);
}

/// `first => second => body`
Type constrain(List<Constraint> constraints, Type body);

/// The type below its kind annotations.
inline Type stripKinds(Type type) {
  while (const auto* kinded = type.as<KindedType>()) type = kinded->type;
  return type;
}

/// What the type applies to its arguments, looking through kind annotations: `T` for `T a b`.
Type headOfType(Type type);
/// The module of that head, if it is a constructor.
std::optional<ModuleName> homeModuleOfType(Type type);

// Rows.

struct RowListItem {
  SourceAnn rowListAnnotation;
  Label rowListLabel;
  Type rowListEntryType;
};

struct RowList {
  std::vector<RowListItem> items;
  Type tail;  ///< the first node of the chain that is no `RCons`
};

RowList rowToList(Type row);
/// As `rowToList`, sorted by label; entries with one label keep their order.
RowList rowToSortedList(Type row);
Type rowFromList(const std::vector<RowListItem>& items, Type tail);

// Type variables, in TypeVariables.cpp.

using TypeSubstitution = std::vector<std::pair<Symbol, Type>>;

/// Replaces free variables, all at once; of two entries for one name the first counts. A quantifier whose name a
/// replacement uses is renamed (`a` to `a0`), even if nothing below it is replaced.
Type replaceAllTypeVars(const TypeSubstitution& substitution, Type type);
Constraint replaceAllTypeVars(const TypeSubstitution& substitution, Constraint constraint);
Type replaceTypeVars(Symbol name, Type replacement, Type type);

/// Pairs the parameters of a class, a synonym or a data type with the types given for them, as far as both go.
TypeSubstitution bindArguments(List<TypeArgument> parameters, List<Type> types);
/// The parameters as types.
List<Type> argumentVariables(List<TypeArgument> parameters);

/// The variables that occur, bound or not, each once, in the order of their first occurrence.
std::vector<Symbol> usedTypeVariables(Type type);
/// Likewise those that no quantifier of the type binds.
std::vector<Symbol> freeTypeVariables(Type type);

/// Binds the free variables, the first outermost.
Type quantify(Type type);
/// Reorders the leading quantifiers and constraints so that all the quantifiers come first.
Type moveQuantifiersToFront(Type type);
/// Whether the root, below parentheses and kind annotations, is anything but a quantifier.
bool isMonoType(Type type);

// Traversals. Children come in field order, a constraint's arguments before the body; kinds are never entered. A
// rewrite returns the very node it was given when nothing in it changed.

/// Whether the node is of a kind that has no children.
inline bool isLeaf(Type type) {
  return !type.is<TypeApp, ForAll, ConstrainedType, RCons, KindedType, BinaryNoParensType, ParensInType>();
}

void forEachChild(Type type, FunctionRef<void(Type)> visit);
Type mapChildren(Type type, FunctionRef<Type(Type)> rewrite);
Result<Type> mapChildrenM(Type type, FunctionRef<Result<Type>(Type)> rewrite);

/// Visits every node, each before its children.
void everythingOnTypes(Type type, FunctionRef<void(Type)> visit);
/// Rewrites every node, each after its children.
Type everywhereOnTypes(Type type, FunctionRef<Type(Type)> rewrite);
Result<Type> everywhereOnTypesM(Type type, FunctionRef<Result<Type>(Type)> rewrite);
/// Rewrites a node, then the children of the result. A result without children is rewritten a second and last time.
Result<Type> everywhereOnTypesTopDownM(Type type, FunctionRef<Result<Type>(Type)> rewrite);

}  // namespace orvanta
