/*
 * Types record literals, updates and field accesses, either by building a type from the parts or
 * by starting from an expected one. Inference collects the types of the fields into a row, while
 * checking hands the fields to FieldChecker, which pairs them with the entries of the expected
 * row. Literals and updates are first rejected if a label occurs twice, and the later steps count
 * on that. The result is the expression rebuilt from its typed parts, together with its type.
 */
#include "Language/Orvanta/TypeChecker/Records.h"

#include <absl/container/flat_hash_set.h>

#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/TypeChecker/Check.h"
#include "Language/Orvanta/TypeChecker/Infer.h"
#include "Language/Orvanta/TypeChecker/Subsumption.h"
#include "Language/Orvanta/TypeChecker/Unify.h"

namespace orvanta {
namespace {

using Field = std::pair<OVString, Expr>;
using LabelSet = absl::flat_hash_set<Label>;

// Fails at the first label seen before. The set itself matters to checkRecordUpdate; the other
// callers want just the failure.
Result<LabelSet> distinctLabels(List<Field> fields) {
  LabelSet labels(fields.size());
  for (const auto& [label, _] : fields) {
    if (!labels.insert({label}).second) return fail(DuplicateLabel{{label}, std::nullopt});
  }
  return labels;
}

// The fields' values are `TypedValue`s.
Type recordOfFields(List<Field> fields, Type tail) {
  // Goes backwards because each step puts an entry in front: the fields a and b with tail r give
  // a, then b, then r, as in the source.
  for (auto field = fields.rbegin(); field != fields.rend(); ++field)
    tail = srcRCons({field->first}, field->second.get<TypedValue>().type, tail);
  return recordType(tail);
}

// Matches the fields of a literal or an update, whose labels are distinct, with the entries of a row.
class FieldChecker {
 public:
  // A literal must supply all entries of the row; an update may leave some to the old record.
  enum class Coverage { AllEntries, SomeEntries };

  FieldChecker(CheckState& state, Type row) : state_(state), row_(row), entries_(rowToList(row)) {
    positions_.reserve(entries_.items.size());
    // `try_emplace` keeps the first of two entries with one label. In a row with a twice, a field
    // a is checked against the first, and the second stays ungiven, which under `AllEntries` ends
    // in PropertyIsMissing.
    for (size_t i = 0; i < entries_.items.size(); ++i) positions_.try_emplace(entries_.items[i].rowListLabel, i);
    given_.resize(entries_.items.size());
  }

  Result<List<Field>> checkAll(Expr record, List<Field> fields, Coverage coverage) {
    fields = TRY(traverse(fields, [&](const Field& field) -> Result<Field> {
      return Field{field.first, TRY(checkField({field.first}, field.second))};
    }));
    // Must follow the fields, since a field that the row does not list replaces the tail examined
    // here.
    TRY(checkRest(record, coverage));
    return fields;
  }

 private:
  // Distinct labels match an entry at most once, so a count below the number of entries means that
  // one still has no field.
  bool anyPending() const { return matched_ < entries_.items.size(); }

  Result<TypedValue> checkField(Label label, Expr value) {
    if (auto entry = positions_.find(label); entry != positions_.end()) {
      given_[entry->second] = true;
      ++matched_;
      return check(state_, value, entries_.items[entry->second].rowListEntryType);
    }
    // Reported here if the row is closed and all its entries are matched. While an entry is
    // pending, the mismatch is left to the unification below.
    if (!anyPending() && entries_.tail.is<REmpty>()) return fail(AdditionalProperty{label});
    TypedValue inferred = TRY(infer(state_, value));
    // The old tail is to become this label followed by a new unknown, which takes its place. A
    // second extra label thus extends the row after the first.
    Type tail = std::exchange(entries_.tail, state_.substitution.fresh());
    TRY(unifyTypes(state_, tail, srcRCons(label, inferred.type, entries_.tail)));
    return inferred;
  }

  Result<> checkRest(Expr record, Coverage coverage) {
    Type tail = entries_.tail;
    if (coverage == Coverage::SomeEntries) {
      // An update need not account for the whole row: entries without a new value, or a tail that
      // is unknown or rigid, belong to the old record.
      if (anyPending() || tail.is<TUnknown, Skolem>()) return {};
    } else {
      for (size_t i = 0; i < given_.size(); ++i) {
        if (!given_[i]) return fail(PropertyIsMissing{entries_.items[i].rowListLabel});
      }
      // A literal has no fields but its own, so an open tail is closed. A skolem tail falls
      // through to the error, as it may stand for fields that the literal lacks.
      if (tail.is<TUnknown>()) return unifyTypes(state_, tail, srcREmpty());
    }
    return tail.is<REmpty>() ? Result<>() : fail(ExprDoesNotHaveType{record, recordType(row_)});
  }

