#include <absl/container/flat_hash_map.h>

#include "Language/Orvanta/CST/Convert.h"
#include "Language/Orvanta/CST/Lexer/Characters.h"

namespace orvanta::cst {
namespace {

std::string lowerCased(Symbol name) {
  std::string lower;
  for (char32_t c : decodeUtf8(name.view())) {
    appendUtf8(lower, toLower(c));
    // The one capital whose lower case is two characters: an i and a dot above.
    if (c == U'\u0130') appendUtf8(lower, U'\u0307');
  }
  return lower;
}

// What a type adds to the name of its instance; it may be nothing.
std::string typeHeadName(const Type& type) {
  // clang-format off
  return type.value.match<std::string>(
      [](const TypeVar& variable) { return runIdent(variable.name); },
      [](const TypeConstructor& constructor) { return constructor.name.name.runProperName.str(); },
      [](const TypeApp& app) { return typeHeadName(app.function); },
      [](const TypeParens& parens) { return typeHeadName(parens.type); },
      [](const TypeKinded& kinded) { return typeHeadName(kinded.type); },
      [](const TypeArr&) { return "Function"; },
      [](const TypeArrName&) { return "Function"; },
      [](const TypeTuple&) { return "Tuple"; },
      [](const TypeRecord&) { return "Record"; },
      [](const TypeString& string) {
        std::string name = string.value.decodeStringWithReplacement();
        std::erase_if(name, [](unsigned char byte) { return !isAsciiAlphanumeric(byte); });
        return name;
      },
      [](const auto&) { return ""; });
  // clang-format on
}

// Instances have no names in the source: `instance ToJson (Map k v)` is called `tojsonMap`.
Ident instanceName(const InstanceHead& head) {
  std::string heads;
  for (const Type& type : head.types) heads += typeHeadName(type);
  return Ident(Symbol(lowerCased(head.className.value.name.runProperName) + (heads.empty() ? "Instance" : heads)));
}

Ident dataCtorFieldIdent(size_t position) { return Ident(Symbol("value" + std::to_string(position))); }

List<FunctionalDependency> convertFundeps(const ClassHead& head) {
  absl::flat_hash_map<Ident, int64_t> positions;
  for (int64_t position = 0; const TypeVarBinding& variable : head.typeVars)
    positions.try_emplace(variable.name.value, position++);
  auto positionOf = [&](const Located<Ident>& name) { return positions.at(name.value); };
  return head.fundeps.map([&](const ClassFundep& fundep) {
    return FunctionalDependency{fundep.determiners.map(positionOf), fundep.determined.map(positionOf)};
  });
}

}  // namespace

surface::Module Converter::convertModule(const Module& module) {
  std::vector<surface::Declaration> declarations;
  for (const ImportDecl& import : module.imports) declarations.push_back(convertImportDecl(import));
  for (const Declaration& declaration : module.decls)
    std::ranges::copy(convertDeclaration(declaration), std::back_inserter(declarations));
  SourceAnn ann = annOf(module.bounds);
  auto exports = module.exports.empty() ? std::nullopt : std::optional(convertListedNames(module.exports));
  return {ann.span, ann.comments, module.name, declarations, exports};
}

std::vector<ParserError> Converter::takeErrors() {
  std::ranges::stable_sort(errors_, {}, &ParserError::errRange);
  return std::move(errors_);
}

List<DeclarationRef> Converter::convertListedNames(List<ListedName> names) {
  return names.map(
      [&](const ListedName& listed) { return refTo(spanOf(listed.bounds), listed.name, listed.constructors); });
}

surface::Declaration Converter::convertImportDecl(const ImportDecl& import) {
  List<DeclarationRef> refs = convertListedNames(import.importList.names);
  ImportDeclarationType importType = Implicit{};
  if (import.importList.hiding)
    importType = Hiding{refs};
  else if (!refs.empty())
    importType = Explicit{refs};
  return ImportDeclaration{annOf(import.bounds), import.moduleName, importType, import.alias};
}

List<surface::Declaration> Converter::convertDeclaration(const Declaration& declaration) {
  using Declarations = List<surface::Declaration>;
  SourceAnn ann = annOf(declaration.bounds);
  return declaration.value.match(
      [&](const DeclBinding& value) { return Declarations{convertBinding(value.binding)}; },
      [&](const DeclData& data) {
        return Declarations{convertData(ann, DataDeclType::Data, data.head, data.constructors)};
      },
      [&](const DeclNewtype& newtype) {
        return Declarations{convertData(ann, DataDeclType::Newtype, newtype.head, {newtype.constructor})};
      },
      [&](const DeclType& synonym) {
        return Declarations{TypeSynonymDeclaration{ann, synonym.head.name, convertTypeVars(synonym.head.typeVars),
                                                   convertType(synonym.type)}};
      },
      [&](const DeclClass& typeClass) { return Declarations{convertClass(ann, typeClass)}; },
      [&](const DeclInstanceChain& chain) { return convertInstanceChain(chain.instances); },
      [&](const DeclDerive& derive) {
        TypeInstanceBody body = derive.isNewtype ? TypeInstanceBody(NewtypeInstance{}) : DerivedInstance{};
        return Declarations{convertInstance(ann, {instanceName(derive.head)}, 0, derive.head, body)};
      },
      [&](const DeclFixity& fixity) { return Declarations{FixityDeclaration{ann, fixity.fixity}}; },
      [&](const ForeignValue& value) {
        return Declarations{ExternDeclaration{ann, value.name, convertType(value.type)}};
      },
      [&](const ForeignData& data) {
        return Declarations{ExternDataDeclaration{ann, data.name, convertKind(data.kind)}};
      },
      [&](const ForeignKind& kind) { return Declarations{ExternKindDeclaration{ann, kind.name}}; });
}

surface::Declaration Converter::convertData(const SourceAnn& ann, DataDeclType declType, const DataHead& head,
                                            List<DataCtor> constructors) {
  auto convertConstructor = [&](const DataCtor& constructor) {
    size_t position = 0;
    auto convertField = [&](const Type& type) { return std::pair(dataCtorFieldIdent(position++), convertType(type)); };
    return DataConstructorDeclaration{annOf(constructor.bounds), constructor.name,
                                      constructor.fields.map(convertField)};
  };
  return DataDeclaration{ann, declType, head.name, convertTypeVars(head.typeVars),
                         constructors.map(convertConstructor)};
}

surface::Declaration Converter::convertClass(const SourceAnn& ann, const DeclClass& declaration) {
  const ClassHead& head = declaration.head;
  return TypeClassDeclaration{ann,
                              head.name,
                              convertTypeVars(head.typeVars),
                              convertConstraints(head.superclasses),
                              convertFundeps(head),
                              convertBindings(declaration.members)};
}

List<surface::Declaration> Converter::convertInstanceChain(List<Instance> instances) {
  List<Ident> chain = instances.map([](const Instance& instance) { return instanceName(instance.head); });
  size_t index = 0;
  return instances.map([&](const Instance& instance) {
    ExplicitInstance body{convertBindings(instance.members)};
    return convertInstance(annOf(instance.bounds), chain, index++, instance.head, body);
  });
}

surface::Declaration Converter::convertInstance(const SourceAnn& ann, List<Ident> chain, size_t index,
                                                const InstanceHead& head, TypeInstanceBody body) {
  return TypeInstanceDeclaration{ann,
                                 chain,
                                 Integer(static_cast<int64_t>(index)),
                                 chain[index],
                                 convertConstraints(head.context),
                                 head.className.value,
                                 convertTypes(head.types),
                                 body};
}

List<TypeArgument> Converter::convertTypeVars(List<TypeVarBinding> variables) {
  return variables.map([&](const TypeVarBinding& variable) { return convertTypeVarBinding(variable); });
}

List<surface::Constraint> Converter::convertConstraints(List<Constraint> constraints) {
  return constraints.map([&](const Constraint& constraint) { return convertConstraint(constraint); });
}

}  // namespace orvanta::cst
