#pragma once

#include <memory>

#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Externs.h"

namespace orvanta {

struct Exports;

/// A finished module as its dependants see it. It is built once and then only read, by any number of jobs.
struct ModuleInterface {
  Arena arena;  ///< holds the nodes of all that follows
  ExternsFile externs;
  ModuleTables tables;
  std::shared_ptr<const Exports> exports;
};

}  // namespace orvanta
