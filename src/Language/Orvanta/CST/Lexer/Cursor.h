#pragma once

#include <algorithm>
#include <string_view>

#include "Support/Unicode.h"

namespace orvanta::cst {

/// A place in a UTF-8 text. A copy is a mark to come back to or to measure from.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : next_(text.data()), end_(text.data() + text.size()) {}

  bool atEnd() const { return next_ == end_; }
  std::string_view rest() const { return {next_, end_}; }
  std::string_view since(Cursor mark) const { return {mark.next_, next_}; }

  /// The next character. At the end it is NUL, which belongs to no token either.
  char32_t peek() const { return atEnd() ? 0 : Cursor(*this).take(); }

  /// The next character, of which there must be one.
  char32_t take() {
    if (support::isAscii(static_cast<unsigned char>(*next_))) return static_cast<char32_t>(*next_++);
    std::string_view text = rest();
    char32_t c = support::takeCodePoint(text);
    next_ = text.data();
    return c;
  }

  /// Moves over the ASCII character `c` if it comes next, and says whether it did.
  bool skip(char c) {
    if (atEnd() || *next_ != c) return false;
    ++next_;
    return true;
  }

  bool skip(std::string_view text) {
    if (!rest().starts_with(text)) return false;
    next_ += text.size();
    return true;
  }

  template <class Predicate>
  std::string_view takeWhile(Predicate belongs) {
    Cursor start = *this;
    for (Cursor ahead = *this; !atEnd() && belongs(ahead.take());) *this = ahead;
    return since(start);
  }

  /// The text up to the next `delimiter`, or all that is left.
  std::string_view takeUntil(std::string_view delimiter) {
    std::string_view taken = rest().substr(0, rest().find(delimiter));
    next_ += taken.size();
    return taken;
  }

 private:
  const char* next_;
  const char* end_;
};

}  // namespace orvanta::cst
