/*
 * Writes a module's exports as a list of quoted names with arities, and reads such a list back.
 * The reader is a small recursive descent parser that consumes its text from the front. It gives
 * either the complete table or nothing.
 */
#include "Language/Zemtal/Make/InfoFile.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "Support/Join.h"
#include "Support/Quote.h"
#include "Support/Unicode.h"

namespace zemtal {
namespace {

using namespace support;

// `rest_` is what is still unread. A failed step may already have consumed some of it, so the
// failure of an entry ends the whole reading.
class InfoReader {
 public:
  explicit InfoReader(std::string_view text) : rest_(text) {}

  std::optional<ModInfo> read() {
    if (!token("[")) return std::nullopt;
    // `[]` is an empty list, but a comma must be followed by another entry, so `[("a",1),]` is
    // refused.
    if (!token("]")) {
      do {
        if (!entry()) return std::nullopt;
      } while (token(","));
      if (!token("]")) return std::nullopt;
    }
    skipSpace();
    return rest_.empty() ? std::optional(std::move(info_)) : std::nullopt;
  }

 private:
  bool entry() {
    std::string name;
    size_t arity = 0;
    if (!token("(") || !quotedName(name) || !token(",")) return false;
    skipSpace();
    if (!number(arity)) return false;
    // If a name comes twice, the later arity replaces the earlier one.
    info_[Symbol(name)] = arity;
    return token(")");
  }

  bool quotedName(std::string& name) {
    if (!token("\"")) return false;
    while (!rest_.empty() && rest_.front() != '"') {
      if (!accept("\\"))
        appendUtf8(name, takeCodePoint(rest_));
      else if (!accept("&") && !escape(name))
        return false;
    }
    return accept("\"");
  }

  bool escape(std::string& name) {
    if (size_t code = 0; number(code)) {
      if (code <= kLastCodePoint) appendUtf8(name, static_cast<char32_t>(code));
      return code <= kLastCodePoint;
    }
    // In this order `\SOH` is tried before `\SO`.
    for (int c = 0; c < 128; ++c) {
      std::string quoted = quoteText(std::string(1, static_cast<char>(c)));
      // For a line feed `quoted` is `"\n"`, four characters long, so the part compared is the
      // single `n`. A character that is quoted as itself has no backslash and is passed over.
      if (quoted[1] != '\\' || !accept(quoted.substr(2, quoted.size() - 3))) continue;
      name += static_cast<char>(c);
      return true;
    }
    return false;
  }

  bool number(size_t& value) {
    // Takes decimal digits only, with no space before them, and refuses a number too large for
    // `size_t`.
    auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc()) return false;
    rest_.remove_prefix(end - rest_.data());
    return true;
  }

  bool token(std::string_view text) {
    skipSpace();
    return accept(text);
  }

  bool accept(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  // When only white space is left the search gives `npos`, which the minimum turns into the whole
  // length.
  void skipSpace() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\n\v\f\r"), rest_.size())); }

  std::string_view rest_;
  ModInfo info_;
};

}  // namespace

std::string renderModInfo(List<core_erlang::FunName> exports) {
  auto entry = [](const core_erlang::FunName& function) {
    return fmt::format("({},{})", quoteText(function.atom.name.view()), function.arity);
  };
  return '[' + join(exports, ",", entry) + ']';
}

std::optional<ModInfo> parseModInfo(std::string_view text) { return InfoReader(text).read(); }

}  // namespace zemtal
