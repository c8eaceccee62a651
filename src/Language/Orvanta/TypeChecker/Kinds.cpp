/*
 * Infers kinds by walking types and handing equations to a KindSolver. The public functions each
 * make a KindInference of their own, walk one type or a set of declarations with it, and finish
 * the kinds at the end. For declarations the order is fixed: declare the names, constrain them by
 * their definitions, then finish. Type variables live in the shared state and are bound within
 * scopes, whereas the declared names and the solver belong to one inference.
 */
#include "Language/Orvanta/TypeChecker/Kinds.h"

#include <ranges>

#include "Language/Orvanta/Forms/Text/Types.h"
#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/TypeChecker/KindSolver.h"

namespace orvanta {
namespace {

// What data types and synonyms have in common.
struct TypeDefinition {
  SourceAnn ann;
  ProperName name;
  List<TypeArgument> arguments;
  List<Type> types;  // the fields of all constructors, or the synonym's body
  bool isData;
};

// A synonym yields exactly one type, which constrain relies on when it takes the front of the
// kinds. Any declaration that is not a synonym must be a data type here.
TypeDefinition definitionOf(Declaration declaration) {
  if (const auto* synonym = declaration.as<TypeSynonymDeclaration>())
    return {synonym->ann, synonym->name, synonym->arguments, {synonym->type}, false};
  const auto& data = declaration.get<DataDeclaration>();
  std::vector<Type> fields;
  for (const DataConstructorDeclaration& constructor : data.constructors) {
    for (const auto& [_, type] : constructor.dataCtorFields) fields.push_back(type);
  }
  return {data.ann, data.name, data.arguments, fields, true};
}

// Kinds take the annotation of the type that they were found for, since a mismatch is reported at theirs.
class KindInference {
 public:
  using Variables = std::vector<std::pair<Symbol, Kind>>;

  // The solver keeps a reference to the module's counter, so unknowns of successive inferences get
  // different numbers.
  explicit KindInference(CheckState& state) : state_(state), solver_(state.counters.nextKind) {}

  KindSolver& solver() { return solver_; }

  /// The kind of a whole type. The variables of its leading quantifiers are added to `scopedVars`.
  Result<Kind> infer(Type type, Variables& scopedVars) {
    checkStack();
    // The hint and position are built only on failure. Since inferLeading calls back here for the
    // body of a quantifier, an error gathers context at each leading level it passes.
    Result<Kind> kind = inferLeading(type, scopedVars);
    if (kind) return kind;
    return rethrowWithHint(ErrorCheckingKind{type}, rethrowWithPosition(annForType(type).span, kind));
  }

  /// Brings the name of a type into scope with an unknown for its kind.
  Kind declare(ProperName name, const SourceAnn& ann) { return declared_[name] = solver_.fresh(ann); }

  /// Ties the kind of a declared type to its definition. `unknowns` stand for the kinds of its arguments.
  Result<> constrain(const TypeDefinition& definition, Kind kind, List<Kind> unknowns) {
    CheckState::TypeVariables::Scope scope(state_.typeVariables);
    for (size_t i = 0; i < unknowns.size(); ++i) {
      const auto& [name, written] = definition.arguments[i];
      // Ties the argument's unknown to the kind written for it, which also reaches the
      // declaration's own kind, as that is built from the same unknowns.
      if (written) TRY(solver_.unify(unknowns[i], *written));
      state_.typeVariables.bind(name, written.value_or(unknowns[i]));
    }
    // Quantifiers inside fields matter only within those fields, so the names that infer collects
    // are dropped.
    Variables ignored;
    List<Kind> kinds = TRY(traverse(definition.types, [&](Type type) { return infer(type, ignored); }));
    // A synonym's kind ends in the kind of its body: arguments of kinds k1 and k2 and a body of
    // kind k3 give `k1 -> k2 -> k3`. A data type ends in `Type` instead, and its fields must have
    // that kind too.
    if (!definition.isData) return solver_.unify(kind, functionKind(unknowns, kinds.front()));
    TRY(solver_.unify(kind, functionKind(unknowns, kindType)));
    // `Type` takes the field's annotation here, so that a mismatch points at the field from both
    // sides.
    for (Kind field : kinds) TRY(solver_.unify(field, reannotate(kindType, annForKind(field))));
    return {};
  }

