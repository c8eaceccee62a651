#pragma once

#include "Language/Orvanta/Sugar/Deriving/Derivation.h"

namespace orvanta::deriving {

inline const ModuleName DataEq{"Data.Eq"_sym};
inline const ModuleName DataOrd{"Data.Ord"_sym};
inline const ModuleName DataFunctor{"Data.Functor"_sym};
inline const ModuleName DataNewtype{"Data.Newtype"_sym};
inline const ModuleName DataGenericRep{"Data.Generic.Rep"_sym};

/// The members are ordinary syntax, which later passes check like that of the user.
struct Derived {
  List<Declaration> members;
  std::optional<Type> secondType = std::nullopt;  ///< what replaces the instance's wildcard
};

// One for each class that can be derived.
Result<Derived> deriveEq(const Derivation& derivation);
Result<Derived> deriveEq1(const Derivation& derivation);
Result<Derived> deriveOrd(const Derivation& derivation);
Result<Derived> deriveOrd1(const Derivation& derivation);
Result<Derived> deriveFunctor(const Derivation& derivation);
Result<Derived> deriveNewtype(const Derivation& derivation);
Result<Derived> deriveGeneric(const Derivation& derivation);

/// For `derive newtype instance`: the dictionary of the type that the newtype wraps. It warns of superclass instances
/// that the newtype seems to lack.
Result<Expr> newtypeInstanceDictionary(Warnings& warnings, const Derivation& derivation);

}  // namespace orvanta::deriving
