#pragma once

// Names, imports and exports as they would be written in the source.

#include <string>

#include "Language/Orvanta/References.h"

namespace orvanta {

/// An operator is in parentheses.
std::string runName(const Name& name);

/// An item of an import or export list. A re-export has no written form.
std::optional<std::string> prettyPrintRef(DeclarationRef ref);

/// The same, but a type without its constructors, and a re-export as what it exports.
std::string prettyPrintExport(DeclarationRef ref);

/// What follows the keyword `import`.
std::string prettyPrintImport(ModuleName module, const ImportDeclarationType& importType,
                              std::optional<ModuleName> qualifier);

/// A whole declaration that imports exactly `refs`.
std::string suggestedImportLine(ModuleName module, List<DeclarationRef> refs, std::optional<ModuleName> qualifier);

}  // namespace orvanta
