#pragma once

// The built-in kinds, types and classes.

#include <optional>

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Types.h"

namespace orvanta {

namespace detail {
Kind primKind(ModuleName module, Symbol name);
Type primType(Symbol name);
}  // namespace detail

inline const Kind kindType = detail::primKind(constants::Prim, "Type"_sym);
inline const Kind kindSymbol = detail::primKind(constants::Prim, "Symbol"_sym);
inline const Kind kindBoolean = detail::primKind(constants::PrimBoolean, "Boolean"_sym);
inline const Kind kindOrdering = detail::primKind(constants::PrimOrdering, "Ordering"_sym);
inline const Kind kindRowList = detail::primKind(constants::PrimRowList, "RowList"_sym);
inline const Kind kindDoc = detail::primKind(constants::PrimTypeError, "Doc"_sym);

inline const Type tyFunction = detail::primType("Function"_sym);
inline const Type tyString = detail::primType("String"_sym);
inline const Type tyChar = detail::primType("Char"_sym);
inline const Type tyInteger = detail::primType("Integer"_sym);
inline const Type tyFloat = detail::primType("Float"_sym);
inline const Type tyBoolean = detail::primType("Boolean"_sym);
inline const Type tyList = detail::primType("List"_sym);
inline const Type tyTuple = detail::primType("Tuple"_sym);
inline const Type tyRecord = detail::primType("Record"_sym);

inline bool isKindType(Kind kind) { return kind == kindType; }

// Building the built-in types and taking them apart. Nothing is looked through: no synonym, no solved unknown and no
// kind annotation.

inline Type functionType(Type argument, Type result) { return srcTypeApp(srcTypeApp(tyFunction, argument), result); }
inline Type listType(Type element) { return srcTypeApp(tyList, element); }
inline Type recordType(Type row) { return srcTypeApp(tyRecord, row); }
inline Type tupleType(Type first, Type second) { return srcTypeApp(srcTypeApp(tyTuple, first), second); }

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

struct ModuleTables;

/// What a built-in module declares; null for any other module. A class has an entry among the types too.
const ModuleTables* primTables(ModuleName module);

}  // namespace orvanta
