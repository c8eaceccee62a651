#pragma once

// File access within a build, where a failure is a diagnostic.

#include <optional>
#include <string>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Externs.h"
#include "Language/Orvanta/Make/ContentHash.h"
#include "Language/Orvanta/Make/FileSystem.h"

namespace orvanta {

/// Runs `action`, and turns a `FileError` into a `FileIOError` that says what was being attempted.
template <class Action>
auto guardFileAction(std::string_view attempt, Action&& action) -> Result<decltype(action())> {
  try {
    return Result<>().map(action);
  } catch (const FileError& error) {
    return fail(FileIOError{Symbol(attempt), Symbol(error.what())});
  }
}

Result<ContentHash> hashFile(const std::string& path);

Result<Timestamp> getTimestamp(const std::string& path);

/// Nothing if there is no such file.
Result<std::optional<Timestamp>> getTimestampMaybe(const std::string& path);

/// The text that is to be decoded, or nothing if there is no such file.
Result<std::optional<std::string>> readJSONFile(const std::string& path);

/// Nothing if there is no such file, or if it is not an interface that the current version could have written.
Result<std::optional<ExternsFile>> readExternsFile(const std::string& path);

/// Creates the file's directory too.
Result<> writeJSONFile(const std::string& path, std::string_view text);

}  // namespace orvanta
