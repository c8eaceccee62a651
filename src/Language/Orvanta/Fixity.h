#pragma once

#include "Language/Orvanta/Names.h"
#include "Support/Integer.h"

namespace orvanta {

enum class Associativity { Infixl, Infixr, Infix };

/// The keyword that declares it.
constexpr std::string_view showAssoc(Associativity associativity) {
  return associativity == Associativity::Infixl   ? "infixl"
         : associativity == Associativity::Infixr ? "infixr"
                                                  : "infix";
}

struct Fixity {
  Associativity associativity;
  Integer precedence;
  DESCRIBE(Fixity, associativity, precedence);
};

/// What a value operator stands for: a function or a data constructor.
using ValueAlias = Qualified<Either<Ident, ProperName>>;

struct ValueFixity {
  Fixity fixity;
  ValueAlias alias;
  OpName op;
  DESCRIBE(ValueFixity, fixity, alias, op);
};
struct TypeFixity {
  Fixity fixity;
  Qualified<ProperName> alias;
  OpName op;
  DESCRIBE(TypeFixity, fixity, alias, op);
};

}  // namespace orvanta
