/*
 * Builds documents bottom-up with their widths measured once, then lays them out top-down in one
 * pass. The constructor stores how wide a document is on one line, how wide it is up to its first
 * possible break, and whether it can break at all. `Renderer` compares these numbers with the room
 * left, so it need not try a layout and take it back. Its column, indentation and line count must
 * stay in step with the text it appends.
 */
#include "Support/Doc.h"

#include <algorithm>

#include "Support/Arena.h"
#include "Support/NativeStack.h"
#include "Support/Unicode.h"

namespace support {

Doc Doc::text(std::string_view line) { return {line.data(), line.size(), countCodePoints(line)}; }

Doc Doc::copyOf(std::string_view line) {
  char* copy = Arena::current().allocate<char>(line.size());
  std::ranges::copy(line, copy);
  return text({copy, line.size()});
}

// Empty parts are dropped before anything is measured. If one part is left, the document becomes
// that part, form and nesting included; if none is left, it stays the empty document.
Doc::Doc(Form form, Parts parts) {
  Doc* present = Arena::current().allocate<Doc>(parts.size());
  int64_t gap = form == Form::Joined ? 0 : 1;
  bool breaksBetween = form != Form::Joined && form != Form::Spaced;
  uint32_t count = 0;
  // Starting at minus one gap cancels the gap counted before the first part: "ab" and "c", spaced,
  // give -1 + 3 + 2 = 4.
  int64_t flatWidth = -gap;
  int64_t headWidth = -gap;
  bool canBreak = false;
  for (const Doc& part : parts) {
    if (part.empty()) continue;
    canBreak |= breaksBetween && count > 0;
    flatWidth += gap + part.flatWidth_;
    // The head stops growing at the first possible break. A break between parts is noted before
    // this line, so it shuts the part out; a break inside the part is noted after it, so the
    // part's own head still counts.
    if (!canBreak) headWidth += gap + part.headWidth_;
    canBreak |= part.canBreak_;
    new (present + count++) Doc(part);
  }
  if (count == 1) *this = *present;
  if (count <= 1) return;
  parts_ = present;
  size_ = count;
  // Several parts in a column must not pass for one line. Clamping carries this upwards: a sum
  // that includes an unbounded part is unbounded too.
  flatWidth_ = form == Form::Vertical ? kUnbounded : clamp(static_cast<size_t>(flatWidth));
  headWidth_ = clamp(static_cast<size_t>(headWidth));
  nesting_ = present->nesting_;
  form_ = form;
  canBreak_ = canBreak;
}

// Throughout, `trailing` is the width of the text that will follow a document before the line can break again.
class Doc::Renderer {
 public:
  Renderer(const Page& page, std::string& text) : page_(page), text_(text) {}

  void layOut(const Doc& doc, int64_t trailing) {
    checkStack();
    if (!doc.canBreak_ || fits(doc.flatWidth_ + trailing))
      writeFlat(doc);
    else if (doc.form_ == Form::Joined || doc.form_ == Form::Spaced)
      layOutBeside(doc, trailing);
    else
      layOutBelow(doc, trailing);
  }

 private:
  // The text must end within the line and within the ribbon, which starts at the indentation: with
  // lines of 100, a ribbon of 60 and an indentation of 10, the limit is column 70.
  bool fits(int64_t width) const {
    return column_ + width <= std::min<int64_t>(page_.lineLength, indentation_ + page_.ribbonLength);
  }

  void writeFlat(const Doc& doc) {
    if (doc.form_ != Form::Text) return writeFlatParts(doc);
    if (doc.size_ == 1)  // most texts are one mark of punctuation
      text_ += *doc.characters_;
    else
      text_.append(doc.characters_, doc.size_);
    column_ += doc.flatWidth_;
  }

  void writeFlatParts(const Doc& doc) {
    checkStack();
    for (const Doc& part : doc.parts()) {
      if (&part != doc.parts_ && doc.form_ != Form::Joined) writeBlank();
      writeFlat(part);
    }
  }

  void layOutBeside(const Doc& doc, int64_t trailing) {
    int gap = doc.form_ == Form::Spaced ? 1 : 0;
    for (size_t i = 0; i < doc.size_; ++i) {
      if (i > 0 && gap > 0) writeBlank();
      const Doc& part = doc.parts_[i];
      if (part.canBreak_)
        layOut(part, widthBeforeBreak(doc.parts().subspan(i + 1), gap, trailing));
      else
        writeFlat(part);
    }
  }

  // What follows a part matters only up to the next possible break. The outer `trailing` is added
  // just when no later part can break.
  static int64_t widthBeforeBreak(Parts parts, int gap, int64_t trailing) {
    int64_t width = 0;
    for (const Doc& part : parts) {
      width += gap + part.headWidth_;
      if (part.canBreak_) return width;
    }
    return width + trailing;
  }

  void layOutBelow(const Doc& doc, int64_t trailing) {
    // The first part already stands at the current column, so its nesting is taken off: at column
    // 4 with a first part nested by 2, an unnested part goes to column 2.
    int64_t margin = column_ - doc.parts_->nesting_;
    bool canContinue = false;
    for (const Doc& part : doc.parts()) {
      int64_t following = &part == &doc.parts().back() ? trailing : 0;
      if (canContinue && fits(1 + part.flatWidth_ + following))
        writeBlank();
      else if (&part != doc.parts_)
        moveTo(margin + part.nesting_);
      size_t firstLine = line_;
      layOut(part, following);
      // After a part that took several lines, the next one starts afresh instead of continuing its
      // last line.
      canContinue = doc.form_ == Form::Filled && line_ == firstLine;
    }
  }

  void writeBlank() {
    text_ += ' ';
    ++column_;
  }

  // A target to the right is reached on the same line, so "a" above "b" nested by 4 gives "a   b".
  // On a new line the blanks are capped, but `column_` keeps the full value, so the layout is
  // computed as if none were missing.
  void moveTo(int64_t column) {
    if (column > column_) {
      text_.append(static_cast<size_t>(column - column_), ' ');
    } else {
      text_ += '\n';
      text_.append(static_cast<size_t>(std::clamp<int64_t>(column, 0, page_.maxIndentation)), ' ');
      indentation_ = column;
      ++line_;
    }
    column_ = column;
  }

  const Page& page_;
  std::string& text_;
  size_t line_ = 0;
  int64_t column_ = 0;
  int64_t indentation_ = 0;
};

std::string Doc::render(const Page& page) const {
  std::string text;
  Renderer(page, text).layOut(*this, 0);
  return text;
}

}  // namespace support
