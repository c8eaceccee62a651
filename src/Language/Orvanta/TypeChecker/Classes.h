#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"

namespace orvanta {

/// Makes sure that a use of each member can determine an instance, and adds the class to the environment.
Result<> checkTypeClassDeclaration(Environment& environment, const TypeClassDeclaration& declaration);

/// Makes sure that the instance has a proper head, is no orphan and overlaps no other, and adds it to the environment.
/// The types of its members are checked with its dictionary, which is a value like any other.
Result<> checkInstanceDeclaration(Environment& environment, const TypeInstanceDeclaration& instance);

}  // namespace orvanta
