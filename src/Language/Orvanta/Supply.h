#pragma once

#include <cstdint>

#include "Language/Orvanta/Names.h"

namespace orvanta {

/// The numbers for one module's generated names. They show in messages, so the order of the draws matters.
class Supply {
 public:
  int64_t fresh() { return next_++; }
  int64_t peekNext() const { return next_; }

  Ident freshIdent() { return Ident::generated(fresh()); }
  Ident freshIdent(Symbol name) { return Ident::generated(name, fresh()); }
  /// A name such as `$7`, for a type variable.
  Symbol freshName() { return symbolOf(freshIdent()); }

 private:
  int64_t next_ = 0;
};

}  // namespace orvanta
