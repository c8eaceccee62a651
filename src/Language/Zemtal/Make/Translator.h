#pragma once

#include <mutex>
#include <optional>

#include <absl/container/node_hash_map.h>

#include "Language/Orvanta/Make/Sources.h"
#include "Language/Zemtal/CodeGen.h"

namespace zemtal {

using namespace orvanta;

/// Translates the modules of one build, for any number of jobs at once, and carries the arities that each module
/// exports to those that call it.
class Translator {
 public:
  /// `readModInfo` is asked about an import that has not passed through here, because it is prebuilt.
  Result<core_erlang::Module> translate(const corefn::Module& module, const std::optional<SourceFile>& foreignFile,
                                        FunctionRef<Result<ModInfo>(ModuleName)> readModInfo);

 private:
  const ModInfo* find(ModuleName module);
  const ModInfo* remember(ModuleName module, ModInfo&& info);

  std::mutex mutex_;
  absl::node_hash_map<ModuleName, ModInfo> known_;
};

}  // namespace zemtal
