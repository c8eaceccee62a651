/*
 * Declares the debug text of each CoreFn type as an overload of textForm, and describes the
 * constructor kinds so that they can be shown by name.
 */
#pragma once

// The debug text of CoreFn, for `show`.

#include "Language/Orvanta/CoreFn/Expr.h"
#include "Language/Orvanta/Forms/Text/Types.h"

namespace orvanta::corefn {

BOOST_DESCRIBE_ENUM(ConstructorType, ProductType, SumType)

TextForm textForm(Binder binder);
TextForm textForm(Expr expr);
TextForm textForm(const Ann& ann);
TextForm textForm(const NonRec& bind);
TextForm textForm(const Binding& binding);
TextForm textForm(const GuardedExpr& guarded);
TextForm textForm(const CaseAlternative& alternative);

}  // namespace orvanta::corefn
