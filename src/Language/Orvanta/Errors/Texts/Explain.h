/*
 * Declares one overload set that turns a diagnostic body into a Box of text. The static type of
 * the body picks the overload, so code that holds a general body must first unpack it to its
 * concrete kind. Style comes first in each signature and decides how code, names and spans are
 * shown and how deep types are printed; texts that need none of this leave it unnamed. A new kind
 * of diagnostic needs a declaration here and a definition in the file of its group.
 */
#pragma once

// What each kind of diagnostic says, without its context. Each group is one file of this folder.

#include "Language/Orvanta/Errors/Style.h"

namespace orvanta {

// Modules, their files and their foreign code.
Box explain(const Style&, const ModuleNotFound&);
Box explain(const Style&, const DuplicateModule&);
Box explain(const Style&, const CycleInModules&);
Box explain(const Style&, const CannotDefinePrimModules&);
Box explain(const Style&, const FileIOError&);
Box explain(const Style&, const ErrorParsingModule&);
Box explain(const Style&, const ErrorParsingCSTModule&);
Box explain(const Style&, const ErrorParsingFFIModule&);
Box explain(const Style&, const MissingFFIModule&);
Box explain(const Style&, const UnnecessaryFFIModule&);
Box explain(const Style&, const MissingFFIImplementations&);
Box explain(const Style&, const AmbiguousFFIImplementation&);
Box explain(const Style&, const UnusedFFIImplementations&);
Box explain(const Style&, const InvalidFFIIdentifier&);

// Names that are unknown, ambiguous or hidden.
Box explain(const Style&, const UnknownName&);
Box explain(const Style&, const NameIsUndefined&);
Box explain(const Style&, const UndefinedTypeVariable&);
Box explain(const Style&, const ScopeConflict&);
Box explain(const Style&, const ScopeShadowing&);
Box explain(const Style&, const DeclConflict&);
Box explain(const Style&, const ShadowedName&);
Box explain(const Style&, const ShadowedTypeVar&);
Box explain(const Style&, const UnusedTypeVar&);

// Imports.
Box explain(const Style&, const UnknownImport&);
// The constructor is reported together with its type, so both names appear in the text.
Box explain(const Style&, const UnknownImportDataConstructor&);
Box explain(const Style&, const ImportHidingModule&);
Box explain(const Style&, const MisleadingEmptyTypeImport&);
// The text offers no replacement import, in step with errorSuggestion, which answers this kind
// with empty text.
Box explain(const Style&, const UnusedImport&);
// This kind and the two after it end with a replacement import. errorSuggestion builds its line
// from the same members, so a change to how one of them is made should be matched in the other.
Box explain(const Style&, const UnusedExplicitImport&);
Box explain(const Style&, const UnusedDctorImport&);
Box explain(const Style&, const UnusedDctorExplicitImport&);
// Advises merging with the import that exists already, but gives no finished line to paste.
Box explain(const Style&, const DuplicateSelectiveImport&);
// Prints the repeated import in full, with its list and qualifier, so that it can be told from
// other imports of the module.
Box explain(const Style&, const DuplicateImport&);
Box explain(const Style&, const DuplicateImportRef&);
Box explain(const Style&, const ImplicitQualifiedImport&);
// Shares its layout with the kind above and differs in the reason it gives for naming the imports.
Box explain(const Style&, const ImplicitQualifiedImportReExport&);
Box explain(const Style&, const ImplicitImport&);
Box explain(const Style&, const HidingImport&);

// Exports.
Box explain(const Style&, const UnknownExport&);
Box explain(const Style&, const UnknownExportDataConstructor&);
Box explain(const Style&, const ExportConflict&);
Box explain(const Style&, const DuplicateExportRef&);
// Several missing exports may be listed here, while the constructor kind below names exactly one.
Box explain(const Style&, const TransitiveExportError&);
Box explain(const Style&, const TransitiveDctorExportError&);

// Declarations that are repeated, malformed or cyclic.
Box explain(const Style&, const RedefinedIdent&);
Box explain(const Style&, const DuplicateValueDeclaration&);
Box explain(const Style&, const OverlappingNamesInLet&);
Box explain(const Style&, const DuplicateTypeClass&);
Box explain(const Style&, const DuplicateInstance&);
Box explain(const Style&, const DuplicateTypeArgument&);
Box explain(const Style&, const MultipleValueOpFixities&);
Box explain(const Style&, const MultipleTypeOpFixities&);
Box explain(const Style&, const OrphanTypeDeclaration&);
Box explain(const Style&, const InvalidNewtype&);
Box explain(const Style&, const CycleInDeclaration&);
// The name is optional: without it the text speaks of a set of synonyms.
Box explain(const Style&, const CycleInTypeSynonym&);
// Takes a list of classes, and a list of one is worded as a class that is its own superclass.
Box explain(const Style&, const CycleInTypeClassDeclaration&);

// Do blocks, operators, literals and the VM's limits.
Box explain(const Style&, const InvalidDoBind&);
Box explain(const Style&, const InvalidDoLet&);
Box explain(const Style&, const CannotUseBindWithDo&);
Box explain(const Style&, const IncorrectAnonymousArgument&);
Box explain(const Style&, const MixedAssociativityError&);
Box explain(const Style&, const NonAssociativeError&);
// The bounds and the name of the backend travel in the error, so the text holds no numbers of its
// own.
Box explain(const Style&, const IntOutOfRange&);
// The count includes the parameters that stand for captured values.
Box explain(const Style&, const TooManyParameters&);

// Patterns and their coverage.
Box explain(const Style&, const ArgListLengthsDiffer&);
Box explain(const Style&, const OverlappingArgNames&);
Box explain(const Style&, const CaseBinderLengthDiffers&);
Box explain(const Style&, const IncorrectConstructorArity&);
Box explain(const Style&, const InvalidOperatorInBinder&);
Box explain(const Style&, const OverlappingPattern&);
Box explain(const Style&, const IncompleteExhaustivityCheck&);

// Types and kinds that do not fit.
Box explain(const Style&, const TypesDoNotUnify&);
Box explain(const Style&, const KindsDoNotUnify&);
Box explain(const Style&, const ConstrainedTypeUnified&);
Box explain(const Style&, const InfiniteType&);
Box explain(const Style&, const InfiniteKind&);
Box explain(const Style&, const ExpectedType&);
Box explain(const Style&, const ExprDoesNotHaveType&);
Box explain(const Style&, const PartiallyAppliedSynonym&);
Box explain(const Style&, const EscapedSkolem&);
Box explain(const Style&, const PropertyIsMissing&);
Box explain(const Style&, const AdditionalProperty&);
Box explain(const Style&, const DuplicateLabel&);

// Types that were inferred.
Box explain(const Style&, const WildcardInferredType&);
// Prints the type of the hole without a depth limit, unlike the wildcard text above, and may add
// candidate values as well as local bindings.
Box explain(const Style&, const HoleInferredType&);
Box explain(const Style&, const MissingTypeDeclaration&);
Box explain(const Style&, const CannotGeneralizeRecursiveFunction&);
// Unknowns arrive as bare numbers and get a readable name in the text.
Box explain(const Style&, const AmbiguousTypeVariables&);

// Constraints that cannot be solved.
Box explain(const Style&, const NoInstanceFound&);
// The message is itself a type, so it has to be rendered before it can be shown.
Box explain(const Style&, const UserDefinedWarning&);
Box explain(const Style&, const OverlappingInstances&);
Box explain(const Style&, const UnknownClass&);
Box explain(const Style&, const PossiblyInfiniteInstance&);

// Declarations of classes and instances.
Box explain(const Style&, const UnusableDeclaration&);
Box explain(const Style&, const MissingClassMember&);
Box explain(const Style&, const ExtraneousClassMember&);
Box explain(const Style&, const ClassInstanceArityMismatch&);
Box explain(const Style&, const TypeSynonymInstance&);
Box explain(const Style&, const InvalidInstanceHead&);
Box explain(const Style&, const OrphanInstance&);

// Instances that cannot be derived.
Box explain(const Style&, const CannotDerive&);
// The arity belongs to the class, and the number set against it is counted from the types in the
// instance.
Box explain(const Style&, const InvalidDerivedInstance&);
Box explain(const Style&, const ExpectedTypeConstructor&);
Box explain(const Style&, const CannotFindDerivingType&);
Box explain(const Style&, const ExpectedWildcard&);
Box explain(const Style&, const CannotDeriveNewtypeForData&);
Box explain(const Style&, const InvalidNewtypeInstance&);
Box explain(const Style&, const MissingNewtypeSuperclassInstance&);
// Here the superclass instance could not be checked, while the kind above reports one that is not
// there.
Box explain(const Style&, const UnverifiableSuperclassInstance&);

}  // namespace orvanta
