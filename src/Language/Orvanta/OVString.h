#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Language/Orvanta/Names.h"

namespace orvanta {

/// The value of a string literal or a label: UTF-16 code units, among which there may be lone surrogates. It is
/// interned, and ordered by code unit.
class OVString {
 public:
  constexpr OVString() = default;
  static OVString fromUnits(std::u16string_view units);
  /// From code points; surrogates are taken as they are.
  static OVString fromString(std::u32string_view characters);
  static OVString fromUtf8(std::string_view text);

  bool empty() const { return units_.empty(); }
  std::u16string units() const;
  /// The characters: a surrogate pair gives one, and a lone surrogate stands for itself.
  std::u32string decodeStringItems() const;
  /// As UTF-8, unless there is a lone surrogate.
  std::optional<std::string> decodeString() const;
  /// As UTF-8, with U+FFFD for each lone surrogate.
  std::string decodeStringWithReplacement() const;

  auto operator<=>(const OVString&) const = default;
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, OVString string) {
    return Hash::combine(std::move(hash), string.units_);
  }

 private:
  explicit OVString(std::string_view units) : units_(units) {}

  // Each unit on its own in the one to three bytes of UTF-8, so that the order of the bytes is that of the units.
  Symbol units_;
};

inline OVString mkString(Symbol text) { return OVString::fromUtf8(text.view()); }

/// The string as a source literal, quotes included.
std::string prettyPrintString(OVString string);

/// The name of a record field in a type.
struct Label {
  OVString runLabel;
  DESCRIBE(Label, runLabel);

  auto operator<=>(const Label&) const = default;
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, Label label) {
    return hashParts(std::move(hash), label);
  }
};

}  // namespace orvanta
