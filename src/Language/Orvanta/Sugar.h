#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Takes a parsed module to the form that the type checker accepts: without sugar, with every name resolved and every
/// operator bracketed, with classes and instances as dictionaries, and in binding groups. The first pass that fails
/// ends it.
Result<Module> desugar(Supply& supply, Warnings& warnings, const Dependencies& dependencies, Module module);

/// The part of `desugar` that leaves each value one definition, without `do`, `ado` or pattern bindings, and annotated
/// with its signature if it has one.
Result<Module> desugarDefinitions(Supply& supply, Module module);

}  // namespace orvanta
