#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "Language/Orvanta/Names.h"

namespace orvanta {

/// Lines and columns count from 1, columns in code points.
struct SourcePos {
  int32_t sourcePosLine = 0;
  int32_t sourcePosColumn = 0;
  DESCRIBE(SourcePos, sourcePosLine, sourcePosColumn);

  auto operator<=>(const SourcePos&) const = default;
};

struct SourceSpan {
  Symbol spanName;  ///< the path of the file
  SourcePos spanStart;
  SourcePos spanEnd;
  DESCRIBE(SourceSpan, spanName, spanStart, spanEnd);

  static constexpr bool kIsAnnotation = true;
  auto operator<=>(const SourceSpan&) const = default;
};

/// The text of a comment, without its opening and closing marks.
struct LineComment {
  Symbol text;
  DESCRIBE(LineComment, text);
};
struct BlockComment {
  Symbol text;
  DESCRIBE(BlockComment, text);
};
struct Comment : OneOf<LineComment, BlockComment> {
  using OneOf::OneOf;
};

struct SourceAnn {
  SourceSpan span;
  List<Comment> comments;
  DESCRIBE(SourceAnn, span, comments);

  static constexpr bool kIsAnnotation = true;
};

/// These mark what the compiler made itself.
inline constexpr SourceSpan NullSourceSpan{};
inline constexpr SourceAnn NullSourceAnn{};

inline std::optional<SourceSpan> nonEmptySpan(const SourceAnn& ann) {
  return ann.span == NullSourceSpan ? std::nullopt : std::optional(ann.span);
}

/// The span that covers both; a null span covers nothing.
SourceSpan widenSourceSpan(SourceSpan a, SourceSpan b);

/// `line 3, column 5`
std::string displaySourcePos(SourcePos position);
/// `3:5`
std::string displaySourcePosShort(SourcePos position);
/// `(line 3, column 5 - line 3, column 12)`
std::string displayStartEndPos(SourceSpan span);
/// `3:5 - 3:12`
std::string displayStartEndPosShort(SourceSpan span);
/// The file's path relative to `directory`, then the short and the long form.
std::string displaySourceSpan(std::string_view directory, SourceSpan span);

/// The part of `path` below `directory`, or all of it if it lies elsewhere. Only the texts are compared.
std::string_view makeRelative(std::string_view directory, std::string_view path);

}  // namespace orvanta
