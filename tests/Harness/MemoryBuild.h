#pragma once

// A whole build, from source texts to Core Erlang texts, without files or processes.

#include <map>
#include <string>

#include "Language/Zemtal/CodeGen.h"
#include "Language/Zemtal/Make.h"

namespace zemtal::testing {

/// Texts by path: `.zt` sources, and the `.core` files beside them.
using Files = std::map<std::string, std::string>;

struct GeneratedModule {
  std::string core;
  ModInfo info;
};

struct MemoryBuild {
  /// The pages as the command line prints them, without colour; empty if there are none.
  std::string errors;
  std::string warnings;
  /// The modules that were compiled, even if others failed. Prebuilt ones are not among them.
  std::map<ModuleName, GeneratedModule> generated;
  /// Empty if there are errors.
  Interfaces interfaces;
  CacheDb cacheDb;
};

/// Builds every source among the files. What `earlier` built from the same texts is prebuilt. The caller needs a large
/// stack.
MemoryBuild buildInMemory(const Files& files, const MemoryBuild& earlier = {});

}  // namespace zemtal::testing
