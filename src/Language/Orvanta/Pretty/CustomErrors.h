#pragma once

#include "Language/Orvanta/Types.h"
#include "Support/Box.h"

namespace orvanta {

/// The text that a document of `Prim.TypeError` describes, unless the type or a part of it is no such document.
std::optional<Box> toTypelevelString(Type document);

}  // namespace orvanta
