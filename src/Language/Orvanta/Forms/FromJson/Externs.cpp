// Reading references and the records of a module's interface.

#include "Language/Orvanta/Forms/FromJson.h"

namespace orvanta {

Decoded<> decode(Json json, Associativity& result) {
  std::string_view word = TRY(expectString("String", json)).view();
  // Each candidate is compared with the text that showAssoc gives for it, the function that
  // toJSON(Associativity) also writes with, so reading accepts exactly the words that writing
  // produces.
  for (Associativity associativity : {Associativity::Infixl, Associativity::Infixr, Associativity::Infix}) {
    // The candidate is stored before it is tested, which lets a match return at once. When no word
    // matches, result is left at Infix, and only the returned failure tells the caller not to use
    // it.
    result = associativity;
    if (showAssoc(associativity) == word) return {};
  }
  return decodingFailure("readAssoc: no parse");
}

Decoded<> decode(Json json, ExportSource& result) {
  return JsonShapes("Language.Orvanta.AST.Declarations.ExportSource").record(json, result);
}

Decoded<> decode(Json json, DeclarationRef& result) {
  return JsonShapes("Language.Orvanta.AST.Declarations.DeclarationRef").sum(json, result);
}

Decoded<> decode(Json json, ImportDeclarationType& result) {
  return JsonShapes("Language.Orvanta.AST.Declarations.ImportDeclarationType").sum(json, result);
}

Decoded<> decode(Json json, ExternsImport& result) {
  return JsonShapes("Language.Orvanta.Externs.ExternsImport").record(json, result);
}

Decoded<> decode(Json json, ExternsFixity& result) {
  return JsonShapes("Language.Orvanta.Externs.ExternsFixity").record(json, result);
}

Decoded<> decode(Json json, ExternsTypeFixity& result) {
  return JsonShapes("Language.Orvanta.Externs.ExternsTypeFixity").record(json, result);
}

Decoded<> decode(Json json, ExternsDeclaration& result) {
  // The three sums here do not share one reader: this one goes through sumOfRecords, while
  // DeclarationRef and ImportDeclarationType go through sum.
  return JsonShapes("Language.Orvanta.Externs.ExternsDeclaration").sumOfRecords(json, result);
}

Decoded<> decode(Json json, ExternsFile& result) {
  return JsonShapes("Language.Orvanta.Externs.ExternsFile").record(json, result);
}

}  // namespace orvanta
