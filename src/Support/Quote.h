#pragma once

// Characters, texts and numbers as messages and debug text write them: in ASCII alone.

#include <string>
#include <string_view>

namespace support {

/// `'a'`, `'\n'`, `'\SOH'`, `'\233'`.
std::string quoteCharacter(char32_t c);

/// The same escapes between double quotes, with `\&` wherever an escape would run into the next character.
std::string quoteText(std::u32string_view characters);
std::string quoteText(std::string_view utf8);

/// The shortest digits that read back as `value`: fixed from 0.1 up to ten million (`2.5`), else scientific (`1.0e-2`).
std::string showDouble(double value);

}  // namespace support
