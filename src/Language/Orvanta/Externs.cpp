/*
 * Condenses a checked module into the interface that other modules read. moduleToExternsFile walks
 * the export list and hands each reference to ExportedDeclarations, which looks the name up in the
 * module's tables and appends the matching records. Imports and operator fixities are taken from
 * the module's syntax tree instead, the fixities only for exported operators. The export list must
 * have been elaborated beforehand, and the records follow its order.
 */
#include "Language/Orvanta/Externs.h"

#include <algorithm>

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"
#include "Support/FindOrNull.h"

namespace orvanta {
namespace {

// The declarations behind a module's own exports.
class ExportedDeclarations {
 public:
  // Indexes the instances by name, because the tables group them by class while an export gives
  // only the instance's name. The index holds pointers into the tables, so these must outlive this
  // object and stay unchanged.
  explicit ExportedDeclarations(const ModuleTables& tables) : tables_(tables) {
    for (const auto& [className, dictionaries] : tables.typeClassDictionaries) {
      for (const NamedDictionaryInScope& dictionary : dictionaries.all())
        instances_[dictionary.tcdValue.name].push_back(&dictionary);
    }
    // Instances of different classes can share a name. Sorting them by class makes the output
    // independent of the order in which the classes were visited; the sort is stable, so those of
    // one class keep their order.
    for (auto& [name, namesakes] : instances_)
      std::ranges::stable_sort(namesakes, {}, &NamedDictionaryInScope::tcdClassName);
  }

  // References of other kinds, such as operators and re-exports, fall through to the last handler
  // and add nothing. Operators are covered by the fixities, and a re-exported name is declared
  // elsewhere.
  void add(DeclarationRef ref) {
    ref.match([&](const TypeRef& type) { addType(type); }, [&](const ValueRef& value) { addValue(value.name); },
              [&](const TypeClassRef& typeClass) { addClass(typeClass.name); },
              [&](const TypeInstanceRef& instance) { addInstance(instance.name); },
              [&](const KindRef& kind) { addKind(kind.name); }, [](const auto&) {});
  }

  List<ExternsDeclaration> all() const { return declarations_; }

 private:
  // The type's own record comes first, then its constructors or its synonym. Foreign types have
  // nothing further to add.
  void addType(const TypeRef& ref) {
    const TypeEntry* type = findOrNull(tables_.types, ref.name);
    // An exported type without an entry means that the export list and the tables disagree, which
    // no user input should bring about; hence an internal error.
    if (type == nullptr) internalError("toExternsDeclaration: no kind in toExternsDeclaration");
    declarations_.push_back(EDType{ref.name, type->kind, type->typeKind});

    const SynonymEntry* synonym = findOrNull(tables_.typeSynonyms, ref.name);
    if (const auto* data = type->typeKind.as<DataType>()) {
      auto declared = data->constructors.map([](const auto& constructor) { return constructor.first; });
      // No list means all declared constructors, while an empty list means none. For a type with A
      // and B, an absent list writes both and a list of just A writes only A.
      for (ProperName constructor : ref.constructors.value_or(declared)) addConstructor(constructor, ref.name);
    } else if (type->typeKind.is<TypeSynonym>() && synonym != nullptr) {
      declarations_.push_back(EDTypeSynonym{ref.name, synonym->arguments, synonym->body});
    } else if (!type->typeKind.is<ExternData>()) {
      // Reached by any other kind of type, and also by a synonym that has no entry in the synonym
      // table.
      internalError("toExternsDeclaration: Invalid input");
    }
  }

  // A constructor that the tables lack is left out silently, unlike a type.
  void addConstructor(ProperName name, ProperName type) {
    if (const ConstructorEntry* constructor = findOrNull(tables_.dataConstructors, name))
      declarations_.push_back(
          EDDataConstructor{name, constructor->origin, type, constructor->type, constructor->fields});
  }

  void addValue(Ident name) {
    if (const ValueEntry* value = findOrNull(tables_.names, name)) declarations_.push_back(EDValue{name, value->type});
  }

