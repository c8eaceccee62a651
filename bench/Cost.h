#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zemtal::bench {

/// What a process used, with all its threads and children.
struct Cost {
  double clockSeconds = 0;
  double processorSeconds = 0;
  double residentMiB = 0;
};

/// Runs a program without its standard output. This throws unless it ends with status 0.
Cost measure(std::vector<std::string> command);

/// The least of each figure over several runs: noise only ever adds.
Cost leastOf(int runs, const std::function<Cost()>& run);

}  // namespace zemtal::bench
