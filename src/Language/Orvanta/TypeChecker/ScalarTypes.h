/*
 * Gives booleans, characters, numbers and strings their built-in types, and nothing to literals
 * with parts, which the caller must type from their elements.
 */
#pragma once

#include <optional>

#include "Language/Orvanta/AST/Literals.h"
#include "Language/Orvanta/Prim.h"

namespace orvanta {

/// The type of a literal that has no elements.
template <class Element>
std::optional<Type> scalarType(LiteralOf<Element> literal) {
  // A number's type depends on how its value is held.
  return literal.template match<std::optional<Type>>(
      [](const BooleanLiteral&) { return tyBoolean; }, [](const CharLiteral&) { return tyChar; },
      [](const NumericLiteral& number) { return number.value.is<Integer>() ? tyInteger : tyFloat; },
      [](const StringLiteral&) { return tyString; }, [](const auto&) { return std::nullopt; });
}

}  // namespace orvanta
