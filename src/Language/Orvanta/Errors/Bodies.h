/*
 * Defines the payloads that a diagnostic can carry and joins them in one closed sum,
 * `ErrorMessageBody`. A payload holds just the facts that its text needs; the position and the
 * module come from the hints that are wrapped around it as it travels outwards. Nothing in a
 * payload tells an error from a warning: that depends on whether it ends up in a `Failure` or in
 * `Warnings`, and `escalateSince` can turn the second into the first. Since the struct names serve
 * as codes, renaming a struct changes what `errorCode` reports.
 */
#pragma once

// One struct for each kind of diagnostic. Its name is the diagnostic's code.

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/CST/Errors.h"

namespace orvanta {

/// The local bindings in scope at a hole or a wildcard.
using LocalContext = List<std::pair<Ident, Type>>;

/// A search for what fits a hole that has yet to be made.
struct TSBefore {
  LocalContext locals;
  Chain<NamedDictionaryInScope> givens;
  // The description repeats the fields in their order of declaration. A field that is added to a
  // struct belongs here too, or code that works through the description will pass over it.
  DESCRIBE(TSBefore, locals, givens);
};
/// What the search found.
struct TSAfter {
  List<std::pair<Qualified<Symbol>, Type>> identifiers;
  // Absent is not the same as empty: an empty list is still a result about record fields, while an
  // absent one says nothing about them.
  std::optional<List<std::pair<Label, Type>>> recordFields;
  DESCRIBE(TSAfter, identifiers, recordFields);
};
// Holds one of the two stages at a time, so a reader has to check which it is before using
// identifiers or fields. A search that is still in the first stage has its inputs but no results.
struct TypeSearch : OneOf<TSBefore, TSAfter> {
  using OneOf::OneOf;
};

/// A syntax error as a list of what was found and what was wanted.
struct ParseError {
  List<Symbol> met;  ///< the input at which the parser stopped; an empty text stands for its end
  List<Symbol> unexpected;
  List<Symbol> expected;
  List<Symbol> messages;
  DESCRIBE(ParseError, met, unexpected, expected, messages);
};

// Modules and files.

struct ModuleNotFound {
  ModuleName module;
  DESCRIBE(ModuleNotFound, module);
};
struct ErrorParsingFFIModule {
  Symbol path;
  List<Symbol> details;
  DESCRIBE(ErrorParsingFFIModule, path, details);
};
struct ErrorParsingModule {
  ParseError error;
  DESCRIBE(ErrorParsingModule, error);
};
// The counterpart of `ErrorParsingModule` that keeps the parser's own error in place of a
// `ParseError`. `errorCode` gives it the other's name, so this struct's name is not seen as a code
// there.
struct ErrorParsingCSTModule {
  cst::ParserError error;
  DESCRIBE(ErrorParsingCSTModule, error);
};
// There is no path here, unlike in `UnnecessaryFFIModule`, where a file does exist and can be
// named.
struct MissingFFIModule {
  ModuleName module;
  DESCRIBE(MissingFFIModule, module);
};
struct UnnecessaryFFIModule {
  ModuleName module;
  Symbol path;
  DESCRIBE(UnnecessaryFFIModule, module, path);
};
// Names are gathered in a list, so one diagnostic can cover several of them in the same module.
struct MissingFFIImplementations {
  ModuleName module;
  List<Ident> names;
  DESCRIBE(MissingFFIImplementations, module, names);
};
struct UnusedFFIImplementations {
  ModuleName module;
  List<Ident> names;
  DESCRIBE(UnusedFFIImplementations, module, names);
};
// The name is plain text and not an `Ident`, because it is reported for not being usable as one.
struct InvalidFFIIdentifier {
  ModuleName module;
  Symbol name;
  DESCRIBE(InvalidFFIIdentifier, module, name);
};
struct FileIOError {
  Symbol attempt;  ///< what could not be done
  Symbol failure;  ///< what the platform said
  DESCRIBE(FileIOError, attempt, failure);
};

// Declarations, names and scopes.

struct InfiniteType {
  Type type;
  DESCRIBE(InfiniteType, type);
};
struct InfiniteKind {
  Kind kind;
  DESCRIBE(InfiniteKind, kind);
};
// This and the next struct have the same single field. The type alone tells an operator on values
// from one on types, and gives each case a code of its own.
struct MultipleValueOpFixities {
  OpName op;
  DESCRIBE(MultipleValueOpFixities, op);
};
struct MultipleTypeOpFixities {
  OpName op;
  DESCRIBE(MultipleTypeOpFixities, op);
};
struct OrphanTypeDeclaration {
  Ident name;
  DESCRIBE(OrphanTypeDeclaration, name);
};
struct RedefinedIdent {
  Ident name;
  DESCRIBE(RedefinedIdent, name);
};
// A body without fields needs no description. Where the trouble lies can then be learnt from the
// hints alone, so such an error is of little use without a position.
struct OverlappingNamesInLet {};
// The name keeps its qualifier as part of the reference. In `UnknownImport` the module is a
// separate field instead, and `UnknownExport` has none, so there the module has to come from a
// hint.
struct UnknownName {
  Qualified<Name> name;
  DESCRIBE(UnknownName, name);
};
struct UnknownImport {
  ModuleName module;
  Name name;
  DESCRIBE(UnknownImport, module, name);
};
struct UnknownImportDataConstructor {
  ModuleName module;
  ProperName type;
  ProperName constructor;
  DESCRIBE(UnknownImportDataConstructor, module, type, constructor);
};
struct UnknownExport {
  Name name;
  DESCRIBE(UnknownExport, name);
};
struct UnknownExportDataConstructor {
  ProperName type;
  ProperName constructor;
  DESCRIBE(UnknownExportDataConstructor, type, constructor);
};
// Lists the modules side by side without choosing one. `ScopeShadowing` differs in that one
// declaration is used, and it keeps that one apart from those it hides.
struct ScopeConflict {
  Name name;
  List<ModuleName> modules;
  DESCRIBE(ScopeConflict, name, modules);
};
struct ScopeShadowing {
  Name name;
  std::optional<ModuleName> used;  ///< absent when the local declaration is used
  List<ModuleName> shadowed;
  DESCRIBE(ScopeShadowing, name, used, shadowed);
};
struct DeclConflict {
  Name name;
  Name existing;
  DESCRIBE(DeclConflict, name, existing);
};
struct ExportConflict {
  Qualified<Name> name;
  Qualified<Name> existing;
  DESCRIBE(ExportConflict, name, existing);
};
struct DuplicateModule {
  ModuleName module;
  DESCRIBE(DuplicateModule, module);
};
// This span belongs to the body and is separate from the position in the hints.
// `stripModuleAndSpan` therefore leaves it in place, and `errorSpan` does not return it.
struct DuplicateTypeClass {
  ProperName name;
  SourceSpan span;
  DESCRIBE(DuplicateTypeClass, name, span);
};
struct DuplicateInstance {
  Ident name;
  SourceSpan span;
  DESCRIBE(DuplicateInstance, name, span);
};
struct DuplicateTypeArgument {
  Symbol name;
  DESCRIBE(DuplicateTypeArgument, name);
};
struct InvalidDoBind {};
struct InvalidDoLet {};
struct CycleInDeclaration {
  Ident name;
  DESCRIBE(CycleInDeclaration, name);
};
struct CycleInTypeSynonym {
  std::optional<ProperName> name;  ///< absent for a cycle through several synonyms
  DESCRIBE(CycleInTypeSynonym, name);
};
// Holds the classes as a list, since a cycle can run through several: if A needs B and B needs A,
// both have to be named to show it.
struct CycleInTypeClassDeclaration {
  List<Qualified<ProperName>> classes;
  DESCRIBE(CycleInTypeClassDeclaration, classes);
};
struct CycleInModules {
  List<ModuleName> modules;
  DESCRIBE(CycleInModules, modules);
};
struct NameIsUndefined {
  Ident name;
  DESCRIBE(NameIsUndefined, name);
};
struct UndefinedTypeVariable {
  Symbol name;
  DESCRIBE(UndefinedTypeVariable, name);
};

// Types, classes and instances.

struct PartiallyAppliedSynonym {
  Qualified<ProperName> name;
  DESCRIBE(PartiallyAppliedSynonym, name);
};
struct EscapedSkolem {
  Symbol name;
  // Optional, because the place of binding may be unknown. Like the spans of the duplicate
  // declarations above, it is not the position of the error itself.
  std::optional<SourceSpan> boundAt;
  Type type;
  DESCRIBE(EscapedSkolem, name, boundAt, type);
};
struct TypesDoNotUnify {
  Type left;
  Type right;
  DESCRIBE(TypesDoNotUnify, left, right);
};
// Mirrors `TypesDoNotUnify` one level up. Kinds have their own type here, so the two cannot share
// a struct.
struct KindsDoNotUnify {
  Kind left;
  Kind right;
  DESCRIBE(KindsDoNotUnify, left, right);
};
struct ConstrainedTypeUnified {
  Type constrained;
  Type other;
  DESCRIBE(ConstrainedTypeUnified, constrained, other);
};
struct OverlappingInstances {
  Qualified<ProperName> className;
  List<Type> types;
  List<Qualified<Ident>> instances;
  DESCRIBE(OverlappingInstances, className, types, instances);
};
// Carries the whole constraint, where the neighbouring structs spell out a class and its types.
struct NoInstanceFound {
  Constraint constraint;
  DESCRIBE(NoInstanceFound, constraint);
};
struct AmbiguousTypeVariables {
  Type type;
  // The unknowns are given by number, as they have no names of their own; the type beside them is
  // the context in which they can be shown.
  List<int64_t> unknowns;
  DESCRIBE(AmbiguousTypeVariables, type, unknowns);
};
struct UnknownClass {
  Qualified<ProperName> className;
  DESCRIBE(UnknownClass, className);
};
struct PossiblyInfiniteInstance {
  Qualified<ProperName> className;
  List<Type> types;
  DESCRIBE(PossiblyInfiniteInstance, className, types);
};
struct CannotDerive {
  Qualified<ProperName> className;
  List<Type> types;
  DESCRIBE(CannotDerive, className, types);
};
struct InvalidDerivedInstance {
  Qualified<ProperName> className;
  List<Type> types;
  int64_t arity;  ///< of the class
  DESCRIBE(InvalidDerivedInstance, className, types, arity);
};
struct ExpectedTypeConstructor {
  Qualified<ProperName> className;
  List<Type> types;
  Type type;
  DESCRIBE(ExpectedTypeConstructor, className, types, type);
};
struct InvalidNewtypeInstance {
  Qualified<ProperName> className;
  List<Type> types;
  DESCRIBE(InvalidNewtypeInstance, className, types);
};
// Has the same fields as `UnverifiableSuperclassInstance`, in the same order. Both begin with two
// class names of one type, so swapping the superclass and the class would compile without
// complaint.
struct MissingNewtypeSuperclassInstance {
  Qualified<ProperName> superclass;
  Qualified<ProperName> className;
  List<Type> types;
  DESCRIBE(MissingNewtypeSuperclassInstance, superclass, className, types);
};
struct UnverifiableSuperclassInstance {
  Qualified<ProperName> superclass;
  Qualified<ProperName> className;
  List<Type> types;
  DESCRIBE(UnverifiableSuperclassInstance, superclass, className, types);
};
struct CannotFindDerivingType {
  ProperName name;
  DESCRIBE(CannotFindDerivingType, name);
};
struct DuplicateLabel {
  Label label;
  // Absent when there is no expression to show, so code that prints the label must do without it.
  std::optional<Expr> expr;
  DESCRIBE(DuplicateLabel, label, expr);
};
struct DuplicateValueDeclaration {
  Ident name;
  DESCRIBE(DuplicateValueDeclaration, name);
};
struct ArgListLengthsDiffer {
  Ident name;
  DESCRIBE(ArgListLengthsDiffer, name);
};
struct OverlappingArgNames {
  // Absent when there is no declaration's name to give.
  std::optional<Ident> declaration;
  DESCRIBE(OverlappingArgNames, declaration);
};
// One body can list several members with their types. `ExtraneousClassMember` names a single one,
// so two surplus members take two errors.
struct MissingClassMember {
  List<std::pair<Ident, Type>> members;
  DESCRIBE(MissingClassMember, members);
};
struct ExtraneousClassMember {
  Ident member;
  Qualified<ProperName> className;
  DESCRIBE(ExtraneousClassMember, member, className);
};
struct ExpectedType {
  Type type;
  Kind kind;
  DESCRIBE(ExpectedType, type, kind);
};
struct IncorrectConstructorArity {
  Qualified<ProperName> constructor;
  // The order matters, since both counts have the same type: a constructor of two arguments
  // matched with three gives expected 2 and given 3.
  int64_t expected;
  int64_t given;
  DESCRIBE(IncorrectConstructorArity, constructor, expected, given);
};
struct ExprDoesNotHaveType {
  Expr expr;
  Type type;
  DESCRIBE(ExprDoesNotHaveType, expr, type);
};
struct PropertyIsMissing {
  Label label;
  DESCRIBE(PropertyIsMissing, label);
};
struct AdditionalProperty {
  Label label;
  DESCRIBE(AdditionalProperty, label);
};
struct TypeSynonymInstance {};
struct OrphanInstance {
  Ident name;
  Qualified<ProperName> className;
  // Whoever builds this has to sort the modules and drop repeats first, as a plain list does
  // neither. Modules B, A, B must be stored as A, B for the text to come out the same each time.
  List<ModuleName> homes;  ///< where it would be no orphan: ascending, each once
  List<Type> types;
  DESCRIBE(OrphanInstance, name, className, homes, types);
};
struct InvalidNewtype {
  ProperName name;
  DESCRIBE(InvalidNewtype, name);
};
struct InvalidInstanceHead {
  Type type;
  DESCRIBE(InvalidInstanceHead, type);
};
// The required references are those that the export of `ref` depends on, and there can be several.
// `TransitiveDctorExportError` needs just one constructor in their place.
struct TransitiveExportError {
  DeclarationRef ref;
  List<DeclarationRef> required;
  DESCRIBE(TransitiveExportError, ref, required);
};
struct TransitiveDctorExportError {
  DeclarationRef ref;
  ProperName constructor;
  DESCRIBE(TransitiveDctorExportError, ref, constructor);
};

// Shadowing, holes, coverage and imports.

struct ShadowedName {
  Ident name;
  DESCRIBE(ShadowedName, name);
};
// Type variables are plain symbols here, as in the other bodies that name one, while values are
// `Ident`s; hence a struct apart from `ShadowedName`.
struct ShadowedTypeVar {
  Symbol name;
  DESCRIBE(ShadowedTypeVar, name);
};
struct UnusedTypeVar {
  Symbol name;
  DESCRIBE(UnusedTypeVar, name);
};
struct WildcardInferredType {
  Type type;
  LocalContext context;
  DESCRIBE(WildcardInferredType, type, context);
};
struct HoleInferredType {
  Symbol name;
  Type type;
  LocalContext context;
  // There are three cases to handle: no search at all, one that has yet to be made, and one with
  // its results.
  std::optional<TypeSearch> search;
  DESCRIBE(HoleInferredType, name, type, context, search);
};
struct MissingTypeDeclaration {
  Ident name;
  Type type;
  DESCRIBE(MissingTypeDeclaration, name, type);
};
struct OverlappingPattern {
  List<List<Binder>> rows;
  // Code that prints the rows should say so when this is false, or the reader would take a
  // shortened list for the full one.
  bool complete;  ///< false when rows were left out
  DESCRIBE(OverlappingPattern, rows, complete);
};
struct IncompleteExhaustivityCheck {};
struct MisleadingEmptyTypeImport {
  ModuleName module;
  ProperName type;
  DESCRIBE(MisleadingEmptyTypeImport, module, type);
};
struct ImportHidingModule {
  ModuleName module;
  DESCRIBE(ImportHidingModule, module);
};
// An absent qualifier means an import without one. The same module may be imported both ways, so
// the qualifier is needed to tell which import is meant.
struct UnusedImport {
  ModuleName module;
  std::optional<ModuleName> qualifier;
  DESCRIBE(UnusedImport, module, qualifier);
};
// Keeps what is unused apart from what is suggested, since the text needs both: with `a` and `b`
// listed and just `a` in use, `b` is unused and `a` is the suggestion.
struct UnusedExplicitImport {
  ModuleName module;
  List<Name> unused;
  std::optional<ModuleName> qualifier;
  List<DeclarationRef> suggested;
  DESCRIBE(UnusedExplicitImport, module, unused, qualifier, suggested);
};
struct UnusedDctorImport {
  ModuleName module;
  ProperName type;
  std::optional<ModuleName> qualifier;
  List<DeclarationRef> suggested;
  DESCRIBE(UnusedDctorImport, module, type, qualifier, suggested);
};
// Unlike `UnusedDctorImport`, this says which constructors are unused, which makes sense when the
// import lists them by name.
struct UnusedDctorExplicitImport {
  ModuleName module;
  ProperName type;
  List<ProperName> unused;
  std::optional<ModuleName> qualifier;
  List<DeclarationRef> suggested;
  DESCRIBE(UnusedDctorExplicitImport, module, type, unused, qualifier, suggested);
};
struct DuplicateSelectiveImport {
  ModuleName module;
  DESCRIBE(DuplicateSelectiveImport, module);
};
// The import's kind and qualifier are kept along with the module, so the text can show the whole
// import and not just its module.
struct DuplicateImport {
  ModuleName module;
  ImportDeclarationType importType;
  std::optional<ModuleName> qualifier;
  DESCRIBE(DuplicateImport, module, importType, qualifier);
};
struct DuplicateImportRef {
  Name name;
  DESCRIBE(DuplicateImportRef, name);
};
struct DuplicateExportRef {
  Name name;
  DESCRIBE(DuplicateExportRef, name);
};
// The bounds travel with the value, so the text can be made from the body alone, without asking
// the backend. All three are `Integer`s, as the value may lie beyond the backend's own range.
struct IntOutOfRange {
  Integer value;
  Symbol backend;
  Integer lowest;
  Integer highest;
  DESCRIBE(IntOutOfRange, value, backend, lowest, highest);
};
struct ImplicitQualifiedImport {
  ModuleName module;
  ModuleName qualifier;
  List<DeclarationRef> suggested;
  DESCRIBE(ImplicitQualifiedImport, module, qualifier, suggested);
};
// Repeats the fields of `ImplicitQualifiedImport`; the separate type records the re-export and
// gives it its own code.
struct ImplicitQualifiedImportReExport {
  ModuleName module;
  ModuleName qualifier;
  List<DeclarationRef> suggested;
  DESCRIBE(ImplicitQualifiedImportReExport, module, qualifier, suggested);
};
struct ImplicitImport {
  ModuleName module;
  List<DeclarationRef> suggested;
  DESCRIBE(ImplicitImport, module, suggested);
};
struct HidingImport {
  ModuleName module;
  List<DeclarationRef> suggested;
  DESCRIBE(HidingImport, module, suggested);
};

// Binders, operators and the rest.

struct CaseBinderLengthDiffers {
  // The number given is not stored, as it is the length of `binders`: expected 2 with three
  // binders means one too many.
  int64_t expected;
  List<Binder> binders;
  DESCRIBE(CaseBinderLengthDiffers, expected, binders);
};
struct IncorrectAnonymousArgument {};
struct InvalidOperatorInBinder {
  Qualified<OpName> op;
  Qualified<Ident> alias;
  DESCRIBE(InvalidOperatorInBinder, op, alias);
};
struct CannotGeneralizeRecursiveFunction {
  Ident name;
  Type type;
  DESCRIBE(CannotGeneralizeRecursiveFunction, name, type);
};
struct CannotDeriveNewtypeForData {
  ProperName type;
  DESCRIBE(CannotDeriveNewtypeForData, type);
};
struct ExpectedWildcard {
  ProperName type;
  DESCRIBE(ExpectedWildcard, type);
};
struct CannotUseBindWithDo {
  Ident name;
  DESCRIBE(CannotUseBindWithDo, name);
};
struct ClassInstanceArityMismatch {
  Ident name;
  Qualified<ProperName> className;
  int64_t expected;
  int64_t given;
  DESCRIBE(ClassInstanceArityMismatch, name, className, expected, given);
};
struct UserDefinedWarning {
  // The text is held as a type, so it has to be turned into words when the warning is shown.
  Type message;
  DESCRIBE(UserDefinedWarning, message);
};
struct UnusableDeclaration {
  Ident name;
  List<List<Symbol>> undetermined;
  DESCRIBE(UnusableDeclaration, name, undetermined);
};
struct CannotDefinePrimModules {
  ModuleName module;
  DESCRIBE(CannotDefinePrimModules, module);
};
// Pairs each operator with its associativity, because the clash lies between those.
// `NonAssociativeError` can leave it out, as it is the same for its whole list.
struct MixedAssociativityError {
  List<std::pair<Qualified<OpName>, Associativity>> operators;
  DESCRIBE(MixedAssociativityError, operators);
};
struct NonAssociativeError {
  List<Qualified<OpName>> operators;
  DESCRIBE(NonAssociativeError, operators);
};
/// A function whose translation takes more parameters than the VM can load.
struct TooManyParameters {
  // The captured ones are part of this total: with a count of 300 and 20 captured, 280 are for
  // other parameters. The default of 0 lets a caller with nothing captured give the count alone.
  int64_t count;
  int64_t captured = 0;  ///< how many are for values that the function uses from around it
  DESCRIBE(TooManyParameters, count, captured);
};

/// A foreign module defines a name at several arities, and its export list does not single out the one that the name
/// alone stands for.
struct AmbiguousFFIImplementation {
  ModuleName module;
  Symbol path;
  Symbol name;
  List<Symbol> definitions;  ///< as `'name'/arity`, in the file's order
  // Tells apart the two ways in which the export list fails to decide. With definitions `'f'/1`
  // and `'f'/2`, it is true if both are exported and false if neither is.
  bool manyExported;         ///< else none is
  DESCRIBE(AmbiguousFFIImplementation, module, path, name, definitions, manyExported);
};

// A new kind of diagnostic must be added to this list before it can serve as a body. The order
// sets each alternative's index, and `errorCode` builds its table of names from the same list, so
// the two stay in step: `ModuleNotFound` is at 0 and `ErrorParsingFFIModule` at 1 in both. An
// index is therefore no lasting identity, since an insertion shifts those after it; the name is
// what stays.
struct ErrorMessageBody
    : Node<ModuleNotFound, ErrorParsingFFIModule, ErrorParsingModule, ErrorParsingCSTModule, MissingFFIModule,
           UnnecessaryFFIModule, MissingFFIImplementations, UnusedFFIImplementations, InvalidFFIIdentifier, FileIOError,
           InfiniteType, InfiniteKind, MultipleValueOpFixities, MultipleTypeOpFixities, OrphanTypeDeclaration,
           RedefinedIdent, OverlappingNamesInLet, UnknownName, UnknownImport, UnknownImportDataConstructor,
           UnknownExport, UnknownExportDataConstructor, ScopeConflict, ScopeShadowing, DeclConflict, ExportConflict,
           DuplicateModule, DuplicateTypeClass, DuplicateInstance, DuplicateTypeArgument, InvalidDoBind, InvalidDoLet,
           CycleInDeclaration, CycleInTypeSynonym, CycleInTypeClassDeclaration, CycleInModules, NameIsUndefined,
           UndefinedTypeVariable, PartiallyAppliedSynonym, EscapedSkolem, TypesDoNotUnify, KindsDoNotUnify,
           ConstrainedTypeUnified, OverlappingInstances, NoInstanceFound, AmbiguousTypeVariables, UnknownClass,
           PossiblyInfiniteInstance, CannotDerive, InvalidDerivedInstance, ExpectedTypeConstructor,
           InvalidNewtypeInstance, MissingNewtypeSuperclassInstance, UnverifiableSuperclassInstance,
           CannotFindDerivingType, DuplicateLabel, DuplicateValueDeclaration, ArgListLengthsDiffer, OverlappingArgNames,
           MissingClassMember, ExtraneousClassMember, ExpectedType, IncorrectConstructorArity, ExprDoesNotHaveType,
           PropertyIsMissing, AdditionalProperty, TypeSynonymInstance, OrphanInstance, InvalidNewtype,
           InvalidInstanceHead, TransitiveExportError, TransitiveDctorExportError, ShadowedName, ShadowedTypeVar,
           UnusedTypeVar, WildcardInferredType, HoleInferredType, MissingTypeDeclaration, OverlappingPattern,
           IncompleteExhaustivityCheck, MisleadingEmptyTypeImport, ImportHidingModule, UnusedImport,
           UnusedExplicitImport, UnusedDctorImport, UnusedDctorExplicitImport, DuplicateSelectiveImport,
           DuplicateImport, DuplicateImportRef, DuplicateExportRef, IntOutOfRange, ImplicitQualifiedImport,
           ImplicitQualifiedImportReExport, ImplicitImport, HidingImport, CaseBinderLengthDiffers,
           IncorrectAnonymousArgument, InvalidOperatorInBinder, CannotGeneralizeRecursiveFunction,
           CannotDeriveNewtypeForData, ExpectedWildcard, CannotUseBindWithDo, ClassInstanceArityMismatch,
           UserDefinedWarning, UnusableDeclaration, CannotDefinePrimModules, MixedAssociativityError,
           NonAssociativeError, TooManyParameters, AmbiguousFFIImplementation> {
  using Node::Node;
};

}  // namespace orvanta
