/*
 * Indexes a module's data types, synonyms, classes and instance heads in one pass over its
 * declarations, so that deriving can look them up before the module is checked. Synonyms and
 * classes go into the environment's own tables, where they are found along with what the
 * dependencies provide. The context refers to the module and must not outlive it.
 */
#include "Language/Orvanta/Sugar/Deriving/ModuleContext.h"

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Sugar/BindingGroups.h"
#include "Language/Orvanta/TypeChecker/Synonyms.h"

namespace orvanta::deriving {

ModuleContext::ModuleContext(const Dependencies& dependencies, const Module& module)
    : module_(module), environment_(module.name, dependencies) {
  ModuleTables& own = environment_.own();
  for (Declaration declaration : module.declarations) {
    declaration.match([&](const DataDeclaration& data) { data_.emplace(data.name, &data); },
                      [&](const TypeSynonymDeclaration& synonym) {
                        own.typeSynonyms.emplace(synonym.name, SynonymEntry{synonym.arguments, synonym.type});
                      },
                      [&](const TypeClassDeclaration& typeClass) {
                        own.typeClasses.emplace(typeClass.name, declaredClassData(typeClass, false));
                      },
                      [&](const TypeInstanceDeclaration& instance) {
                        // An instance whose last type has any argument other than a variable is
                        // not recorded, so hasInstance does not report it.
                        if (auto type = lastTypeConstructorName(instance.types))
                          instanceHeads_.emplace(instance.className, *type);
                      },
                      [](const auto&) {});
  }
}

const DataDeclaration* ModuleContext::findData(ProperName name) const {
  auto entry = data_.find(name);
  return entry == data_.end() ? nullptr : entry->second;
}

Result<Type> ModuleContext::expandSynonyms(Type type) {
  // Expanding a synonym that refers to itself would not end, so cycles are looked for first, on
  // the first call only.
  if (!std::exchange(synonymCyclesRuledOut_, true)) TRY(checkSynonymCycles(module_));
  return replaceAllTypeSynonyms(environment_, type);
}

std::optional<Qualified<ProperName>> lastTypeConstructorName(List<Type> types) {
  if (types.empty()) return std::nullopt;
  Type type = types.back();
  while (type.is<TypeApp>() && type.get<TypeApp>().argument.is<TypeVar>()) type = type.get<TypeApp>().function;
  // `Either a b` has been reduced to `Either` by now, but `Maybe Int` is still an application and
  // gives nothing.
  return type.is<TypeConstructor>() ? std::optional(type.get<TypeConstructor>().name) : std::nullopt;
}

}  // namespace orvanta::deriving
