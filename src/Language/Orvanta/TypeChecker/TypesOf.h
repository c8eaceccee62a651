#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

enum class BindingGroupKind { RecursiveBindingGroup, NonRecursiveBindingGroup };

/// A binding with its elaborated expression, and its type.
struct TypedBinding {
  Binding binding;
  Type type;
};

/// Checks or infers the values of one top-level group, finds their dictionaries and generalises their types. Those
/// with a signature come first in the result. Nothing is added to the environment.
Result<List<TypedBinding>> typesOf(CheckState& state, BindingGroupKind kind, List<Binding> bindings);

}  // namespace orvanta
