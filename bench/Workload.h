#pragma once

// Generated programs of ordinary code, each in Zemtal and in Erlang.

#include <cstddef>
#include <string>

namespace zemtal::bench {

/// Modules lie in layers, and each imports two of the layer below, or the only one.
struct Workload {
  size_t layers = 1;
  size_t modulesPerLayer = 1;
  /// A section is fifty lines: types, a class with its instances, and functions that call a section of each import.
  size_t sectionsPerModule = 1;
};

/// Writes a `.zt` and an `.erl` file for each module into a new directory.
void writeWorkload(const Workload& workload, const std::string& directory);

}  // namespace zemtal::bench
