#pragma once

#include "Language/Orvanta/Sugar/Names/Imports.h"

namespace orvanta {

struct UsedName {
  ImportRecord record;  ///< how it was reached
  size_t lastUse;       ///< greater for a name that was used later
  bool shadows;         ///< another declaration of the name is in scope too
};

/// The names that were looked up, as they were written.
using UsedNames = absl::flat_hash_map<Qualified<Name>, UsedName>;

/// Qualifies each name that is not bound locally by the module that defines it, and notes its use. Fails with the first
/// error of each declaration that has one.
Result<List<Declaration>> renameDeclarations(Warnings& warnings, const Imports& imports, UsedNames& used,
                                             List<Declaration> declarations);

}  // namespace orvanta