  CheckState& state_;
  Type row_;
  RowList entries_;
  absl::flat_hash_map<Label, size_t> positions_;  // of the first entry of each label
  std::vector<bool> given_;
  size_t matched_ = 0;
};

// The row that a record must have for an update to give it `row`: the updated fields may have had any type. A later
// entry with an updated label is hidden by the first, and stays.
Type rowBeforeUpdate(CheckState& state, Type row, List<Field> updates, LabelSet updated) {
  // One unknown per update, drawn whether or not the row has the label. They are handed out in the
  // order of the row's entries.
  List<Type> unknowns = updates.map([&](const Field&) { return state.substitution.fresh(); });
  auto [entries, tail] = rowToList(row);
  std::vector<RowListItem> replaced;
  std::vector<RowListItem> kept;
  for (const RowListItem& entry : entries) {
    // Erasing the label makes a later entry with it count as kept: updating a in a row of a, b, a
    // gives a with an unknown type, then b, then the old second a.
    if (updated.erase(entry.rowListLabel) != 0)
      replaced.push_back({NullSourceAnn, entry.rowListLabel, unknowns[replaced.size()]});
    else
      kept.push_back(entry);
  }
  return rowFromList(replaced, rowFromList(kept, tail));
}

}  // namespace

Result<TypedValue> inferRecordLiteral(CheckState& state, SourceSpan span, const ObjectLiteral<Expr>& record) {
  TRY(distinctLabels(record.fields));
  List<Field> fields = TRY(traverse(record.fields, [&](const Field& field) -> Result<Field> {
    TypedValue value = TRY(infer(state, field.second));
    // A variable may have a quantified type, which is instantiated before it goes into the row.
    // Other expressions keep the type inferred for them.
    if (stripPositions(field.second).is<Var>()) value = instantiate(state, value);
    return Field{field.first, TypedValue{true, value.expr, value.type}};
  }));
  return TypedValue{true, Literal{span, ObjectLiteral<Expr>{fields}}, recordOfFields(fields, srcREmpty())};
}

Result<TypedValue> inferRecordUpdate(CheckState& state, const ObjectUpdate& update) {
  TRY(distinctLabels(update.updates));
  // Stands for the remaining fields in both the old and the new type, so they pass through
  // unchanged.
  Type others = state.substitution.fresh();
  List<Field> fields = TRY(traverse(update.updates, [&](const Field& field) -> Result<Field> {
    return Field{field.first, TRY(infer(state, field.second))};
  }));
  std::vector<RowListItem> oldEntries;
  // The old types are unknowns unrelated to the new values, so an update may change a field from
  // an integer to a string.
  for (const auto& [label, _] : fields) oldEntries.push_back({NullSourceAnn, {label}, state.substitution.fresh()});
  Type oldType = recordType(rowFromList(oldEntries, others));
  Expr record = TypedValue{true, TRY(check(state, update.record, oldType)), oldType};
  return TypedValue{true, ObjectUpdate{record, fields}, recordOfFields(fields, others)};
}

Result<TypedValue> checkRecordLiteral(CheckState& state, Expr expr, Type expected) {
  const auto& [span, literal] = expr.get<Literal>();
  List<Field> fields = literal.get<ObjectLiteral<Expr>>().fields;
  TRY(distinctLabels(fields));
  // `asRecord` looks at the outer shape alone, so `expected` must already be a bare record type,
  // not a synonym or a solved unknown.
  fields = TRY(FieldChecker(state, *asRecord(expected)).checkAll(expr, fields, FieldChecker::Coverage::AllEntries));
  return TypedValue{true, Literal{span, ObjectLiteral<Expr>{fields}}, expected};
}

Result<TypedValue> checkRecordUpdate(CheckState& state, Expr expr, Type expected) {
  // These are copies: both are overwritten below, while `expr` stays as it was for the error
  // message.
  auto [record, fields] = expr.get<ObjectUpdate>();
  Type row = *asRecord(expected);
  Type oldRow = rowBeforeUpdate(state, row, fields, TRY(distinctLabels(fields)));
  record = TRY(check(state, record, recordType(oldRow)));
  fields = TRY(FieldChecker(state, row).checkAll(expr, fields, FieldChecker::Coverage::SomeEntries));
  return TypedValue{true, ObjectUpdate{record, fields}, expected};
}

Result<TypedValue> checkAccessor(CheckState& state, const Accessor& accessor, Type expected) {
  // Demands just the one label, with the expected type; the unknown tail takes in whatever else
  // the record has.
  Type type = recordType(srcRCons({accessor.label}, expected, state.substitution.fresh()));
  Expr record = TRY(state.hints.with(ErrorCheckingAccessor{accessor.record, accessor.label},
                                     [&] { return check(state, accessor.record, type); }));
  return TypedValue{true, Accessor{accessor.label, record}, expected};
}

}  // namespace orvanta
