#pragma once

#include <memory>

#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Exports.h"
#include "Language/Orvanta/Externs.h"

namespace orvanta {

/// A finished module as its dependants see it. It is built once and then only read, by any number of jobs.
struct ModuleInterface {
  Arena arena;  ///< holds the nodes of all that follows
  ExternsFile externs;
  ModuleTables tables;
  Exports exports;
};

/// Copies `externs` out of its arena, and builds from it the tables in which dependants look names up.
std::shared_ptr<const ModuleInterface> makeModuleInterface(const ExternsFile& externs);

}  // namespace orvanta
