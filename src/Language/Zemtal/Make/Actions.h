#pragma once

#include <optional>

#include "Language/Orvanta/CoreFn/Module.h"
#include "Language/Orvanta/Docs/Types.h"
#include "Language/Orvanta/Externs.h"
#include "Language/Orvanta/Make/Cache.h"
#include "Language/Orvanta/Result.h"

namespace zemtal {

using namespace orvanta;

/// Makes a module's documentation in the current arena. Unless it is called, no work is spent on that.
using DeferredDocs = FunctionRef<docs::Module()>;

/// A build's only way to the world outside it. The operations on a module are called from many jobs at once, and build
/// what they return in the current arena.
class MakeActions {
 public:
  virtual ~MakeActions() = default;

  /// The module is about to be compiled.
  virtual void reportProgress(ModuleName module) = 0;

  /// Makes the module's output. That of each of its dependencies has been made, or is prebuilt.
  virtual Result<> generateCode(const corefn::Module& module, DeferredDocs documentation) = 0;

  /// Writes the documentation of the built-in modules, if the build is to have it. All jobs have ended by then.
  virtual Result<> writePrimDocs() { return {}; }

  // The rest lets a build reuse what an earlier one left. As they stand here, nothing is left and nothing is kept.

  virtual Result<InputStamps> inputFileStamps(ModuleName /*module*/) { return InputStamps(); }
  /// The time of the module's oldest output, if none is missing.
  virtual Result<std::optional<Timestamp>> outputFileStamp(ModuleName /*module*/) { return std::nullopt; }
  virtual Result<std::optional<ExternsFile>> loadExterns(ModuleName /*module*/) { return std::nullopt; }
  virtual Result<CacheDb> loadCacheDb() { return CacheDb(); }
  virtual Result<> storeCacheDb(const CacheDb& /*database*/) { return {}; }
};

}  // namespace zemtal
