/*
 * Settles which import record a name stands for when several brought it into scope. Two records
 * count as the same declaration when their entries were defined in the same module. The check
 * yields one record, with a warning if it shadows others, or a conflict that lists the modules
 * involved.
 */
#include "Language/Orvanta/Sugar/Names/Conflicts.h"

#include <algorithm>

namespace orvanta {
namespace {

ModuleName definedIn(const ImportRecord& record) { return record.entry->definedIn(); }

bool isImplicit(const ImportRecord& record) { return record.import->provenance == ImportProvenance::FromImplicit; }

// For each declaration, in the order of the defining modules, the module through which it was last imported.
std::vector<ModuleName> modulesInvolved(ImportRecords records) {
  // The records arrive latest import first, so the sort has to be stable for the erase to keep the
  // latest of each defining module.
  std::ranges::stable_sort(records, {}, definedIn);
  records.erase(std::ranges::unique(records, {}, definedIn).begin(), records.end());
  std::vector<ModuleName> modules;
  for (const ImportRecord& record : records) modules.push_back(record.import->module);
  return modules;
}

ErrorMessage shadowingWarning(const Name& name, const Import& winner, const ImportRecords& records) {
  std::vector<ModuleName> shadowed = modulesInvolved(records);
  if (auto own = std::ranges::find(shadowed, winner.module); own != shadowed.end()) shadowed.erase(own);
  auto used = winner.provenance == ImportProvenance::Local ? std::nullopt : std::optional(winner.module);
  // The search finds a record, because the one caller gets here only with rival declarations and a
  // single record that is not implicit.
  return errorMessage(std::ranges::find_if(records, isImplicit)->import->span, ScopeShadowing{name, used, shadowed});
}

}  // namespace

bool isUnambiguous(const ImportRecords& records) {
  return std::ranges::adjacent_find(records, std::not_equal_to(), definedIn) == records.end();
}

std::optional<ImportRecord> preferredRecord(const ImportRecords& records) {
  // The records must not be empty: an empty list counts as unambiguous but has no front.
  if (isUnambiguous(records)) return records.front();
  if (std::ranges::count(records, false, isImplicit) != 1) return std::nullopt;
  return *std::ranges::find_if_not(records, isImplicit);
}

Result<ImportRecord> checkImportConflicts(Warnings& warnings, SourceSpan span, const Name& name,
                                          const ImportRecords& records) {
  std::optional<ImportRecord> preferred = preferredRecord(records);
  if (!preferred) return fail(span, ScopeConflict{name, modulesInvolved(records)});
  if (!isUnambiguous(records)) warnings.add(shadowingWarning(name, *preferred->import, records));
  return *preferred;
}

}  // namespace orvanta
