/*
 * Turns binders into patterns and works out what an alternative leaves uncovered of a row, and
 * whether it overlaps the row. `uncoveredRows` goes through the columns, `uncoveredPatterns`
 * compares two patterns, and `uncoveredParts` goes back to rows for the parts of a constructor or
 * record. A wildcard is first split by `complementOf`, which remembers its answers. Patterns are
 * compared by address, so composite ones must come from `intern` and the simple ones must be the
 * constants below.
 */
#include "Language/Orvanta/Linter/Patterns.h"

#include <algorithm>

namespace orvanta {
namespace {

using Form = Pattern::Form;

// These are recognised by address, so a copy of one would not be taken for it.
const Pattern kWildcard{Form::Wildcard};
const Pattern kTrue{Form::True};
const Pattern kFalse{Form::False};
const Pattern kOpaque{Form::Opaque};

bool isBoolean(const Pattern* pattern) { return pattern == &kTrue || pattern == &kFalse; }

bool areBoth(Form form, const Pattern* a, const Pattern* b) { return a->form == form && b->form == form; }

std::vector<std::pair<OVString, const Pattern*>> sortedFields(const Pattern& record) {
  std::vector<std::pair<OVString, const Pattern*>> fields;
  for (size_t i = 0; i < record.labels.size(); ++i) fields.emplace_back(record.labels[i], record.parts[i]);
  std::ranges::stable_sort(fields, {}, [](const auto& field) { return field.first; });
  return fields;
}

// The three lists have the same length, and an index means the same field in each.
struct AlignedRecords {
  std::vector<OVString> labels;
  PatternRow first;
  PatternRow second;
};

// The fields of two records side by side, by ascending label. A field that one of them lacks is a wildcard there.
AlignedRecords alignRecordFields(const Pattern& first, const Pattern& second) {
  auto left = sortedFields(first);
  auto right = sortedFields(second);
  AlignedRecords aligned;
  for (auto a = left.begin(), b = right.begin(); a != left.end() || b != right.end();) {
    // Both flags are set before either iterator moves. For `{a, c}` and `{b, c}` the labels come
    // out as `a`, `b`, `c`; the first record has a wildcard at `b`, the second at `a`.
    bool takeLeft = b == right.end() || (a != left.end() && a->first <= b->first);
    bool takeRight = a == left.end() || (b != right.end() && b->first <= a->first);
    // The label has to be read before the next two lines advance the iterators.
    aligned.labels.push_back(takeLeft ? a->first : b->first);
    aligned.first.push_back(takeLeft ? a++->second : &kWildcard);
    aligned.second.push_back(takeRight ? b++->second : &kWildcard);
  }
  return aligned;
}

using Overlap = Patterns::Overlap;

Overlap overlapOf(const Pattern* pattern, const Pattern* alternative) {
  if (alternative == &kWildcard) return Overlap::Some;
  if (pattern == &kWildcard) {
    // A record matches by its shape alone, so its fields decide. Another alternative overlaps a
    // wildcard, unless it is opaque.
    if (alternative->form == Form::Record)
      return Patterns::overlapOf(Patterns::wildcardRow(alternative->parts.size()), alternative->parts);
    return alternative == &kOpaque ? Overlap::Unknown : Overlap::Some;
  }
  if (areBoth(Form::Constructor, pattern, alternative))
    return pattern->constructor == alternative->constructor ? Patterns::overlapOf(pattern->parts, alternative->parts)
                                                            : Overlap::None;
  if (areBoth(Form::Record, pattern, alternative)) {
    AlignedRecords aligned = alignRecordFields(*pattern, *alternative);
    return Patterns::overlapOf(aligned.first, aligned.second);
  }
  if (isBoolean(pattern) && isBoolean(alternative)) return pattern == alternative ? Overlap::Some : Overlap::None;
  // What remains has an opaque pattern on one side or two forms that do not go together, so
  // nothing can be said.
  return Overlap::Unknown;
}

}  // namespace

PatternRow Patterns::wildcardRow(size_t size) { return PatternRow(size, &kWildcard); }

PatternRow Patterns::rowOf(List<Binder> binders) {
  PatternRow row;
  for (Binder binder : binders) row.push_back(patternOf(binder));
  return row;
}

const Pattern* Patterns::patternOf(Binder binder) {
  // Names, positions and types around a binder do not change what it matches, so only the inner
  // binder counts.
  return binder.match<const Pattern*>(
      [](const NullBinder&) { return &kWildcard; }, [](const VarBinder&) { return &kWildcard; },
      [&](const NamedBinder& named) { return patternOf(named.binder); },
      [&](const PositionedBinder& positioned) { return patternOf(positioned.binder); },
      [&](const TypedBinder& typed) { return patternOf(typed.binder); },
      [&](const ConstructorBinder& constructor) {
        // Derived code can name a constructor that is not there. The type checker reports that.
        if (environment_.findDataTypeOf(constructor.name) == nullptr) return &kOpaque;
        // The test above also protects `complementOf`, which looks the data type up again and
        // dereferences it at once.
        return intern({Form::Constructor, rowOf(constructor.arguments), constructor.name});
      },
      [&](const LiteralBinder& literal) {
        if (const auto* boolean = literal.literal.as<BooleanLiteral>()) return boolean->value ? &kTrue : &kFalse;
        const auto* record = literal.literal.as<ObjectLiteral<Binder>>();
        // A literal that is neither a boolean nor a record becomes opaque, so it never counts as
        // covering anything.
        if (record == nullptr) return &kOpaque;
        using Field = std::pair<OVString, Binder>;
        return intern({Form::Record, rowOf(record->fields.map(&Field::second)), {}, record->fields.map(&Field::first)});
      },
      [](const auto&) { return &kOpaque; });
}

void Patterns::uncoveredRows(const PatternRow& row, const PatternRow& alternative,
                             FunctionRef<void(const PatternRow&)> visit) {
  checkStack();
  // One column at a time is replaced by what is missed there, while the others stay as in `row`.
  // The results can overlap: of `(_, _)` the alternative `(true, true)` leaves `(false, _)` and
  // `(_, false)`. The same row object is passed each time, so a visitor that keeps it must copy
  // it.
  PatternRow uncovered = row;
  for (size_t i = 0; i < std::min(row.size(), alternative.size()); ++i) {
    uncoveredPatterns(row[i], alternative[i], [&](const Pattern* missed) {
      uncovered[i] = missed;
      visit(uncovered);
    });
    // Restored so that the next column is varied against the original row.
    uncovered[i] = row[i];
  }
}

void Patterns::uncoveredPatterns(const Pattern* pattern, const Pattern* alternative, Visit visit) {
  if (alternative == &kWildcard) return;
  if (pattern == &kWildcard) {
    for (const Pattern* missed : complementOf(alternative)) visit(missed);
  } else if (areBoth(Form::Constructor, pattern, alternative) && pattern->constructor == alternative->constructor) {
    // With equal constructors only the arguments can leave something uncovered.
    uncoveredParts(*pattern, alternative->parts, visit);
  } else if (areBoth(Form::Record, pattern, alternative)) {
    AlignedRecords aligned = alignRecordFields(*pattern, *alternative);
    // The pattern is rebuilt with the labels of both records, so a field that only the alternative
    // mentions appears in the result.
    uncoveredParts({Form::Record, aligned.first, {}, aligned.labels}, aligned.second, visit);
  } else if (!isBoolean(pattern) || pattern != alternative) {
    // Nothing was covered, so the pattern stays whole. This is so for different constructors, for
    // opposite booleans, and for an opaque pattern even against itself.
    visit(pattern);
  }
}

void Patterns::uncoveredParts(const Pattern& pattern, const PatternRow& alternative, Visit visit) {
  uncoveredRows(pattern.parts, alternative, [&](const PatternRow& parts) {
    // Interning gives equal patterns one address, which lets `Coverage` find equal rows.
    visit(intern({pattern.form, parts, pattern.constructor, pattern.labels}));
  });
}

// What the alternative leaves uncovered of a wildcard. Many rows ask for the same, so it is kept.
List<const Pattern*> Patterns::complementOf(const Pattern* alternative) {
  if (auto known = complements_.find(alternative); known != complements_.end()) return known->second;
  std::vector<const Pattern*> complement;
  auto add = [&](const Pattern* missed) { complement.push_back(missed); };
  if (alternative->form == Form::Constructor) {
    // Each constructor of the type is tried with wildcards as its arguments. If the type has
    // `Nothing` and `Just`, then `Just true` leaves `Nothing` whole and `Just false`.
    for (const auto& [name, fields] : environment_.findDataTypeOf(alternative->constructor)->constructors) {
      Pattern sibling{Form::Constructor, wildcardRow(fields.size()), {alternative->constructor.module, name}};
      uncoveredPatterns(intern(sibling), alternative, add);
    }
  } else if (alternative->form == Form::Record) {
    uncoveredParts({Form::Record, wildcardRow(alternative->parts.size()), {}, alternative->labels}, alternative->parts,
                   add);
  } else {
    // An opaque alternative gives back the wildcard, as if it had covered nothing.
    add(alternative == &kTrue ? &kFalse : alternative == &kFalse ? &kTrue : &kWildcard);
  }
  // Stored only at the end, because the recursion above may itself add entries to the map.
  return complements_[alternative] = complement;
}

// The answer for a row is the greatest of its columns'.
Overlap Patterns::overlapOf(const PatternRow& row, const PatternRow& alternative) {
  checkStack();
  // Starting from `Some` makes it the answer for an empty row, and a column without overlap has to
  // outrank it.
  Overlap overlap = Overlap::Some;
  for (size_t i = 0; i < std::min(row.size(), alternative.size()); ++i)
    overlap = std::max(overlap, orvanta::overlapOf(row[i], alternative[i]));
  return overlap;
}

Binder Patterns::toBinder(const Pattern* pattern) {
  checkStack();
  if (isBoolean(pattern)) return LiteralBinder{NullSourceSpan, BooleanLiteral{pattern == &kTrue}};
  List<Binder> parts = List<const Pattern*>::copyOf(pattern->parts).map(toBinder);
  if (pattern->form == Form::Constructor) return ConstructorBinder{NullSourceSpan, pattern->constructor, parts};
  // Wildcards and opaque patterns both come out as `_`, so a missing case shown to the user does
  // not tell them apart.
  if (pattern->form != Form::Record) return NullBinder{};
  std::vector<std::pair<OVString, Binder>> fields;
  for (size_t i = 0; i < parts.size(); ++i) fields.emplace_back(pattern->labels[i], parts[i]);
  return LiteralBinder{NullSourceSpan, ObjectLiteral<Binder>{fields}};
}

}  // namespace orvanta
