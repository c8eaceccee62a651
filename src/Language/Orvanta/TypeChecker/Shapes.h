#pragma once

// Building the built-in types and taking them apart. Nothing is looked through: no synonym, no solved unknown and no
// kind annotation.

#include <optional>

#include "Language/Orvanta/AST/Literals.h"
#include "Language/Orvanta/Prim.h"

namespace orvanta {

inline Type listType(Type element) { return srcTypeApp(tyList, element); }
inline Type recordType(Type row) { return srcTypeApp(tyRecord, row); }
inline Type tupleType(Type first, Type second) { return srcTypeApp(srcTypeApp(tyTuple, first), second); }

/// The type of a literal that has no elements.
template <class Element>
std::optional<Type> scalarType(LiteralOf<Element> literal) {
  return literal.template match<std::optional<Type>>(
      [](const BooleanLiteral&) { return tyBoolean; }, [](const CharLiteral&) { return tyChar; },
      [](const NumericLiteral& number) { return number.value.is<Integer>() ? tyInteger : tyFloat; },
      [](const StringLiteral&) { return tyString; }, [](const auto&) { return std::nullopt; });
}

/// Whether the type is the given `TypeConstructor`.
inline bool isConstructor(Type type, Type constructor) {
  const auto* named = type.as<TypeConstructor>();
  return named != nullptr && named->name == constructor.get<TypeConstructor>().name;
}

/// `head first second`
struct BinaryApplication {
  Type head;
  Type first;
  Type second;
};

inline std::optional<BinaryApplication> asBinaryApplication(Type type) {
  const auto* outer = type.as<TypeApp>();
  const auto* inner = outer != nullptr ? outer->function.as<TypeApp>() : nullptr;
  if (inner == nullptr) return std::nullopt;
  return BinaryApplication{inner->function, inner->argument, outer->argument};
}

inline std::optional<BinaryApplication> asFunction(Type type) {
  std::optional<BinaryApplication> application = asBinaryApplication(type);
  return application && isConstructor(application->head, tyFunction) ? application : std::nullopt;
}

/// The row of a record type.
inline std::optional<Type> asRecord(Type type) {
  const auto* application = type.as<TypeApp>();
  if (application == nullptr || !isConstructor(application->function, tyRecord)) return std::nullopt;
  return application->argument;
}

}  // namespace orvanta
