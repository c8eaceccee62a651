#pragma once

#include "Language/Orvanta/CoreFn/Module.h"

namespace orvanta::corefn {

/// Gives each local binding a plain name that neither a top-level value, a foreign import nor an enclosing binding
/// has. Sibling scopes may share names.
Module renameInModule(Module module);

}  // namespace orvanta::corefn
