#pragma once

// The algebra behind the coverage check: what one pattern leaves uncovered of another.

#include <absl/container/flat_hash_map.h>
#include <absl/container/inlined_vector.h>
#include <absl/container/node_hash_set.h>

#include "Language/Orvanta/AST/Binders.h"
#include "Language/Orvanta/Environment.h"

namespace orvanta {

struct Pattern;

/// Patterns are interned, so two rows are equal exactly when they hold the same pointers.
using PatternRow = absl::InlinedVector<const Pattern*, 4>;

/// As much of a binder as matters for coverage.
struct Pattern {
  enum class Form {
    Wildcard,
    True,
    False,
    Constructor,
    Record,
    Opaque,  ///< never analysed: a number, a character, a string, a list or a pair
  };

  Form form;
  PatternRow parts = {};  ///< a constructor's arguments, or a record's fields
  Qualified<ProperName> constructor = {};
  List<OVString> labels = {};

  bool operator==(const Pattern&) const = default;
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, const Pattern& pattern) {
    return hashParts(Hash::combine(std::move(hash), pattern.form, pattern.parts, pattern.constructor), pattern.labels);
  }
};

/// Makes and owns patterns. Rows of different lengths are compared as far as the shorter one goes, and patterns of
/// different types as if they were opaque: nothing has been type-checked yet.
class Patterns {
 public:
  explicit Patterns(const Environment& environment) : environment_(environment) {}

  static PatternRow wildcardRow(size_t size);
  PatternRow rowOf(List<Binder> binders);

  /// Visits the rows that `alternative` leaves uncovered of `row`, column by column. They may overlap one another.
  void uncoveredRows(const PatternRow& row, const PatternRow& alternative, FunctionRef<void(const PatternRow&)> visit);

  /// Whether an alternative matches anything of what a pattern stands for. A pattern that is never analysed, such as a
  /// number, leaves the question open.
  enum class Overlap { Some, None, Unknown };

  /// The overlap of `alternative` with `row`: open if it is open in any column, else none if any column has none.
  static Overlap overlapOf(const PatternRow& row, const PatternRow& alternative);

  /// The binder that shows an uncovered pattern to the user.
  static Binder toBinder(const Pattern* pattern);

 private:
  using Visit = FunctionRef<void(const Pattern*)>;

  const Pattern* intern(Pattern pattern) { return &*interned_.insert(std::move(pattern)).first; }
  const Pattern* patternOf(Binder binder);

  void uncoveredPatterns(const Pattern* pattern, const Pattern* alternative, Visit visit);
  void uncoveredParts(const Pattern& pattern, const PatternRow& alternative, Visit visit);
  List<const Pattern*> complementOf(const Pattern* alternative);

  const Environment& environment_;
  absl::node_hash_set<Pattern> interned_;
  absl::flat_hash_map<const Pattern*, List<const Pattern*>> complements_;
};

}  // namespace orvanta