 private:
  // Follows quantifiers and kind annotations from the top of the type and records the variables it
  // meets. As soon as another form appears, inferNode takes over, and quantifiers below that point
  // are not recorded.
  Result<Kind> inferLeading(Type type, Variables& scopedVars) {
    if (const auto* quantifier = type.as<ForAll>()) {
      CheckState::TypeVariables::Scope scope(state_.typeVariables);
      // Recorded before the body is entered, which puts the outermost variable first. The kind may
      // still be an unknown, so the caller has to finish it.
      scopedVars.emplace_back(quantifier->name, bind(*quantifier));
      TRY(solver_.unify(TRY(infer(quantifier->body, scopedVars)), kindType));
      return kindType;
    }
    const auto* kinded = type.as<KindedType>();
    return kinded != nullptr ? agreeWith(kinded->kind, TRY(infer(kinded->type, scopedVars))) : inferNode(type);
  }

  Result<Kind> inferNode(Type type) {
    // Unknown types and wildcards get a fresh kind at each occurrence, so two occurrences of the
    // same one are not linked here.
    return type.match<Result<Kind>>(
        [&](const TUnknown& unknown) { return solver_.fresh(unknown.ann); },
        [&](const TypeWildcard& wildcard) { return solver_.fresh(wildcard.ann); },
        [&](const TypeVar& variable) { return kindOfVariable(variable.name, variable.ann); },
        [&](const Skolem& skolem) { return kindOfVariable(skolem.name, skolem.ann); },
        [&](const TypeLevelString& text) { return reannotate(kindSymbol, text.ann); },
        [&](const TypeConstructor& constructor) { return kindOfConstructor(constructor); },
        [&](const TypeApp& application) { return inferApplication(application); },
        [&](const ForAll& quantifier) {
          // The scope ends with this quantifier, so an inner variable shadows an outer one of the
          // same name only inside the body.
          CheckState::TypeVariables::Scope scope(state_.typeVariables);
          bind(quantifier);
          return requireType(quantifier.body, quantifier.ann);
        },
        [&](const ConstrainedType& constrained) { return inferConstrained(constrained); },
        [&](const REmpty& empty) { return Row{empty.ann, solver_.fresh(empty.ann)}; },
        [&](const RCons& entry) { return inferRow(entry); },
        [&](const KindedType& kinded) -> Result<Kind> { return agreeWith(kinded.kind, TRY(inferNode(kinded.type))); },
        [&](const auto&) -> Kind { internalError("Invalid argument to infer: " + show(type)); });
  }

  Result<Kind> kindOfVariable(Symbol name, const SourceAnn& ann) const {
    const Kind* kind = state_.typeVariables.find(name);
    if (kind == nullptr) return fail(UndefinedTypeVariable{name});
    return reannotate(*kind, ann);
  }

  Result<Kind> kindOfConstructor(const TypeConstructor& constructor) const {
    const auto& [module, name] = constructor.name;
    // Types being declared come before the environment, because their kinds are still being worked
    // out. The module must match, or a type of the same name from another module would be mistaken
    // for one of them.
    if (!declared_.empty() && module == state_.environment.module()) {
      if (auto own = declared_.find(name); own != declared_.end()) return reannotate(own->second, constructor.ann);
    }
    const TypeEntry* entry = state_.environment.findType(constructor.name);
    if (entry == nullptr) return fail(constructor.ann.span, UnknownName{{module, TyName{name}}});
    return reannotate(entry->kind, constructor.ann);
  }

  // Makes the function's kind an arrow from the argument's kind to a fresh result. With a function
  // of kind `Type -> Type` and an argument of unknown kind k, this solves k and the result to
  // `Type`.
  Result<Kind> inferApplication(const TypeApp& application) {
    Kind result = solver_.fresh(application.ann);
    Kind function = TRY(inferNode(application.function));
    Kind argument = TRY(inferNode(application.argument));
    TRY(solver_.unify(function, FunKind{application.ann, argument, result}));
    return result;
  }

  // A class is among the types too, as the type of its dictionaries.
  Result<Kind> inferConstrained(const ConstrainedType& constrained) {
    const Constraint& constraint = constrained.constraint;
    // Rebuilds the constraint `C a b` as a type application, so that the ordinary application rule
    // checks the number and kinds of the class arguments.
    Type dictionary = TypeConstructor{constraint.constraintAnn, constraint.constraintClass};
    for (Type argument : constraint.constraintArgs) dictionary = TypeApp{constrained.ann, dictionary, argument};
    TRY(requireType(dictionary, constrained.ann));
    return requireType(constrained.body, constrained.ann);
  }

