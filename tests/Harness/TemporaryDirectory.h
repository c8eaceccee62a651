#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal::testing {

/// A new directory that goes, with all that is in it, when this does.
class TemporaryDirectory {
 public:
  TemporaryDirectory() : path_(std::filesystem::canonical(std::filesystem::temp_directory_path()) / "zemtal-XXXXXX") {
    if (::mkdtemp(path_.data()) == nullptr) throw orvanta::FileError(path_, "createDirectory", errno);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return orvanta::joinPath(path_, name); }

  /// Creates the directories on the way too.
  void write(std::string_view name, std::string_view text) const {
    orvanta::createParentDirectories(*this / name);
    orvanta::writeFile(*this / name, text);
  }

 private:
  std::string path_;
};

}  // namespace zemtal::testing
