#pragma once

// An `Ident` is packed into two words. Its debug text and its JSON are those of the sum that it stands for.

#include "Language/Orvanta/Names.h"
#include "Support/Integer.h"

namespace orvanta::forms {

struct Ident {
  Symbol name;
  DESCRIBE(Ident, name);
};
struct GenIdent {
  std::optional<Symbol> name;
  Integer number;
  DESCRIBE(GenIdent, name, number);
};
struct UnusedIdent {};

struct IdentForm : OneOf<Ident, GenIdent, UnusedIdent> {
  using OneOf::OneOf;
};

inline IdentForm unpack(orvanta::Ident ident) {
  if (ident.isPlain()) return Ident{*ident.name()};
  if (ident.isUnused()) return UnusedIdent{};
  return GenIdent{ident.name(), Integer(ident.number())};
}

}  // namespace orvanta::forms
