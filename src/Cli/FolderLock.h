#pragma once

// A build empties `ebin` and fills it again, so two at once would undo each other's work, and a run in between would
// find half of it. Builds of one folder therefore take turns, and a run waits for the build that is under way. A
// program that runs holds nothing, so a build goes ahead while a server runs.

#include <string>

#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal {

/// Holds the project's `folder` against other builds and runs for as long as what it returns is open. If another
/// holds it, this says so on standard error, once, and waits. Where the file system has no locks, it holds nothing.
orvanta::FileDescriptor holdFolderForBuild(const std::string& folder);

/// Waits in the same way while a build holds `folder`, and then holds nothing.
void waitForBuildOfFolder(const std::string& folder);

}  // namespace zemtal
