#pragma once

#include <absl/container/flat_hash_map.h>

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"

namespace orvanta {

/// What a fixity declaration says of its operator.
struct Operator {
  Fixity fixity;
  Qualified<Either<Ident, ProperName>> alias;  ///< a function, or a data or type constructor
};

/// The operators that one module can use. Those of a dependency are read when one of them is first asked for, so a
/// module pays only for the modules whose operators it does use.
class Fixities {
 public:
  /// Fails if the module declares an operator twice.
  static Result<Fixities> of(const Module& module, const Dependencies& dependencies);

  /// These fail, at `span`, if there is no such operator.
  Result<Operator> valueOperator(SourceSpan span, const Qualified<OpName>& name);
  Result<Operator> typeOperator(SourceSpan span, const Qualified<OpName>& name);

 private:
  using Table = absl::flat_hash_map<Qualified<OpName>, Operator>;

  explicit Fixities(const Dependencies& dependencies) : dependencies_(&dependencies) {}

  template <class Namespace>
  Result<Operator> lookUp(const Table& table, SourceSpan span, const Qualified<OpName>& name);
  void read(ModuleName dependency);

  const Dependencies* dependencies_;
  Table values_;
  Table types_;
};

}  // namespace orvanta
