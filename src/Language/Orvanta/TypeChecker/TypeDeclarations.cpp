/*
 * Adds data types, newtypes and synonyms to the environment once their form and kinds have been
 * checked. `checkShape` refuses what is wrong with a declaration taken alone; `registerType` then
 * reads the parameters' kinds off the inferred kind and stores the entries in the module's own
 * tables. A lone declaration has its shape checked before its kind is inferred, whereas a group
 * has all its kinds inferred first, because its members can refer to one another.
 */
#include "Language/Orvanta/TypeChecker/TypeDeclarations.h"

#include <ranges>

#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/TypeChecker/Kinds.h"
#include "Language/Orvanta/TypeChecker/Synonyms.h"
#include "Support/Repeats.h"

namespace orvanta {
namespace {

Result<> checkTypeArgumentsDistinct(List<TypeArgument> arguments) {
  List<Symbol> repeated = repeatsIn(arguments.map(&TypeArgument::first));
  return repeated.empty() ? Result<>() : fail(DuplicateTypeArgument{repeated.front()});
}

// Whatever is not a `DataDeclaration` must be a `TypeSynonymDeclaration`. The newtype test comes
// first, so a misshapen newtype that also repeats a parameter is reported as `InvalidNewtype`.
Result<> checkShape(Declaration declaration) {
  const auto* data = declaration.as<DataDeclaration>();
  if (data == nullptr) return checkTypeArgumentsDistinct(declaration.get<TypeSynonymDeclaration>().arguments);
  if (data->declType == DataDeclType::Newtype && !hasNewtypeShape(*data)) return fail(InvalidNewtype{data->name});
  return checkTypeArgumentsDistinct(data->arguments);
}

// The arguments of a type, each with its kind.
List<TypeArgument> peelKinds(List<TypeArgument> arguments, Kind kind) {
  return arguments.map([&](const TypeArgument& argument) {
    // Each argument uses up one arrow of `kind`, so the arguments must be visited in order and the
    // kind needs an arrow for each. With `Type -> Row Type -> Type`, `a` gets `Type` and `b` gets
    // `Row Type`. A kind written on the argument wins over the inferred one.
    const auto& arrow = kind.get<FunKind>();
    kind = arrow.result;
    return TypeArgument{argument.first, argument.second.value_or(arrow.argument)};
  });
}

// The last parameter is quantified outermost.
Type dataConstructorType(ModuleName module, const DataDeclaration& data, List<Type> fields) {
  // The type is built from the inside out. Parameters `a b` and fields `Int`, `String` give `D a
  // b`, then `String -> D a b`, then `Int -> String -> D a b`, and last `forall b. forall a.` in
  // front.
  Type type = applyTypes(qualified(module, data.name), argumentVariables(data.arguments));
  for (Type field : std::views::reverse(fields)) type = functionType(field, type);
  for (const auto& [name, kind] : data.arguments) type = srcForAll(name, type);
  return type;
}

Result<> registerDataType(Environment& environment, const DataDeclaration& data, Kind kind) {
  auto constructors = data.constructors.map([](const DataConstructorDeclaration& constructor) {
    return std::pair(constructor.dataCtorName, constructor.dataCtorFields.map(&std::pair<Ident, Type>::second));
  });
  environment.own().types.insert_or_assign(data.name,
                                           TypeEntry{kind, DataType{peelKinds(data.arguments, kind), constructors}});
  // `constructors` was mapped from `data.constructors`, so one index finds the field types in the
  // first and the field names in the second.
  for (size_t i = 0; i < constructors.size(); ++i) {
    const auto& [name, fields] = constructors[i];
    for (Type field : fields)
      TRY(rethrowWithHint(ErrorInDataConstructor{name}, replaceAllTypeSynonyms(environment, field)));
    environment.own().dataConstructors.insert_or_assign(
        name, ConstructorEntry{data.declType, data.name, dataConstructorType(environment.module(), data, fields),
                               data.constructors[i].dataCtorFields.map(&std::pair<Ident, Type>::first)});
  }
  return {};
}

Result<> registerTypeSynonym(Environment& environment, const TypeSynonymDeclaration& synonym, Kind kind) {
  TRY(replaceAllTypeSynonyms(environment, synonym.type));
  // A synonym needs an entry in both tables: this one holds its kind, the next its parameters and
  // the body to put in its place.
  environment.own().types.insert_or_assign(synonym.name, TypeEntry{kind, TypeSynonym{}});
  environment.own().typeSynonyms.insert_or_assign(synonym.name,
                                                  SynonymEntry{peelKinds(synonym.arguments, kind), synonym.type});
  return {};
}

// Types are recorded as they were written; their synonyms are expanded only to see that they can be.
Result<> registerType(Environment& environment, Declaration declaration, Kind kind) {
  const auto* data = declaration.as<DataDeclaration>();
  return data != nullptr ? registerDataType(environment, *data, kind)
                         : registerTypeSynonym(environment, declaration.get<TypeSynonymDeclaration>(), kind);
}

}  // namespace

Result<> checkTypeDeclaration(CheckState& state, Declaration declaration) {
  TRY(checkShape(declaration));
  // If no kind can be inferred, `TRY` returns before `registerType` is called, and nothing is
  // added.
  return registerType(state.environment, declaration, TRY(kindsOf(state, declaration)));
}

Result<> checkDataBindingGroup(CheckState& state, List<Declaration> members) {
  List<Declaration> synonyms = members.filter([](Declaration member) { return member.is<TypeSynonymDeclaration>(); });
  List<Declaration> dataTypes = members.filter([](Declaration member) { return member.is<DataDeclaration>(); });
  GroupKinds groupKinds = TRY(kindsOfAll(state, synonyms, dataTypes));
  // This list and `kinds` must be joined in the same order, data types first, since the loop pairs
  // them by index.
  List<Declaration> declarations = concat(dataTypes, synonyms);
  List<Kind> kinds = concat(groupKinds.dataTypes, groupKinds.synonyms);
  for (size_t i = 0; i < declarations.size(); ++i) {
    TRY(checkShape(declarations[i]));
    TRY(registerType(state.environment, declarations[i], kinds[i]));
  }
  return {};
}

}  // namespace orvanta
