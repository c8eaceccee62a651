#pragma once

// The typing rules of record literals, accessors and updates.

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

Result<TypedValue> inferRecordLiteral(CheckState& state, SourceSpan span, const ObjectLiteral<Expr>& record);
Result<TypedValue> inferRecordUpdate(CheckState& state, const ObjectUpdate& update);

/// These two take an expression of their form and a record type.
Result<TypedValue> checkRecordLiteral(CheckState& state, Expr expr, Type expected);
Result<TypedValue> checkRecordUpdate(CheckState& state, Expr expr, Type expected);

/// To infer an accessor is to check it against a new unknown.
Result<TypedValue> checkAccessor(CheckState& state, const Accessor& accessor, Type expected);

}  // namespace orvanta