  // The entry's kind fixes the element kind of the whole row, and the tail must be a row of that
  // same kind. An empty tail has a fresh element kind and so fits any entry.
  Result<Kind> inferRow(const RCons& entry) {
    Kind row = Row{entry.ann, TRY(inferNode(entry.type))};
    TRY(solver_.unify(TRY(inferNode(entry.tail)), row));
    return row;
  }

  Result<Kind> requireType(Type type, const SourceAnn& ann) {
    TRY(solver_.unify(TRY(inferNode(type)), kindType));
    return reannotate(kindType, ann);
  }

  Result<Kind> agreeWith(Kind written, Kind inferred) {
    TRY(solver_.unify(written, inferred));
    // Returns the inferred kind rather than the written one. They are equal after unifying, but
    // this one carries the annotation of the type it was found for.
    return inferred;
  }

  Kind bind(const ForAll& quantifier) {
    // Without a written kind the variable starts as an unknown, and its uses in the body decide
    // the kind.
    Kind kind = quantifier.kind ? *quantifier.kind : solver_.fresh(quantifier.ann);
    state_.typeVariables.bind(quantifier.name, kind);
    return kind;
  }

  CheckState& state_;
  KindSolver solver_;
  // Filled by declare before any definition is walked. The entries stay as they are when their
  // unknowns are solved, because the solver keeps the solutions.
  absl::flat_hash_map<ProperName, Kind> declared_;
};

}  // namespace

Result<Kind> kindOf(CheckState& state, Type type) { return TRY(kindOfWithScopedVars(state, type)).kind; }

Result<KindWithScopedVars> kindOfWithScopedVars(CheckState& state, Type type) {
  KindInference inference(state);
  KindInference::Variables scopedVars;
  Kind kind = TRY(rethrowWithHint(ErrorCheckingKind{type}, inference.infer(type, scopedVars)));
  // Finishing waits until the whole type has been walked, since a use deep in the body can still
  // solve a variable's kind. Done earlier, it would replace the unknown by `Type` too soon.
  for (auto& [_, variableKind] : scopedVars) variableKind = inference.solver().finish(variableKind);
  return KindWithScopedVars{inference.solver().finish(kind), scopedVars};
}

Result<Kind> kindsOf(CheckState& state, Declaration declaration) {
  TypeDefinition definition = definitionOf(declaration);
  KindInference inference(state);
  // Declared before its definition is walked, so that a recursive data type finds its own name.
  // For `data P a = P`, nothing constrains a, and finish turns its unknown into `Type`, giving
  // `Type -> Type`.
  Kind kind = inference.declare(definition.name, NullSourceAnn);
  auto freshKind = [&](const TypeArgument&) { return inference.solver().fresh(NullSourceAnn); };
  TRY(inference.constrain(definition, kind, definition.arguments.map(freshKind)));
  return inference.solver().finish(kind);
}

Result<GroupKinds> kindsOfAll(CheckState& state, List<Declaration> synonyms, List<Declaration> dataTypes) {
  KindInference inference(state);
  auto declare = [&](Declaration declaration) {
    TypeDefinition definition = definitionOf(declaration);
    return std::pair(definition, inference.declare(definition.name, definition.ann));
  };
  // All names are declared before the first definition is constrained, because a definition may
  // refer to any other of the group.
  auto declaredSynonyms = synonyms.map(declare);
  auto declaredDataTypes = dataTypes.map(declare);

  auto freshKind = [&](const TypeArgument& argument) {
    return inference.solver().fresh(argument.second ? annForKind(*argument.second) : NullSourceAnn);
  };
  for (const auto& [definition, kind] : concat(declaredDataTypes, declaredSynonyms))
    TRY(inference.constrain(definition, kind, definition.arguments.map(freshKind)));
  // Runs after the last constraint, as a later definition may solve unknowns in the kind of an
  // earlier one. Mapping over the declared lists keeps the results in the order of the parameters,
  // although data types are constrained first.
  auto finish = [&](const auto& declared) { return inference.solver().finish(declared.second); };
  return GroupKinds{declaredSynonyms.map(finish), declaredDataTypes.map(finish)};
}

}  // namespace orvanta
