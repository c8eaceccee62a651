#pragma once

// What a build remembers of each module's input files, so that the next one can tell whether they have changed.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Language/Orvanta/Make/ContentHash.h"
#include "Language/Orvanta/Make/Timestamp.h"
#include "Language/Orvanta/Names.h"
#include "Language/Orvanta/Result.h"

namespace orvanta {

struct CachedFile {
  Timestamp modified;
  ContentHash contentHash;

  bool operator==(const CachedFile&) const = default;
};

/// The input files of one module, by path.
using CacheInfo = std::map<std::string, CachedFile>;
using CacheDb = std::map<ModuleName, CacheInfo>;

/// An input file as it is now. It is read only if its time does not settle the matter.
struct InputStamp {
  Timestamp modified;
  std::function<Result<ContentHash>()> computeHash;
};
using InputStamps = std::map<std::string, InputStamp>;

struct CacheCheck {
  CacheInfo updated;
  bool unchanged = false;
};

/// Compares a module's inputs with what the database remembers of them.
Result<CacheCheck> checkChanged(const CacheDb& database, ModuleName module, const InputStamps& inputs);

std::string encodeCacheDb(const CacheDb& database);

/// Nothing if any part of the text is damaged.
std::optional<CacheDb> decodeCacheDb(std::string_view text);

}  // namespace orvanta
