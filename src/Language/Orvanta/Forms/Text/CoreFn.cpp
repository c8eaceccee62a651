/*
 * Turns CoreFn into debug text: binders and expressions take the generic form, the smaller records
 * a shape chosen here.
 */
#include "Language/Orvanta/Forms/Text/CoreFn.h"

namespace orvanta::corefn {

TextForm textForm(Binder binder) { return support::textForm(binder); }
TextForm textForm(Expr expr) { return support::textForm(expr); }
TextForm textForm(const Ann& ann) { return fieldTupleForm(ann); }
// Shows the fields of the binding directly under NonRec, with no nested tuple as Binding itself
// has.
TextForm textForm(const NonRec& bind) { return fieldsForm(TextForm::Shape::Positional, bind.binding, "NonRec"); }
TextForm textForm(const Binding& binding) { return tupleForm({tupleForm({binding.ann, binding.name}), binding.value}); }
TextForm textForm(const GuardedExpr& guarded) { return fieldTupleForm(guarded); }
TextForm textForm(const CaseAlternative& alternative) { return recordForm(alternative); }

}  // namespace orvanta::corefn
