/*
 * Type checks a module one declaration at a time and fills the environment's own tables as it
 * goes. Each declaration is dispatched by its form, and most checks run under hints that name the
 * declaration and its position, which are added to errors and warnings alike. Later declarations
 * look up what earlier ones registered, so the input must already be in dependency order. The
 * export list is checked last, against the filled environment.
 */
#include "Language/Orvanta/TypeChecker.h"

#include <algorithm>

#include "Language/Orvanta/Linter/Exhaustive.h"
#include "Language/Orvanta/SharedTypes.h"
#include "Language/Orvanta/TypeChecker/Annotations.h"
#include "Language/Orvanta/TypeChecker/Classes.h"
#include "Language/Orvanta/TypeChecker/Exports.h"
#include "Language/Orvanta/TypeChecker/Kinds.h"
#include "Language/Orvanta/TypeChecker/TypeDeclarations.h"
#include "Language/Orvanta/TypeChecker/TypesOf.h"

namespace orvanta {
namespace {

// Synonyms come first and data types after them, each in group order; other members are left out.
List<ProperName> groupNames(const DataBindingGroupDeclaration& group) {
  std::vector<ProperName> names;
  for (Declaration member : group.members) {
    if (const auto* synonym = member.as<TypeSynonymDeclaration>()) names.push_back(synonym->name);
  }
  for (Declaration member : group.members) {
    if (const auto* data = member.as<DataDeclaration>()) names.push_back(data->name);
  }
  return names;
}

// Under a signature, only the wildcards of the signature itself are worth a warning.
void filterWildcardWarnings(Warnings& warnings, Warnings::Mark mark, Type signature) {
  // Named wildcards are holes, which `replaceTypeWildcards` reports with a different warning, so
  // they need no entry here.
  std::vector<SourceSpan> wildcards;
  visitEach<TypeWildcard>(signature, [&](const TypeWildcard& wildcard) {
    if (!wildcard.name) wildcards.push_back(wildcard.ann.span);
  });
  // The warnings are taken out, and only those that pass are added again. A wildcard warning
  // passes if one of its spans is that of a wildcard in the signature; one without a span is
  // dropped. Every other kind of warning passes.
  for (const ErrorMessage& warning : warnings.takeSince(mark)) {
    List<SourceSpan> spans = errorSpan(warning).value_or(List<SourceSpan>());
    if (!warning.body.is<WildcardInferredType>() || std::ranges::find_first_of(spans, wildcards) != spans.end())
      warnings.add(warning);
  }
}

// Adds the hint to the errors of `check` and to every warning that it emits, also when it then fails: a module that
// fails says of its warnings what one that builds would.
template <class Hint, class Check>
std::invoke_result_t<Check> withDiagnosticHint(Warnings& warnings, const Hint& hint, Check&& check) {
  return rethrowWithHint(
      hint, amendAllWarnings(warnings, check, [&](const ErrorMessage& warning) { return addHint(hint, warning); }));
}

// Checks declarations in the order in which they come, each seeing what those before it have added.
class ModuleChecker {
 public:
  ModuleChecker(Supply& supply, Warnings& warnings, Environment& environment)
      : state_(supply, warnings, environment), own_(environment.own()) {}

  // Only values come back changed.
  Result<Declaration> checkDeclaration(Declaration declaration) {
    SourceSpan span = declSourceSpan(declaration);
    auto checkOnly = [&](const Result<>& outcome) { return outcome.map([&] { return declaration; }); };
    auto checkType = [&] { return checkTypeDeclaration(state_, declaration); };
    return declaration.match<Result<Declaration>>(
        [&](const DataDeclaration& data) {
          return checkOnly(within(ErrorInTypeConstructor{data.name}, {span}, checkType));
        },
        [&](const TypeSynonymDeclaration& synonym) {
          return checkOnly(within(ErrorInTypeSynonym{synonym.name}, {span}, checkType));
        },
        [&](const DataBindingGroupDeclaration& group) {
          return checkOnly(within(ErrorInDataBindingGroup{groupNames(group)}, group.members.map(declSourceSpan),
                                  [&] { return checkDataBindingGroup(state_, group.members); }));
        },
        [&](const ValueDeclaration& value) {
          return within(ErrorInValueDeclaration{value.valdeclIdent}, {span}, [&] { return checkValue(value); });
        },
        [&](const BindingGroupDeclaration& group) {
          List<SourceSpan> spans = group.bindings.map([](const Binding& binding) { return binding.ann.span; });
          return within(ErrorInBindingGroup{group.bindings.map(&Binding::name)}, spans,
                        [&] { return checkBindingGroup(group.bindings); });
        },
        [&](const ExternDeclaration& value) {
          return checkOnly(within(ErrorInForeignImport{value.name}, {span}, [&] { return checkForeignValue(value); }));
        },
        [&](const ExternDataDeclaration& data) {
          // The declared kind is entered without a check and replaces any entry already under that
          // name.
          own_.types.insert_or_assign(data.name, TypeEntry{data.kind, ExternData{}});
          return declaration;
        },
        [&](const ExternKindDeclaration& kind) {
          own_.kinds.insert(kind.name);
          return declaration;
        },
        [&](const TypeClassDeclaration& typeClass) {
          return checkOnly(within(ErrorInTypeClassDeclaration{typeClass.name}, {span},
                                  [&] { return checkTypeClassDeclaration(state_.environment, typeClass); }));
        },
        [&](const TypeInstanceDeclaration& instance) {
          return checkOnly(within(ErrorInInstance{instance.className, instance.types}, {span},
                                  [&] { return checkInstance(instance); }));
        },
        [&](const auto&) { return declaration; });
  }

