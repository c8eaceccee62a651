#pragma once

#include <map>
#include <string>
#include <vector>

#include "Harness/MemoryBuild.h"

namespace zemtal::testing {

/// The sources in the repository's `lib/`.
class Library {
 public:
  Library();

  /// The library's files that a program imports, directly or not. A module of the program hides its namesake.
  Files neededBy(const Files& program) const;

 private:
  struct Entry {
    Files files;
    std::vector<ModuleName> imports;
  };

  std::map<ModuleName, Entry> modules_;
};

}  // namespace zemtal::testing
