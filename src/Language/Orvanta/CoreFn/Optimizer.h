#pragma once

#include "Language/Orvanta/CoreFn/Module.h"

namespace orvanta::corefn {

/// Turns updates of closed records into literals, and removes the wrappers that marked partial matches for the type
/// checker. Code generation relies on the latter.
Module optimizeCoreFn(Module module);

}  // namespace orvanta::corefn
