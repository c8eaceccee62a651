#include "Cli/FolderLock.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>

#include "Cli/Console.h"

namespace zemtal {
namespace {

using namespace orvanta;

// A lock on the folder itself leaves no file behind. It goes with the process, however that ends, and no program that
// this one starts inherits it.
FileDescriptor lockFolder(const std::string& folder, int kind, std::string_view waiting) {
  FileDescriptor held(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!held.isOpen() || ::flock(held.number(), kind | LOCK_NB) == 0) return held;
  if (errno != EWOULDBLOCK) return FileDescriptor(-1);
  printError(waiting);
  while (::flock(held.number(), kind) != 0) {
    if (errno != EINTR) return FileDescriptor(-1);
  }
  return held;
}

}  // namespace

FileDescriptor holdFolderForBuild(const std::string& folder) {
  return lockFolder(folder, LOCK_EX, "zemtal build: waiting for another build of this folder to end\n");
}

void waitForBuildOfFolder(const std::string& folder) {
  lockFolder(folder, LOCK_SH, "zemtal run: waiting for a build of this folder to end\n");
}

}  // namespace zemtal
