#pragma once

// The JSON form of the documentation: an object for each struct, with a member for each field.

#include "Language/Orvanta/Docs/Types.h"
#include "Language/Orvanta/Forms/ToJson.h"

namespace orvanta::docs {

using orvanta::toJSON;

/// The member `declType` tells the alternatives apart.
Json toJSON(const DeclarationInfo& info);
Json toJSON(const ChildDeclarationInfo& info);

Json toJSON(const ChildDeclaration& child);
Json toJSON(const Declaration& declaration);
Json toJSON(const InPackage<ModuleName>& name);
Json toJSON(const ReExport& reExport);

/// What `docs.json` holds. The module's own name is dotted text; every other is an array of segments.
Json toJSON(const Module& module);

}  // namespace orvanta::docs