 private:
  template <class Hint, class Check>
  std::invoke_result_t<Check> within(const Hint& hint, List<SourceSpan> spans, Check&& check) {
    // The position is added first and the declaration's hint around it; the module's hint follows
    // outside both.
    return withDiagnosticHint(state_.warnings, hint,
                              [&] { return withDiagnosticHint(state_.warnings, PositionedError{spans}, check); });
  }

  Result<> ensureValueIsNew(Ident name) const {
    // Only the module's own table is consulted, and a value enters it once its check has
    // succeeded.
    if (own_.names.contains(name)) return fail(RedefinedIdent{name});
    return {};
  }

  void registerValue(Ident name, Type type, NameKind kind) {
    own_.names.insert_or_assign(name, ValueEntry{type, kind, VisibilityState::Defined});
  }

  Binding checkExhaustive(Binding binding) {
    // Runs on the expression before it is typed and may replace it, so typing must go on with the
    // binding returned here, not with the one passed in.
    binding.expr =
        checkExhaustiveExpr(state_.supply, state_.warnings, state_.environment, binding.ann.span, binding.expr);
    return binding;
  }

  Result<Declaration> checkValue(const ValueDeclaration& value) {
    Expr expr = definitionOf(value);
    Warnings::Mark mark = state_.warnings.mark();
    Binding binding = checkExhaustive({value.valdeclSourceAnn, value.valdeclIdent, value.valdeclName, expr});
    TRY(ensureValueIsNew(binding.name));
    TypedBinding typed = TRY(typesOf(state_, BindingGroupKind::NonRecursiveBindingGroup, {binding})).front();
    // Registered only after typing has succeeded, so a value that fails leaves no entry behind.
    registerValue(binding.name, typed.type, binding.nameKind);
    // `expr` is the definition from before the exhaustiveness check, so this sees the signature as
    // it was written. Without a signature, the warnings stay as they are.
    if (const auto* annotated = expr.as<TypedValue>()) filterWildcardWarnings(state_.warnings, mark, annotated->type);
    return valueDeclaration(binding.ann, binding.name, binding.nameKind, typed.binding.expr);
  }

  Result<Declaration> checkBindingGroup(List<Binding> bindings) {
    // All names are tested before any member is typed or registered, so a clash leaves none of the
    // group in the environment.
    for (const Binding& binding : bindings) TRY(ensureValueIsNew(binding.name));
    bindings = bindings.map([&](const Binding& binding) { return checkExhaustive(binding); });
    // Results are matched by name, so the group keeps its own order whatever the order in which
    // they come back. The lookup with `at` needs a result for each binding.
    absl::flat_hash_map<Ident, TypedBinding> results;
    for (const TypedBinding& typed : TRY(typesOf(state_, BindingGroupKind::RecursiveBindingGroup, bindings)))
      results.emplace(typed.binding.name, typed);
    return BindingGroupDeclaration{bindings.map([&](Binding binding) {
      const TypedBinding& typed = results.at(binding.name);
      registerValue(binding.name, typed.type, binding.nameKind);
      binding.expr = typed.binding.expr;
      return binding;
    })};
  }

  Result<> checkForeignValue(const ExternDeclaration& value) {
    // The inner `TRY` finds the kind and the outer one demands that it be that of values. There is
    // no definition to check the type against, so it is registered as written.
    TRY(requireKindType(value.type, TRY(kindOf(state_, value.type))));
    TRY(ensureValueIsNew(value.name));
    registerValue(value.name, value.type, NameKind::External);
    return {};
  }

  Result<> checkInstance(const TypeInstanceDeclaration& instance) {
    // The name is recorded before the instance is checked, so a second instance of that name fails
    // here without being looked at.
    if (!instanceNames_.insert(instance.name).second) return fail(DuplicateInstance{instance.name, instance.ann.span});
    return checkInstanceDeclaration(state_.environment, instance);
  }

  CheckState state_;
  ModuleTables& own_;
  absl::flat_hash_set<Ident> instanceNames_;
};

}  // namespace

Result<Module> typeCheckModule(Supply& supply, Warnings& warnings, Environment& environment, Module module) {
  return withDiagnosticHint(warnings, ErrorInModule{module.name}, [&]() -> Result<Module> {
    // One checker serves the whole module, as its set of instance names must span all the
    // declarations.
    ModuleChecker checker(supply, warnings, environment);
    module.declarations = TRY(
        traverse(module.declarations, [&](Declaration declaration) { return checker.checkDeclaration(declaration); }));
    // Runs after the traversal because it needs the tables complete; `exports` must hold a list by
    // now.
    TRY(checkModuleExports(environment, module.exports.value()));
    return module;
  });
}

}  // namespace orvanta
