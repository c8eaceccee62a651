/*
 * Puts the throwing file functions behind `Result`, so that a build gets a diagnostic naming what
 * was attempted. Where absence is an ordinary answer, `unlessMissing` sits inside the guard and
 * turns that one error into an empty optional, leaving the others for the guard to convert.
 * Interface files pass through further tests after reading, and failing one of them gives an empty
 * result, not an error.
 */
#include "Language/Orvanta/Make/GuardedFiles.h"

#include "Language/Orvanta/Forms/FromJson.h"

namespace orvanta {
namespace {

template <class T>
std::optional<T> unlessMissing(T (*read)(const std::string&), const std::string& path) {
  try {
    return read(path);
  } catch (const FileError& error) {
    // Must run within `guardFileAction`, which catches what is thrown again here.
    if (!error.isDoesNotExist()) throw;
    return std::nullopt;
  }
}

std::string timestampAttempt(const std::string& path) { return "get a timestamp for file: " + path; }

bool externsIsCurrentVersion(const ExternsFile& externs) { return externs.efVersion.view() == kOrvantaVersion; }

// The type checker takes an unknown to be one of its own, which no checked module leaves in what it exports.
template <class T>
bool holdsUnknowns(const T& value) {
  if constexpr (std::is_same_v<T, Type>) {
    if (value.template contains<TUnknown>()) return true;
  } else if constexpr (std::is_same_v<T, Kind>) {
    if (value.template is<KUnknown>()) return true;
  }
  bool found = false;
  // Recurses through whatever parts a value exposes, and skips the remaining ones once an unknown
  // is found. A value without parts ends the recursion.
  if constexpr (HasParts<T>) visitParts(value, [&](const auto& part) { found = found || holdsUnknowns(part); });
  return found;
}

}  // namespace

Result<ContentHash> hashFile(const std::string& path) {
  return guardFileAction("hash file: " + path, [&] { return hash(readFile(path)); });
}

Result<Timestamp> getTimestamp(const std::string& path) {
  return guardFileAction(timestampAttempt(path), [&] { return modificationTime(path); });
}

Result<std::optional<Timestamp>> getTimestampMaybe(const std::string& path) {
  return guardFileAction(timestampAttempt(path), [&] { return unlessMissing(modificationTime, path); });
}

Result<std::optional<std::string>> readJSONFile(const std::string& path) {
  return guardFileAction("read JSON file: " + path, [&] { return unlessMissing(readFile, path); });
}

Result<std::optional<ExternsFile>> readExternsFile(const std::string& path) {
  std::optional<std::string> text = TRY(readJSONFile(path));
  std::optional<Json> json = text ? parseJson(*text) : std::nullopt;
  if (!json) return std::nullopt;
  Decoded<ExternsFile> externs = parseJSON<ExternsFile>(*json);
  // The order matters: the version and the contents can be looked at only once decoding has
  // succeeded.
  if (!externs || !externsIsCurrentVersion(*externs) || holdsUnknowns(*externs)) return std::nullopt;
  return *externs;
}

Result<> writeJSONFile(const std::string& path, std::string_view text) {
  // Both steps share one guard, so a directory that cannot be created is also reported as a
  // failure to write this file.
  return guardFileAction("write JSON file: " + path, [&] {
    createParentDirectories(path);
    writeFile(path, text);
  });
}

}  // namespace orvanta
