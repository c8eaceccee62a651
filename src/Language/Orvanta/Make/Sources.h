#pragma once

#include <span>
#include <string>
#include <vector>

#include "Language/Orvanta/ModuleDependencies.h"

namespace orvanta {

struct SourceFile {
  Symbol path;
  std::string text;
};

/// Reads the files in order, with CR LF as LF. The first that is unreadable or not UTF-8 throws a `FileError`.
std::vector<SourceFile> readUTF8FilesT(std::span<const std::string> paths);

/// A source file of which only the header has been parsed. The rest waits for the module's own job and arena.
struct PartialResult {
  ModuleSignature prHeader;
  const SourceFile* source = nullptr;

  Result<Module> prFull() const;
};

/// Parses the headers of all files at once. It fails with the errors of every bad header, in the order of the files.
Result<std::vector<PartialResult>> parseModulesFromFiles(std::span<const SourceFile> files);

}  // namespace orvanta
