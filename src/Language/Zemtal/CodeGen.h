#pragma once

// From CoreFn to Core Erlang.
//
// A constructor is a tuple headed by its name, a newtype is its field, a record or a dictionary is a map, a string is a
// list of code points, and a function of k parameters is one fun of arity k. Foreign code relies on all of this.

#include <absl/container/flat_hash_map.h>

#include "Language/CoreErlang/Syntax.h"
#include "Language/Orvanta/CoreFn/Module.h"
#include "Language/Orvanta/Result.h"

namespace zemtal {

/// The arity of each function that a compiled module exports, by name. It holds nothing of any arena.
using ModInfo = absl::flat_hash_map<support::Symbol, size_t>;

/// From the export list of a generated module. Of two entries with one name the later counts.
ModInfo modInfoOf(support::List<core_erlang::FunName> exports);

/// Reads the text of the foreign file at `path`, or fails with `ErrorParsingFFIModule`.
orvanta::Result<core_erlang::Module> parseForeignModule(support::Symbol path, std::string_view text);

/// A foreign file as read, with its path for diagnostics.
struct ForeignFile {
  support::Symbol path;
  core_erlang::Module module;
};

/// Translates an optimised and renamed module, and merges in what it needs of its foreign file, if it has one.
/// `modInfo` is asked only about those of `cmImports` that are neither built in nor the module itself.
orvanta::Result<core_erlang::Module> moduleToErl(const orvanta::corefn::Module& module,
                                                 const std::optional<ForeignFile>& foreign,
                                                 support::FunctionRef<const ModInfo&(orvanta::ModuleName)> modInfo);

}  // namespace zemtal
