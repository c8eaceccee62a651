#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

/// The type of a value that may be referred to from here, as it was bound.
inline Result<Type> lookupVariable(const CheckState& state, const Qualified<Ident>& name) {
  if (!name.module || name.module == state.environment.module()) {
    if (std::optional<LocalNames::Entry> local = state.names.find(name)) {
      if (local->visibility == VisibilityState::Undefined) return fail(CycleInDeclaration{name.name});
      return local->type;
    }
  }
  const ValueEntry* entry = state.environment.findValue(name);
  if (entry == nullptr) return fail(NameIsUndefined{name.name});
  return entry->type;
}

/// The type of a data constructor, as it was declared.
inline Result<Type> lookupConstructor(const CheckState& state, const Qualified<ProperName>& name) {
  const ConstructorEntry* entry = state.environment.findConstructor(name);
  if (entry == nullptr) return fail(UnknownName{{name.module, DctorName{name.name}}});
  return entry->type;
}

}  // namespace orvanta
