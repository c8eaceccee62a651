#pragma once

#include <optional>

#include "Language/Orvanta/CoreFn/Module.h"
#include "Language/Orvanta/Externs.h"
#include "Language/Orvanta/Make/Cache.h"
#include "Language/Orvanta/Result.h"

namespace zemtal {

using namespace orvanta;

/// A build's only way to the world outside it. The operations on a module are called from many jobs at once, and build
/// what they return in the current arena.
class MakeActions {
 public:
  virtual ~MakeActions() = default;

  /// The module is about to be compiled.
  virtual void reportProgress(ModuleName module) = 0;

  /// Makes the module's output. That of each of its dependencies has been made, or is prebuilt.
  virtual Result<> generateCode(const corefn::Module& module) = 0;

  // The rest lets a build reuse what an earlier one left. As they stand here, nothing is left and nothing is kept.

  virtual Result<InputStamps> inputFileStamps(ModuleName /*module*/) { return InputStamps(); }
  /// The time of the module's oldest output, if none is missing.
  virtual Result<std::optional<Timestamp>> outputFileStamp(ModuleName /*module*/) { return std::nullopt; }
  virtual Result<std::optional<ExternsFile>> loadExterns(ModuleName /*module*/) { return std::nullopt; }
  virtual Result<CacheDb> loadCacheDb() { return CacheDb(); }
  virtual Result<> storeCacheDb(const CacheDb& /*database*/) { return {}; }
};

}  // namespace zemtal
