#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace support {

/// Text with a choice of layouts. A document knows how wide it is on one line, so building it and laying it out both
/// take linear time. Its parts lie in the current arena. The empty document is absent from every combination.
class Doc {
 public:
  using Parts = std::span<const Doc>;

  constexpr Doc() = default;
  /// One line of ASCII.
  template <size_t Size>
  constexpr Doc(const char (&literal)[Size]) : Doc(literal, Size - 1, Size - 1) {}

  /// One line of UTF-8, which is not copied.
  static Doc text(std::string_view line);
  static Doc copyOf(std::string_view line);

  /// Each part continues the last line of the one before, and keeps its shape.
  static Doc hcat(Parts parts) { return {Form::Joined, parts}; }
  /// The same with a blank between parts.
  static Doc hsep(Parts parts) { return {Form::Spaced, parts}; }
  /// Each part starts a line, unless it is nested past the end of the line before, which it then continues.
  static Doc vcat(Parts parts) { return {Form::Vertical, parts}; }
  /// As `hsep` if that gives one line that fits, else as `vcat`.
  static Doc sep(Parts parts) { return {Form::Separated, parts}; }
  /// As many one-line parts on each line as fit.
  static Doc fsep(Parts parts) { return {Form::Filled, parts}; }

  /// The document moved right of the lines around it. Beside another one, it stays where it is.
  friend Doc nest(int columns, Doc doc) {
    doc.nesting_ = static_cast<int16_t>(doc.nesting_ + columns);
    return doc;
  }

  bool empty() const { return size_ == 0; }

  struct Page {
    int lineLength;
    int ribbonLength;  ///< of a line without its indentation
    /// Deeper lines get no more blanks than this, or the text would grow with the square of its nesting.
    int maxIndentation;
  };

  /// The text, with no line break at its end.
  std::string render(const Page& page) const;

 private:
  class Renderer;
  enum class Form : uint8_t { Text, Joined, Spaced, Vertical, Separated, Filled };

  constexpr Doc(const char* characters, size_t size, size_t width)
      : characters_(characters), size_(static_cast<uint32_t>(size)), flatWidth_(clamp(width)), headWidth_(flatWidth_) {}
  Doc(Form form, Parts parts);

  // Wider than any line, and safe to add up.
  static constexpr int32_t kUnbounded = 1 << 24;
  static constexpr int32_t clamp(size_t width) { return width < kUnbounded ? static_cast<int32_t>(width) : kUnbounded; }

  Parts parts() const { return {parts_, size_}; }

  union {
    const char* characters_ = nullptr;
    const Doc* parts_;
  };
  uint32_t size_ = 0;
  int32_t flatWidth_ = 0;  // on one line, or `kUnbounded` if it cannot be
  int32_t headWidth_ = 0;  // up to the first place where it can break
  int16_t nesting_ = 0;    // of the first line; the parts of a list lie relative to its first part
  Form form_ = Form::Text;
  bool canBreak_ = false;
};

inline Doc hcat(std::initializer_list<Doc> parts) { return Doc::hcat(parts); }
inline Doc hsep(std::initializer_list<Doc> parts) { return Doc::hsep(parts); }
inline Doc vcat(std::initializer_list<Doc> parts) { return Doc::vcat(parts); }
inline Doc sep(std::initializer_list<Doc> parts) { return Doc::sep(parts); }
inline Doc fsep(std::initializer_list<Doc> parts) { return Doc::fsep(parts); }

}  // namespace support
