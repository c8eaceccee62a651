/*
 * Joins source spans, writes positions and spans for messages, and shortens file paths relative to
 * a directory. Paths are handled purely as text: the helpers eat a view from its front, one
 * component at a time, so repeated slashes do not matter within a path. The file system is not
 * consulted, and `..` is a component like any other.
 */
#include "Language/Orvanta/SourcePos.h"

#include <algorithm>

#include <fmt/core.h>

#include "Support/Unicode.h"

namespace orvanta {
namespace {

size_t dropSlashes(std::string_view& path) {
  // For an empty path or one of slashes alone the search gives `npos`, which `min` cuts down to
  // the length.
  size_t count = std::min(path.find_first_not_of('/'), path.size());
  path.remove_prefix(count);
  return count;
}

// The component "." reads as the empty one.
std::string_view takeComponent(std::string_view& path) {
  std::string_view component = path.substr(0, path.find('/'));
  path.remove_prefix(component.size());
  dropSlashes(path);
  return component == "." ? "" : component;
}

// Gives `/a/b/` for `/a//./b/`, and an empty string for both `.` and an empty path.
std::string normalise(std::string_view path) {
  std::string normal = dropSlashes(path) > 0 ? "/" : "";
  while (!path.empty()) {
    if (std::string_view component = takeComponent(path); !component.empty()) normal.append(component) += '/';
  }
  return normal;
}

}  // namespace

SourceSpan widenSourceSpan(SourceSpan a, SourceSpan b) {
  // A null span has to be set aside first, because its start at 0:0 would win the `min` below.
  if (a == NullSourceSpan) return b;
  if (b == NullSourceSpan) return a;
  return {a.spanName.empty() ? b.spanName : a.spanName, std::min(a.spanStart, b.spanStart),
          std::max(a.spanEnd, b.spanEnd)};
}

std::string displaySourcePos(SourcePos position) {
  return fmt::format("line {}, column {}", position.sourcePosLine, position.sourcePosColumn);
}

std::string displaySourcePosShort(SourcePos position) {
  return fmt::format("{}:{}", position.sourcePosLine, position.sourcePosColumn);
}

std::string displayStartEndPos(SourceSpan span) {
  return fmt::format("({} - {})", displaySourcePos(span.spanStart), displaySourcePos(span.spanEnd));
}

std::string displayStartEndPosShort(SourceSpan span) {
  return fmt::format("{} - {}", displaySourcePosShort(span.spanStart), displaySourcePosShort(span.spanEnd));
}

std::string displaySourceSpan(std::string_view directory, SourceSpan span) {
  std::string path = encodeUtf8(decodeUtf8(makeRelative(directory, span.spanName.view())));  // a path need not be UTF-8
  return fmt::format("{}:{} {}", path, displayStartEndPosShort(span), displayStartEndPos(span));
}

// The result is a view into `path` or a literal, so it must not outlive the text of `path`. Whole
// components have to match: below `src`, `src/a` gives `a`, but `src2/a` comes back unchanged.
std::string_view makeRelative(std::string_view directory, std::string_view path) {
  if (normalise(directory) == normalise(path)) return ".";
  std::string_view rest = path;
  // This also moves both views past their leading slashes, so an absolute path is not matched with
  // a relative one.
  if (dropSlashes(directory) != dropSlashes(rest)) return path;
  while (!directory.empty()) {
    if (takeComponent(directory) != takeComponent(rest)) return path;
  }
  return rest;
}

}  // namespace orvanta