  // A class comes with the synonym that is the type of its dictionaries.
  void addClass(ProperName name) {
    const TypeClassData* typeClass = findOrNull(tables_.typeClasses, name);
    const TypeEntry* type = findOrNull(tables_.types, name);
    const SynonymEntry* dictionary = findOrNull(tables_.typeSynonyms, name);
    // All three entries are needed, and the type must be a synonym. If one is lacking, nothing at
    // all is written, so a class never appears in part.
    if (typeClass == nullptr || type == nullptr || !type->typeKind.is<TypeSynonym>() || dictionary == nullptr) return;
    declarations_.push_back(EDType{name, type->kind, type->typeKind});
    // The arguments are taken from the class and the body from the synonym of the same name.
    declarations_.push_back(EDTypeSynonym{name, typeClass->arguments, dictionary->body});
    declarations_.push_back(EDClass{name, typeClass->arguments, typeClass->members, typeClass->superclasses,
                                    typeClass->dependencies, typeClass->isEmpty});
  }

  void addInstance(Ident name) {
    // Looking up an unknown name inserts an empty list, so the loop then adds nothing. A shared
    // name yields one record for each of its instances.
    for (const NamedDictionaryInScope* instance : instances_[name]) {
      declarations_.push_back(EDInstance{instance->tcdClassName, name, instance->tcdInstanceTypes,
                                         instance->tcdDependencies, instance->tcdChain, instance->tcdIndex});
    }
  }

  void addKind(ProperName name) {
    if (tables_.kinds.contains(name)) declarations_.push_back(EDKind{name});
  }

  const ModuleTables& tables_;
  absl::flat_hash_map<Ident, std::vector<const NamedDictionaryInScope*>> instances_;
  std::vector<ExternsDeclaration> declarations_;
};

// Keeps the order of the source and does not merge repeated imports of one module, since each may
// have its own import list or qualifier.
List<ExternsImport> importsOf(const Module& module) {
  std::vector<ExternsImport> imports;
  for (Declaration declaration : module.declarations) {
    if (const auto* import = declaration.as<ImportDeclaration>())
      imports.push_back({import->module, import->importType, import->qualifier});
  }
  return imports;
}

// Serves value and type operators alike: Declared selects the kind of fixity declaration,
// OperatorRef the kind of export that must name it, and Record the result. The export list is
// dereferenced here, so the caller has to check first that there is one.
template <class Record, class Declared, class OperatorRef>
List<Record> exportedFixities(const Module& module) {
  absl::flat_hash_set<OpName> exported;
  // The exported operators are collected first, so that a single pass over the declarations can
  // then filter by them.
  for (DeclarationRef ref : *module.exports) {
    if (const auto* op = ref.as<OperatorRef>()) exported.insert(op->name);
  }
  std::vector<Record> records;
  for (Declaration declaration : module.declarations) {
    const auto* fixity = declaration.as<FixityDeclaration>();
    // Null both for declarations that are no fixity and for fixities of the other sort of
    // operator, so one test below rejects either.
    const Declared* declared = fixity != nullptr ? fixity->fixity.as<Declared>() : nullptr;
    // The values are given by position and must follow the field order of Record: associativity,
    // precedence, operator, alias.
    if (declared != nullptr && exported.contains(declared->op))
      records.push_back({declared->fixity.associativity, declared->fixity.precedence, declared->op, declared->alias});
  }
  return records;
}

}  // namespace

ExternsFile moduleToExternsFile(const Module& module, const ModuleTables& tables) {
  // This check has to come first, because the loop below, the copy into efExports and
  // exportedFixities all dereference the export list.
  if (!module.exports) internalError("moduleToExternsFile: module exports were not elaborated");
  ExportedDeclarations declarations(tables);
  for (DeclarationRef ref : *module.exports) declarations.add(ref);
  return {.efVersion = Symbol(kOrvantaVersion),
          .efModuleName = module.name,
          .efExports = *module.exports,
          .efImports = importsOf(module),
          .efFixities = exportedFixities<ExternsFixity, ValueFixity, ValueOpRef>(module),
          .efTypeFixities = exportedFixities<ExternsTypeFixity, TypeFixity, TypeOpRef>(module),
          .efDeclarations = declarations.all(),
          .efSourceSpan = module.span};
}

}  // namespace orvanta
