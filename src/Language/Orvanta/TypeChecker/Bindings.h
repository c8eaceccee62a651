#pragma once

// The typing of `let` blocks, and of the members of a binding group at any level.

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

/// A member of a binding group, before it is typed or after.
struct Member {
  Binding binding;
  Type type;
  bool hasSignature;
  /// False for a signature that is taken on trust.
  bool check;
  MultipleErrors heldBack;
};

/// Gives each member a type: its signature, which is taken off the expression, or else an unknown. Those with a
/// signature come first.
List<Member> splitBindingGroup(CheckState& state, List<Binding> bindings);

/// Binds the members' names in the current scope, not yet visible. `module` qualifies those of the top level.
void bindMembers(CheckState& state, std::optional<ModuleName> module, List<Member> members);

enum class MemberWarnings { Emit, HoldBack };

/// Checks or infers each member, which makes its expression a `TypedValue`. The errors of those with a signature are
/// reported together.
Result<List<Member>> typeMembers(CheckState& state, List<Member> members, MemberWarnings warnings);

/// Types the declarations in turn, then the body with `typeBody`. Nothing is generalised.
Result<TypedValue> typeLet(CheckState& state, const Let& let, FunctionRef<Result<TypedValue>(Expr)> typeBody);

}  // namespace orvanta
