#include <ranges>

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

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

// What one of an instance's types adds to the instance's name, which may be nothing, and what tells its head from
// the others that add the same: the whole text of a string, or the form of a head that has no name of its own.
struct HeadName {
  std::string text;
  std::string key;
  bool isName = true;  // a type variable or a constructor, reached through applications and parentheses
};

HeadName typeHeadName(const Type& type) {
  auto formed = [](std::string text, std::string key) { return HeadName{std::move(text), std::move(key), false}; };
  auto named = [](std::string text) { return HeadName{text, text}; };
  // clang-format off
  return type.value.match<HeadName>(
      [&](const TypeVar& variable) { return named(runIdent(variable.name)); },
      [&](const TypeConstructor& constructor) { return named(constructor.name.name.runProperName.str()); },
      [](const TypeApp& app) { return typeHeadName(app.function); },
      [](const TypeParens& parens) { return typeHeadName(parens.type); },
      [&](const TypeKinded& kinded) {
        HeadName inner = typeHeadName(kinded.type);
        return formed(inner.text, inner.key);
      },
      [&](const TypeArr&) { return formed("Function", "->"); },
      [&](const TypeArrName&) { return formed("Function", "->"); },
      [&](const TypeTuple&) { return formed("Tuple", "(,)"); },
      [&](const TypeRecord&) { return formed("Record", "{}"); },
      // Which type an operator stands for, and which of a chain's operators is the head, is known only once the
      // imports are, so the operators as written tell heads apart. A blank leads, as it leads no other key.
      [&](const TypeOp& chain) {
        std::vector<Symbol> operators;
        for (const TypeOp* link = &chain; link != nullptr; link = link->left.value.as<TypeOp>())
          operators.push_back(link->op.value.name.runOpName);
        std::string key;
        for (Symbol op : std::views::reverse(operators)) key += " " + op.str();
        return formed("", key);
      },
      [&](const TypeOpName& op) { return formed("", " " + op.name.name.runOpName.str()); },
      [&](const TypeString& string) {
        std::string text = string.value.decodeStringWithReplacement();
        std::erase_if(text, [](unsigned char byte) { return !isAsciiAlphanumeric(byte); });
        // Every unit, for texts that differ only where they cannot be decoded.
        std::string key = "\"";
        for (char16_t unit : string.value.units()) key += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
        return formed(text, key);
      },
      [&](const auto&) { return formed("", "_"); });
  // clang-format on
}

// Instances have no names in the source: `instance ToJson (Map k v)` is called `tojsonMap`.
struct InstanceName {
  Ident name;
  // The class and the keys of the heads: instances that agree in them are one instance written twice.
  std::vector<std::string> key;
  // One type, whose head is a variable or a constructor. Instances named so that share a name are refused as
  // duplicates, even when they are of two classes.
  bool isNamedByHead;
};

InstanceName instanceName(const InstanceHead& head) {
  std::string heads;
  std::vector<std::string> key{head.className.value.name.runProperName.str()};
  bool isName = head.types.size() == 1;
  for (const Type& type : head.types) {
    HeadName part = typeHeadName(type);
    heads += part.text;
    key.push_back(part.key);
    isName &= part.isName;
  }
  Symbol name(lowerCased(head.className.value.name.runProperName) + (heads.empty() ? "Instance" : heads));
  return {Ident(name), key, isName};
}

// The names that the module defines in the namespace of its instances, on the VM as in the source.
absl::flat_hash_set<Ident> definedNames(List<Declaration> declarations) {
  absl::flat_hash_set<Ident> names;
  auto addBinding = [&](const Binding& binding) {
    binding.value.match([&](const Signature& signature) { names.insert(signature.name); },
                        [&](const ValueBinding& value) { names.insert(value.name); }, [](const PatternBinding&) {});
  };
  auto addConstructor = [&](const DataCtor& constructor) { names.insert(Ident(constructor.name.runProperName)); };
  for (const Declaration& declaration : declarations) {
    declaration.value.match([&](const DeclBinding& value) { addBinding(value.binding); },
                            [&](const DeclData& data) { std::ranges::for_each(data.constructors, addConstructor); },
                            [&](const DeclNewtype& newtype) { addConstructor(newtype.constructor); },
                            [&](const DeclClass& typeClass) {
                              names.insert(Ident(typeClass.head.name.runProperName));
                              std::ranges::for_each(typeClass.members, addBinding);
                            },
                            [&](const ForeignValue& value) { names.insert(value.name); }, [](const auto&) {});
  }
  return names;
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
  nameInstances(module.decls);
  std::vector<surface::Declaration> declarations;
  for (const ImportDecl& import : module.imports) declarations.push_back(convertImportDecl(import));
  for (const Declaration& declaration : module.decls)
    std::ranges::copy(convertDeclaration(declaration), std::back_inserter(declarations));
  SourceAnn ann = annOf(module.bounds);
  auto exports = module.exports.empty() ? std::nullopt : std::optional(convertListedNames(module.exports));
  return {ann.span, ann.comments, module.name, declarations, exports};
}

// An instance keeps the name that its class and head make unless another definition of the module has it, or an
// instance that differs in what that name is made of. Of such instances, those named by their heads keep the name, or
// else the first sort in the source, and each other sort takes a name of its own. Instances of one sort share a name,
// so that the second of them is refused as a duplicate.
void Converter::nameInstances(List<Declaration> declarations) {
  std::vector<const InstanceHead*> heads;
  for (const Declaration& declaration : declarations) {
    if (const auto* chain = declaration.value.as<DeclInstanceChain>()) {
      for (const Instance& instance : chain->instances) heads.push_back(&instance.head);
    } else if (const auto* derive = declaration.value.as<DeclDerive>()) {
      heads.push_back(&derive->head);
    }
  }
  if (heads.empty()) return;
  absl::flat_hash_set<Ident> defined = definedNames(declarations);
  std::vector<InstanceName> names;
  absl::flat_hash_map<Ident, std::vector<size_t>> sharing;
  for (const InstanceHead* head : heads) {
    names.push_back(instanceName(*head));
    sharing[names.back().name].push_back(names.size() - 1);
  }
  // The VM gives every module a `module_info/0` and a `module_info/1`, which an instance of one constraint or none
  // would meet.
  auto isTaken = [&](Ident name, const std::vector<size_t>& members) {
    auto meetsModuleInfo = [&](size_t i) { return heads[i]->context.size() <= 1; };
    return defined.contains(name) ||
           (name == Ident("module_info"_sym) && std::ranges::any_of(members, meetsModuleInfo));
  };
  // Each group is named on its own, in the order of the source, so the order of this table shows nowhere.
  for (const auto& [name, members] : sharing) {
    bool taken = isTaken(name, members);
    if (members.size() == 1 && !taken) {
      instanceNames_[heads[members.front()]] = name;
      continue;
    }
    absl::flat_hash_map<std::vector<std::string>, size_t> sorts;
    for (size_t i : members) {
      if (names[i].isNamedByHead) sorts.try_emplace(names[i].key, 0);
    }
    size_t next = sorts.empty() ? 0 : 1;
    for (size_t i : members) {
      size_t sort = sorts.try_emplace(names[i].key, next).first->second;
      if (sort == next) ++next;
      size_t number = taken ? sort + 1 : sort;
      instanceNames_[heads[i]] = number == 0 ? name : renamedInstance(name, number);
    }
  }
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
        return Declarations{convertInstance(ann, {instanceNames_.at(&derive.head)}, 0, derive.head, body)};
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
  List<Ident> chain = instances.map([&](const Instance& instance) { return instanceNames_.at(&instance.head); });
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
