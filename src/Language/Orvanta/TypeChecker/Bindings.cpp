/*
 * Types the declarations of a `let` and the members of binding groups. A group is split into
 * members with and without a signature, all their names are bound as undefined, and only then are
 * the members checked or inferred, so that each can refer to the others. `typeLet` opens the scope
 * that holds the names, types the declarations in order and leaves the body to a callback. Types
 * still being solved are shared through the substitution in `CheckState`.
 */
#include "Language/Orvanta/TypeChecker/Bindings.h"

#include <algorithm>

#include "Language/Orvanta/TypeChecker/Annotations.h"
#include "Language/Orvanta/TypeChecker/Infer.h"
#include "Language/Orvanta/TypeChecker/Skolems.h"
#include "Language/Orvanta/TypeChecker/Unify.h"

namespace orvanta {
namespace {

// The annotation that a value has below its positions, with those positions moved inside it.
std::optional<TypedValue> signatureOf(Expr expr) {
  if (const auto* annotated = expr.as<TypedValue>()) return *annotated;
  const auto* positioned = expr.as<PositionedValue>();
  if (positioned == nullptr) return std::nullopt;
  checkStack();
  std::optional<TypedValue> annotated = signatureOf(positioned->expr);
  // For a position around `e` annotated with `t`, the result is `t` annotating the positioned `e`.
  // Nested positions keep their order, as each is put back around the inner result.
  if (annotated) annotated->expr = PositionedValue{positioned->span, positioned->comments, annotated->expr};
  return annotated;
}

Result<Member> checkMember(CheckState& state, Member member) {
  ScopedVars variables = TRY(checkAnnotationKind(state, member.type));
  member.type = TRY(expandType(state, member.type));
  Expr& expr = member.binding.expr;
  expr = member.check ? TRY(checkWithScopedVars(state, variables, expr, member.type))
                      : TypedValue{false, expr, member.type};
  return member;
}

Result<Member> inferMember(CheckState& state, Member member) {
  TypedValue value = TRY(infer(state, member.binding.expr));
  // `member.type` is the unknown under which `bindMembers` bound the name, so this ties the uses
  // of that name in the group to the inferred type.
  TRY(unifyTypes(state, member.type, value.type));
  member.binding.expr = TypedValue{true, value.expr, value.type};
  member.type = value.type;
  return member;
}

Result<TypedValue> checkLetValue(CheckState& state, Ident name, const TypedValue& annotated) {
  ScopedVars variables = TRY(checkAnnotationKind(state, annotated.type));
  Type type = TRY(prepareType(state, annotated.type));
  // Without the check flag the value is left unwalked, though the kind of its annotation has been
  // verified above.
  if (!annotated.check) return TypedValue{false, annotated, annotated.type};
  // The binding is undefined and lasts only while the value is checked, which lets the value refer
  // to itself. `typeLetValue` enters the final type once this scope has closed.
  LocalNames::Scope scope(state.names);
  state.names.bind(unqualified(name), annotated.type, VisibilityState::Undefined);
  TypedValue value = TRY(checkWithScopedVars(state, variables, annotated.expr, type));
  Type checkedType = unskolemizeSignature(state.substitution.apply(value.type), value);
  return TypedValue{true, TypedValue{true, value.expr, checkedType}, checkedType};
}

Result<TypedValue> inferLetValue(CheckState& state, Ident name, Expr expr) {
  Type unknown = state.substitution.fresh();
  LocalNames::Scope scope(state.names);
  state.names.bind(unqualified(name), unknown, VisibilityState::Undefined);
  TypedValue value = TRY(infer(state, expr));
  TRY(unifyTypes(state, unknown, value.type));
  return value;
}

Result<Declaration> typeLetValue(CheckState& state, const ValueDeclaration& declaration) {
  const auto& [ann, name, nameKind, binders, results] = declaration;
  std::optional<Expr> expr = asUnguarded(results);
  // The value must be a single expression by now, with no binders or guards left.
  if (!binders.empty() || !expr) internalError("Invalid argument to inferLetBinding");
  TypedValue value = TRY(atPosition(state, ann.span, [&] {
    const auto* annotated = expr->as<TypedValue>();
    return annotated != nullptr ? checkLetValue(state, declaration.valdeclIdent, *annotated)
                                : inferLetValue(state, declaration.valdeclIdent, *expr);
  }));
  state.names.define(name, value.type);
  return valueDeclaration(ann, name, nameKind, value.expr);
}

Result<Declaration> typeLetGroup(CheckState& state, const BindingGroupDeclaration& group) {
  List<Member> members = splitBindingGroup(state, group.bindings);
  bindMembers(state, std::nullopt, members);
  members = TRY(typeMembers(state, members, MemberWarnings::Emit));
  members = members.map([&](Member member) {
    // A member with a signature is bound again under its solved type and marked defined. An
    // inferred one keeps its first binding, and the call after this loop makes the group visible.
    if (!member.hasSignature) return member;
    TypedValue checked = member.binding.expr.get<TypedValue>();
    checked.type = unskolemizeSignature(state.substitution.apply(checked.type), checked);
    state.names.bind(unqualified(member.binding.name), checked.type, VisibilityState::Defined);
    member.binding.expr = checked;
    return member;
  });
  state.names.makeBindingGroupVisible();
  return BindingGroupDeclaration{members.map([](const Member& member) {
    return Binding{member.binding.ann, member.binding.name, NameKind::Private, member.binding.expr};
  })};
}

}  // namespace

List<Member> splitBindingGroup(CheckState& state, List<Binding> bindings) {
  std::vector<Member> members;
  std::vector<Binding> withoutSignature;
  for (Binding binding : bindings) {
    if (std::optional<TypedValue> signature = signatureOf(binding.expr)) {
      binding.expr = signature->expr;
      members.push_back({binding, replaceTypeWildcards(state, signature->type), true, signature->check, {}});
    } else {
      withoutSignature.push_back(binding);
    }
  }
  // Members without a signature follow those with one, which `typeMembers` relies on. If only `g`
  // has a signature, a group of `f`, `g` and `h` becomes `g`, `f`, `h`.
  for (const Binding& binding : withoutSignature)
    members.push_back({binding, state.substitution.fresh(), false, true, {}});
  return members;
}

void bindMembers(CheckState& state, std::optional<ModuleName> module, List<Member> members) {
  for (const Member& member : members)
    state.names.bind({module, member.binding.name}, member.type, VisibilityState::Undefined);
}

Result<List<Member>> typeMembers(CheckState& state, List<Member> members, MemberWarnings warnings) {
  auto typeMember = [&](const Member& member) {
    CheckState::Checkpoint before = state.checkpoint();
    Warnings::Mark firstWarning = state.warnings.mark();
    Result<Member> typed = member.hasSignature ? checkMember(state, member) : inferMember(state, member);
    // A failure puts the state back, so that half-solved types do not reach members typed later.
    // Warnings that are held back travel with the member for the caller to deal with.
    if (!typed)
      state.rollBackTo(before);
    else if (warnings == MemberWarnings::HoldBack)
      typed->heldBack = state.warnings.takeSince(firstWarning);
    return typed;
  };
  auto withSignature = static_cast<size_t>(std::ranges::count_if(members, &Member::hasSignature));
  // The count works as a split point only because members with signatures come first. For `g`,
  // `f`, `h` with one signature, `g` is checked, and `f` and `h` are inferred only if that
  // succeeds.
  List<Member> checked = TRY(parU(members.take(withSignature), typeMember));
  return concat(checked, TRY(traverse(members.drop(withSignature), typeMember)));
}

Result<TypedValue> typeLet(CheckState& state, const Let& let, FunctionRef<Result<TypedValue>(Expr)> typeBody) {
  // Spans the declarations and the body, so that later declarations and the body see the earlier
  // names, which go out of scope once the `let` is typed.
  LocalNames::Scope scope(state.names);
  List<Declaration> declarations = TRY(traverse(let.declarations, [&](Declaration declaration) {
    const auto* group = declaration.as<BindingGroupDeclaration>();
    return group != nullptr ? typeLetGroup(state, *group) : typeLetValue(state, declaration.get<ValueDeclaration>());
  }));
  state.names.makeBindingGroupVisible();
  TypedValue body = TRY(typeBody(let.body));
  return TypedValue{true, Let{let.provenance, declarations, body}, body.type};
}

}  // namespace orvanta
