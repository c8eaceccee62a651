#pragma once

#include <absl/container/flat_hash_set.h>

#include "Language/Zemtal/CodeGen.h"
#include "Language/Zemtal/CodeGen/Failures.h"
#include "Language/Zemtal/CodeGen/Foreign.h"

namespace zemtal::codegen {

namespace corefn = orvanta::corefn;
using orvanta::Ident;

/// What a name stands for.
struct Referent {
  enum class Kind {
    Value,           ///< a parameter or a pattern variable
    TopLevel,        ///< a function of this module or another, named by a `FunName` or an `ExtFun`
    LocalOrForeign,  ///< a function whose name counts as the lambda that it stands for
  };

  Kind kind;
  Expr expr;
  size_t arity = 0;  ///< a function without parameters is called at each reference
};

/// The functions that a module's code can name: its own, its foreign ones and those that other modules export.
class TopLevel {
 public:
  TopLevel(const corefn::Module& module, ForeignDefinitions& foreign,
           FunctionRef<const ModInfo&(orvanta::ModuleName)> modInfo);

  std::optional<Referent> refer(const orvanta::Qualified<Ident>& name);

  /// Until a function of the module is settled, its arity is the number of its leading lambdas. Once code relies on
  /// that, it must stay so.
  bool isArityFixed(Ident name) const { return own_.at(name).referenced; }
  void settle(Ident name, size_t arity) { own_.at(name).arity = arity; }

  /// The name under which a value is exported, once all functions are settled.
  FunName exportedName(Ident name);

  /// The foreign imports that were referred to or exported, but that have no definition.
  List<Ident> missingForeignImports() const;

  /// The top-level names, and those of the module in which `refer` found nothing.
  GState stateFor(std::optional<orvanta::ModuleName> sought) const;

 private:
  struct OwnFunction {
    size_t arity;
    bool referenced = false;
  };

  std::optional<Referent> referToImport(orvanta::ModuleName module, Symbol name) const;
  std::optional<FunName> foreignFunction(Ident name);

  const corefn::Module& module_;
  ForeignDefinitions& foreign_;
  FunctionRef<const ModInfo&(orvanta::ModuleName)> modInfo_;
  absl::flat_hash_map<Ident, OwnFunction> own_;
  absl::flat_hash_set<Ident> missing_;
};

/// The number of lambdas that an expression starts with.
size_t countLambdas(corefn::Expr expr);

}  // namespace zemtal::codegen
