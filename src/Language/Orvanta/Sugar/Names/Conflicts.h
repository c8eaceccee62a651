#pragma once

// Which declaration a name means when it came into scope in several ways.

#include "Language/Orvanta/Sugar/Names/Imports.h"

namespace orvanta {

/// Whether all the records lead to the same declaration.
bool isUnambiguous(const ImportRecords& records);

/// The first record if the name is unambiguous; else the only one that is local or explicit, if there is just one.
std::optional<ImportRecord> preferredRecord(const ImportRecords& records);

/// The preferred record, with a warning if it shadows another declaration. Without one, the name is in conflict.
Result<ImportRecord> checkImportConflicts(Warnings& warnings, SourceSpan span, const Name& name,
                                          const ImportRecords& records);

}  // namespace orvanta
