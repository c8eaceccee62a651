#pragma once

#include <set>

namespace orvanta {

enum class OutputKind { JS, JSSourceMap, CoreFn, Docs };

/// The settings of one build.
struct Options {
  bool optFullHints = false;  ///< whether diagnostics show all of their context, and types in full
  std::set<OutputKind> optTargets;
};

/// The settings of every build that the command line starts.
inline const Options driverOptions{.optTargets = {OutputKind::CoreFn}};

}  // namespace orvanta
