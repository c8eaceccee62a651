/*
 * Loads source files and parses their headers in parallel, leaving each full parse to a later
 * `prFull`. A `PartialResult` points into the span of files it came from, so those files must
 * outlive it.
 */
#include "Language/Orvanta/Make/Sources.h"

#include <algorithm>

#include "Language/Orvanta/CST/Parse.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Make/FileSystem.h"
#include "Language/Orvanta/Make/Jobs.h"

namespace orvanta {
namespace {

std::string fixCRLF(std::string text) {
  size_t kept = std::min(text.find('\r'), text.size());
  for (size_t i = kept; i < text.size(); ++i) {
    // For a final CR, `text[i + 1]` is the string's terminating NUL, so a lone CR there is kept
    // like any other.
    if (text[i] != '\r' || text[i + 1] != '\n') text[kept++] = text[i];
  }
  text.resize(kept);
  return text;
}

}  // namespace

std::vector<SourceFile> readUTF8FilesT(std::span<const std::string> paths) {
  std::vector<SourceFile> files;
  for (const std::string& path : paths) files.push_back({Symbol(path), fixCRLF(readUtf8File(path))});
  return files;
}

Result<Module> PartialResult::prFull() const { return cst::parseModule(source->path, source->text); }

Result<std::vector<PartialResult>> parseModulesFromFiles(std::span<const SourceFile> files) {
  std::vector<PartialResult> modules(files.size());
  std::vector<Result<>> outcomes = inParallel(files.size(), [&](size_t i) -> Result<> {
    Module header = TRY(cst::parseModuleHeader(files[i].path, files[i].text));
    // Each job writes just its own element of a vector sized beforehand, so no lock is needed.
    modules[i] = {moduleSignature(header), &files[i]};
    return {};
  });
  TRY(parU(outcomes, [](const Result<>& outcome) { return outcome; }));
  return modules;
}

}  // namespace orvanta
