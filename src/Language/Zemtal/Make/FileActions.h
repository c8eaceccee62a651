#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Language/Orvanta/Options.h"
#include "Language/Zemtal/Make/Actions.h"

namespace zemtal {

using ModulePaths = std::map<ModuleName, std::string>;

/// Where the foreign file of a source would be: beside it, with the extension `core`.
std::string foreignPathOf(std::string_view sourcePath);

/// The foreign files of those modules that have one.
ModulePaths inferForeignModules(const ModulePaths& sources);

struct BuildFiles {
  std::string outputDirectory;
  ModulePaths sources;
  ModulePaths foreigns;
};

/// The actions of a build that leaves a `.core` and an `.info` file for each module in the output directory, and
/// `cache-db.json`. Each line of progress goes to `print` whole, from any thread.
std::unique_ptr<MakeActions> buildMakeActions(const Options& options, BuildFiles files,
                                              std::function<void(std::string_view)> print);

}  // namespace zemtal
