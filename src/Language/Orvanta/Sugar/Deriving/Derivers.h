#pragma once

#include "Language/Orvanta/Sugar/Deriving/Request.h"

namespace orvanta::deriving {

inline const ModuleName DataEq{"Data.Eq"_sym};
inline const ModuleName DataOrd{"Data.Ord"_sym};
inline const ModuleName DataFunctor{"Data.Functor"_sym};
inline const ModuleName DataNewtype{"Data.Newtype"_sym};
inline const ModuleName DataGenericRep{"Data.Generic.Rep"_sym};

/// The members are ordinary syntax, which later passes check like that of the user.
struct Derived {
  List<Declaration> members;
  std::optional<Type> secondType = std::nullopt;  ///< what replaces the request's wildcard
};

// One for each class that can be derived.
Result<Derived> deriveEq(const Request& request);
Result<Derived> deriveEq1(const Request& request);
Result<Derived> deriveOrd(const Request& request);
Result<Derived> deriveOrd1(const Request& request);
Result<Derived> deriveFunctor(const Request& request);
Result<Derived> deriveNewtype(const Request& request);
Result<Derived> deriveGeneric(const Request& request);

/// For `derive newtype instance`: the dictionary of the type that the newtype wraps. It warns of superclass instances
/// that the newtype seems to lack.
Result<Expr> newtypeInstanceDictionary(Warnings& warnings, const Request& request);

}  // namespace orvanta::deriving
