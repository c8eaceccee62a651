/*
 * Holds the contexts in which a diagnostic can arise, a plain struct for each, and gathers them
 * into the single node type ErrorMessageHint. A hint carries fragments of the program and not
 * finished text, so that types can be renumbered, repeats dropped and the depth chosen before
 * anything is printed. A new kind of hint has to join the node's list, and the code that words
 * hints needs a case for it.
 */
#pragma once

#include "Language/Orvanta/AST/Declarations.h"

namespace orvanta {

// The order of the fields matters where they hold types: these are rewritten in that order, so an
// unknown first met in `left` gets a lower number than one first met in `right`.
struct ErrorUnifyingTypes {
  Type left;
  Type right;
  DESCRIBE(ErrorUnifyingTypes, left, right);
};
// Types inside `expr` are not reached when the types of a message are rewritten.
struct ErrorInExpression {
  Expr expr;
  DESCRIBE(ErrorInExpression, expr);
};
struct ErrorInModule {
  ModuleName module;
  DESCRIBE(ErrorInModule, module);
};
struct ErrorInInstance {
  Qualified<ProperName> className;
  List<Type> types;
  DESCRIBE(ErrorInInstance, className, types);
};
struct ErrorInSubsumption {
  Type general;
  Type specific;
  DESCRIBE(ErrorInSubsumption, general, specific);
};
struct ErrorCheckingAccessor {
  Expr record;
  OVString label;
  DESCRIBE(ErrorCheckingAccessor, record, label);
};
struct ErrorCheckingType {
  Expr expr;
  Type type;
  DESCRIBE(ErrorCheckingType, expr, type);
};
struct ErrorCheckingKind {
  Type type;
  DESCRIBE(ErrorCheckingKind, type);
};
// Has no fields, since its line is the same for each guard.
struct ErrorCheckingGuard {};
struct ErrorInferringType {
  Expr expr;
  DESCRIBE(ErrorInferringType, expr);
};
struct ErrorInApplication {
  Expr function;
  Type functionType;
  Expr argument;
  DESCRIBE(ErrorInApplication, function, functionType, argument);
};
struct ErrorInDataConstructor {
  ProperName name;
  DESCRIBE(ErrorInDataConstructor, name);
};
struct ErrorInTypeConstructor {
  ProperName name;
  DESCRIBE(ErrorInTypeConstructor, name);
};
struct ErrorInBindingGroup {
  List<Ident> names;
  DESCRIBE(ErrorInBindingGroup, names);
};
struct ErrorInDataBindingGroup {
  List<ProperName> names;
  DESCRIBE(ErrorInDataBindingGroup, names);
};
struct ErrorInTypeSynonym {
  ProperName name;
  DESCRIBE(ErrorInTypeSynonym, name);
};
struct ErrorInValueDeclaration {
  Ident name;
  DESCRIBE(ErrorInValueDeclaration, name);
};
struct ErrorInTypeDeclaration {
  Ident name;
  DESCRIBE(ErrorInTypeDeclaration, name);
};
struct ErrorInTypeClassDeclaration {
  ProperName name;
  DESCRIBE(ErrorInTypeClassDeclaration, name);
};
struct ErrorInForeignImport {
  Ident name;
  DESCRIBE(ErrorInForeignImport, name);
};
// Unlike those inside an expression, the types among the constraint's arguments are rewritten with
// the rest.
struct ErrorSolvingConstraint {
  Constraint constraint;
  DESCRIBE(ErrorSolvingConstraint, constraint);
};
// The first span is the one shown as the position.
struct PositionedError {
  List<SourceSpan> spans;  ///< never empty
  DESCRIBE(PositionedError, spans);
};

/// A context in which a diagnostic arose.
struct ErrorMessageHint
    : Node<ErrorUnifyingTypes, ErrorInExpression, ErrorInModule, ErrorInInstance, ErrorInSubsumption,
           ErrorCheckingAccessor, ErrorCheckingType, ErrorCheckingKind, ErrorCheckingGuard, ErrorInferringType,
           ErrorInApplication, ErrorInDataConstructor, ErrorInTypeConstructor, ErrorInBindingGroup,
           ErrorInDataBindingGroup, ErrorInTypeSynonym, ErrorInValueDeclaration, ErrorInTypeDeclaration,
           ErrorInTypeClassDeclaration, ErrorInForeignImport, ErrorSolvingConstraint, PositionedError> {
  using Node::Node;
};

}  // namespace orvanta
