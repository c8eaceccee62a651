#pragma once

#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Zemtal/Make/Actions.h"

namespace zemtal {

/// Takes one parsed module through every pass, hands it to `generateCode`, and gives its interface.
Result<ExternsFile> compileModule(MakeActions& actions, Warnings& warnings, const Dependencies& dependencies,
                                  const Module& parsed);

}  // namespace zemtal
