/*
 * Joining boxes records them as members and adds up their sizes; text is laid out when `lines` or
 * `render` asks for it. A `Canvas` then walks the tree from the top left corner, carrying the row
 * and column of each box, and appends each text to its row. The sizes kept by the joins give the
 * number of rows and the steps of that walk, so they must agree with what is drawn.
 */
#include "Support/Box.h"

#include "Support/NativeStack.h"
#include "Support/Unicode.h"

namespace support {

// Members are drawn in their order, so each row is only ever written at its end.
class Box::Canvas {
 public:
  explicit Canvas(const Box& box) : lines_(static_cast<size_t>(box.rows_)), widths_(lines_.size()) { draw(box, 0, 0); }

  void fillTo(int64_t column) {
    for (size_t row = 0; row < lines_.size(); ++row) fillTo(row, column);
  }

  std::vector<std::string> takeLines() { return std::move(lines_); }

 private:
  void draw(const Box& box, size_t row, int64_t column) {
    checkStack();
    // Blank boxes write nothing here. They shift what comes after them, and the next text in a row
    // brings its own padding.
    if (!box.text_.empty()) {
      fillTo(row, column);
      lines_[row].append(box.text_.data(), box.text_.size());
      widths_[row] += box.columns_;
    }
    for (const Box& member : box.members_) {
      draw(member, row, column);
      if (box.stacked_)
        row += static_cast<size_t>(member.rows_);
      else
        column += member.columns_;
    }
  }

  // `column` must not lie left of what the row already holds: the difference is cast to an
  // unsigned size. Widths are kept apart from the strings because a string's size counts bytes.
  void fillTo(size_t row, int64_t column) {
    lines_[row].append(static_cast<size_t>(column - widths_[row]), ' ');
    widths_[row] = column;
  }

  std::vector<std::string> lines_;
  std::vector<int64_t> widths_;
};

Box::Box(std::string_view text)
    : rows_(1), columns_(static_cast<int64_t>(countCodePoints(text))), text_(List<char>::copyOf(text)) {}

Box Box::blank(int64_t rows, int64_t columns) {
  Box box;
  box.rows_ = rows;
  box.columns_ = columns;
  return box;
}

std::vector<std::string> Box::lines() const { return Canvas(*this).takeLines(); }

std::string Box::render() const {
  Canvas canvas(*this);
  canvas.fillTo(columns_);
  std::string text;
  for (const std::string& line : canvas.takeLines()) text.append(line).push_back('\n');
  return text;
}

Box hcat(List<Box> boxes) {
  Box joined;
  joined.members_ = boxes;
  for (const Box& box : boxes) {
    joined.rows_ = std::max(joined.rows_, box.rows_);
    joined.columns_ += box.columns_;
  }
  return joined;
}

Box vcat(List<Box> boxes) {
  Box joined;
  joined.members_ = boxes;
  joined.stacked_ = true;
  for (const Box& box : boxes) {
    joined.rows_ += box.rows_;
    joined.columns_ = std::max(joined.columns_, box.columns_);
  }
  return joined;
}

namespace {

List<Box> intersperse(Box gap, List<Box> boxes) {
  std::vector<Box> spaced;
  for (const Box& box : boxes) {
    // A box without rows or columns still gets its gaps: `hsep` of "a", an empty box and "b" is
    // four columns wide.
    if (!spaced.empty()) spaced.push_back(gap);
    spaced.push_back(box);
  }
  return spaced;
}

}  // namespace

Box hsep(List<Box> boxes) { return hcat(intersperse(Box::blank(0, 1), boxes)); }
Box vsep(List<Box> boxes) { return vcat(intersperse(Box::blank(1, 0), boxes)); }

}  // namespace support
