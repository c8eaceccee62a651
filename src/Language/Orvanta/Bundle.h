#pragma once

// The errors of a bundler for CommonJS modules, as the details of an `ErrorParsingFFIModule`.

#include "Language/Orvanta/Names.h"

namespace orvanta {

enum class BundleModuleKind { Regular, Foreign };

struct BundleModuleId {
  Symbol name;
  BundleModuleKind kind;
  DESCRIBE(BundleModuleId, name, kind);
};

struct UnsupportedFileName {
  Symbol fileName;
  DESCRIBE(UnsupportedFileName, fileName);
};
struct TopLevelNotList {};
struct ModuleParseFailed {
  Symbol message;
  DESCRIBE(ModuleParseFailed, message);
};
struct UnsupportedExportForm {};
struct ErrorWithinModule;
struct EntryPointNotFound {
  Symbol name;
  DESCRIBE(EntryPointNotFound, name);
};
struct MainModuleNotFound {
  Symbol name;
  DESCRIBE(MainModuleNotFound, name);
};

struct BundleError : Node<UnsupportedFileName, TopLevelNotList, ModuleParseFailed, UnsupportedExportForm,
                          ErrorWithinModule, EntryPointNotFound, MainModuleNotFound> {
  using Node::Node;
};

struct ErrorWithinModule {
  BundleModuleId module;
  BundleError error;
  DESCRIBE(ErrorWithinModule, module, error);
};

/// The lines of the error's message.
std::vector<std::string> printErrorMessage(BundleError error);

}  // namespace orvanta
