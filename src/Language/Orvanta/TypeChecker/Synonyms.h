#pragma once

#include "Language/Orvanta/Environment.h"

namespace orvanta {

/// The synonym of a name, or null if the name is not one.
using SynonymLookup = FunctionRef<const SynonymEntry*(const Qualified<ProperName>&)>;

/// Expands every synonym, from the root down and with its arguments as they stand, so an argument may be a synonym
/// that only the expansion saturates.
Result<Type> replaceAllTypeSynonyms(SynonymLookup lookUp, Type type);
Result<Type> replaceAllTypeSynonyms(const Environment& environment, Type type);

}  // namespace orvanta
