#pragma once

// Finding files. Listings are sorted, so that a build does not depend on the file system's order.

#include <string>
#include <string_view>
#include <vector>

namespace zemtal {

/// The paths of the `.zt` files below a directory, depth first. Links are followed, except into a directory that is
/// already being walked.
std::vector<std::string> findSourceFiles(const std::string& directory);

/// The bare names in one directory that end in `suffix`.
std::vector<std::string> listFilesWithSuffix(std::string_view suffix, const std::string& directory);

/// The file that `input` names, or else those that it matches as a pattern.
std::vector<std::string> expandInput(const std::string& input);

}  // namespace zemtal
