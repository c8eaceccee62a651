#pragma once

// The built-in kinds, types and classes.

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

inline Type functionType(Type argument, Type result) { return srcTypeApp(srcTypeApp(tyFunction, argument), result); }

struct ModuleTables;

/// What a built-in module declares; null for any other module. A class has an entry among the types too.
const ModuleTables* primTables(ModuleName module);

}  // namespace orvanta
