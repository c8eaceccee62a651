#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Support/List.h"

namespace support {

/// An immutable rectangle of text in the current arena. Joining boxes copies no text. Widths count code points.
class Box {
 public:
  /// No rows and no columns: it adds nothing to a join.
  constexpr Box() = default;

  /// One row, even if the text is empty or holds line feeds.
  Box(std::string_view text);
  Box(const std::string& text) : Box(std::string_view(text)) {}
  Box(const char* text) : Box(std::string_view(text)) {}

  static Box blank(int64_t rows, int64_t columns);

  int64_t rows() const { return rows_; }
  int64_t columns() const { return columns_; }

  /// The text of each row, without the blanks that would fill it on the right.
  std::vector<std::string> lines() const;
  /// Each row filled to the width of the box and ended by a line feed.
  std::string render() const;

 private:
  friend Box hcat(List<Box> boxes);
  friend Box vcat(List<Box> boxes);
  class Canvas;

  int64_t rows_ = 0;
  int64_t columns_ = 0;
  List<char> text_;
  List<Box> members_;
  bool stacked_ = false;
};

/// Side by side, aligned at the top.
Box hcat(List<Box> boxes);
/// One above the other, aligned at the left.
Box vcat(List<Box> boxes);

/// As `hcat`, with one blank column between neighbours.
Box hsep(List<Box> boxes);
/// As `vcat`, with one blank row between neighbours.
Box vsep(List<Box> boxes);

inline Box moveRight(int64_t columns, Box box) { return hcat({Box::blank(0, columns), box}); }
inline Box moveDown(int64_t rows, Box box) { return vcat({Box::blank(rows, 0), box}); }

}  // namespace support
