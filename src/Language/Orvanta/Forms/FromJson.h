/*
 * Declares how the types of a stored interface are read back from JSON. The overloads share one
 * name and are chosen by the type of the second argument, which receives the value, while the
 * returned Decoded<> tells whether reading succeeded. Because of that, the reader of a compound
 * type can call decode on its parts without naming their types. ExternsFile is the outermost form.
 */
#pragma once

// The JSON forms that are read, as by `parseJSON<Type>(json)`: all that `externs.json` is made of.

#include "Language/Orvanta/Externs.h"
#include "Support/JsonDecoding.h"

namespace orvanta {

Decoded<> decode(Json json, ProperName& result);
Decoded<> decode(Json json, OpName& result);
Decoded<> decode(Json json, ModuleName& result);
Decoded<> decode(Json json, Ident& result);
Decoded<> decode(Json json, OVString& result);
Decoded<> decode(Json json, Label& result);

// Defined here because it is a template over the type of the name. The decoder for T is chosen
// when the template is used, so Qualified<Ident> and Qualified<ProperName> need no code of their
// own.
template <class T>
Decoded<> decode(Json json, Qualified<T>& result) {
  return JsonShapes("Language.Orvanta.Names.Qualified").positional(json, result);
}

Decoded<> decode(Json json, SourcePos& result);
// Made up of two positions, so it relies on the overload above.
Decoded<> decode(Json json, SourceSpan& result);
Decoded<> decode(Json json, Comment& result);
Decoded<> decode(Json json, SourceAnn& result);

// In these three, an annotation that is missing or malformed reads as the null one.
Decoded<> decode(Json json, Kind& result);
// Types and constraints contain each other, so these overloads must be declared together before
// either is defined.
Decoded<> decode(Json json, Type& result);
Decoded<> decode(Json json, Constraint& result);

Decoded<> decode(Json json, SkolemScope& result);
Decoded<> decode(Json json, PartialConstraintData& result);
Decoded<> decode(Json json, FunctionalDependency& result);
Decoded<> decode(Json json, TypeKind& result);
Decoded<> decode(Json json, DataDeclType& result);

Decoded<> decode(Json json, Associativity& result);
Decoded<> decode(Json json, ExportSource& result);
// A re-export holds another reference, so reading one can lead back to this overload.
Decoded<> decode(Json json, DeclarationRef& result);
Decoded<> decode(Json json, ImportDeclarationType& result);
Decoded<> decode(Json json, ExternsImport& result);
Decoded<> decode(Json json, ExternsFixity& result);
Decoded<> decode(Json json, ExternsTypeFixity& result);
// Has to tell the seven ED records apart and store the one that was found.
Decoded<> decode(Json json, ExternsDeclaration& result);
// A failure in any part has to be passed up through the returned value, so `result` should be used
// only after a success.
Decoded<> decode(Json json, ExternsFile& result);

}  // namespace orvanta
