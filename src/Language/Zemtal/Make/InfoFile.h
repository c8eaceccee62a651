#pragma once

// A module's `.info` file lists what its Core Erlang exports: `[("module_info",1),("module_info",0),("map",2)]`.

#include <optional>
#include <string>
#include <string_view>

#include "Language/Zemtal/CodeGen.h"

namespace zemtal {

std::string renderModInfo(support::List<core_erlang::FunName> exports);

/// White space may stand between the tokens.
std::optional<ModInfo> parseModInfo(std::string_view text);

}  // namespace zemtal
