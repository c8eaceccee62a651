#pragma once

// What import lists and export lists have in common.

#include <vector>

#include "Language/Orvanta/AST/References.h"

namespace orvanta {

/// The items that an import takes or hides.
List<DeclarationRef> listedRefs(const ImportDeclarationType& type);

/// The item that stands for `name` in a list. Only a type takes the constructors; a data constructor has no item.
DeclarationRef refTo(SourceSpan span, const Name& name, std::optional<List<ProperName>> constructors);

/// Each name that is listed again, then each constructor that is listed again within one item. Kinds do not count.
std::vector<Name> duplicateRefs(List<DeclarationRef> refs);

/// The second and later occurrences of each name, in their order.
std::vector<ProperName> repeatedNames(List<ProperName> names);

}  // namespace orvanta
