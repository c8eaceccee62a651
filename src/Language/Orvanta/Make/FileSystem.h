#pragma once

// Whole files and directories. What fails throws a `FileError`. Paths are texts, and are never normalised.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Language/Orvanta/Make/Timestamp.h"

namespace orvanta {

/// Reads like `ebin: createDirectory: already exists (File exists)`.
class FileError : public std::runtime_error {
 public:
  /// `code` is a value of `errno`; `reason` replaces the system's description of it.
  FileError(std::string_view path, std::string_view operation, int code, std::string_view reason = {});

  bool isDoesNotExist() const;

 private:
  int code_;
};

/// Owns an open file or one end of a pipe.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : number_(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  ~FileDescriptor() { close(); }

  int number() const { return number_; }
  bool isOpen() const { return number_ >= 0; }
  /// Says whether all went well.
  bool close();

 private:
  int number_;
};

/// The two with one `/` between them; `name` alone if it is absolute or the directory is empty.
std::string joinPath(std::string_view directory, std::string_view name);

std::string currentDirectory();

/// These follow links, and say no to whatever they cannot find out.
bool pathExists(const std::string& path);
bool isDirectory(const std::string& path);

Timestamp modificationTime(const std::string& path);

std::string readFile(const std::string& path);

/// The same, for a file that must be UTF-8.
std::string readUtf8File(const std::string& path);

/// Puts a new file in the place of what was there, so nothing is ever written through a link.
void writeFile(const std::string& path, std::string_view bytes);

/// Writes all of `bytes` to a file that is open already; `name` is for the error.
void writeAll(int descriptor, std::string_view name, std::string_view bytes);

/// The names in a directory, sorted.
std::vector<std::string> listDirectory(const std::string& path);

/// The directory must not exist, and its parent must.
void createDirectory(const std::string& path);

/// Creates what is missing of the directories above `path`.
void createParentDirectories(const std::string& path);

/// Removes a directory and all that is in it, if it is there. Links are removed, not followed.
void removeDirectoryRecursive(const std::string& path);

}  // namespace orvanta
