#pragma once

#include "Language/Orvanta/SourcePos.h"

namespace orvanta::docs {

/// The comment lines that begin with `|`, each without that mark and ended by a line feed; nothing if there are none.
std::optional<Symbol> convertComments(List<Comment> comments);

}  // namespace orvanta::docs
