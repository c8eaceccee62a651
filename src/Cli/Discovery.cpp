#include "Cli/Discovery.h"

#include <algorithm>
#include <set>

#include <glob.h>
#include <sys/stat.h>

#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal {
namespace {

using namespace orvanta;

using DirectoryId = std::pair<dev_t, ino_t>;

// A folder is walked each time a link reaches it, so that what lies behind two links is found twice; only a folder
// that is already on the way down, which a link back up would enter again and again, is left out.
void walk(const std::string& directory, std::set<DirectoryId>& onPath, std::vector<std::string>& sources) {
  struct stat status{};
  const bool known = ::stat(directory.c_str(), &status) == 0;
  const DirectoryId id{status.st_dev, status.st_ino};
  if (known && !onPath.insert(id).second) return;
  for (const std::string& name : listDirectory(directory)) {
    std::string path = directory + '/' + name;
    if (isDirectory(path))
      walk(path, onPath, sources);
    else if (name.ends_with(".zt"))
      sources.push_back(path);
  }
  if (known) onPath.erase(id);
}

}  // namespace

std::vector<std::string> findSourceFiles(const std::string& directory) {
  std::set<DirectoryId> onPath;
  std::vector<std::string> sources;
  walk(directory, onPath, sources);
  return sources;
}

std::vector<std::string> listFilesWithSuffix(std::string_view suffix, const std::string& directory) {
  std::vector<std::string> names = listDirectory(directory);
  std::erase_if(names, [&](const std::string& name) { return !name.ends_with(suffix); });
  return names;
}

std::vector<std::string> expandInput(const std::string& input) {
  if (pathExists(input)) return {input};
  glob_t found{};
  ::glob(input.c_str(), 0, nullptr, &found);
  std::vector<std::string> matches(found.gl_pathv, found.gl_pathv + found.gl_pathc);
  ::globfree(&found);
  // A link to nothing, such as an editor's lock, matches its own name.
  std::erase_if(matches, [](const std::string& path) { return !pathExists(path); });
  return matches;
}

}  // namespace zemtal
