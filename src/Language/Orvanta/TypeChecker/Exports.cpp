/*
 * Checks that whatever an exported item mentions from its own module is exported too.
 * checkModuleExports gathers the exported names and then runs one ExportCheck for each item. A
 * check walks the kinds, types or class data behind the item, passes what it meets to require,
 * which collects the missing names in hidden_, and calls reportHidden at the end of each stage.
 * The first stage with something hidden ends the whole check with an error. Names from other
 * modules are not looked at.
 */
#include "Language/Orvanta/TypeChecker/Exports.h"

#include <algorithm>
#include <set>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/SharedTypes.h"

namespace orvanta {
namespace {

using ExportedNames = absl::flat_hash_set<Name>;

// An inferred type may share its parts many times over.
void visitShared(Type type, TypeMemo& visited, FunctionRef<void(Type)> visit) {
  // The memo serves only to visit each shared part once, so the type returned to it has no
  // meaning.
  visited.of(type, [&] {
    visit(type);
    forEachChild(type, [&](Type child) { visitShared(child, visited, visit); });
    return type;
  });
}

// The check of one item of the export list.
class ExportCheck {
 public:
  ExportCheck(const Environment& environment, const ExportedNames& exported, DeclarationRef item)
      : module_(environment.module()),
        own_(environment.own()),
        exported_(exported),
        item_(item),
        span_(declRefSourceSpan(item)) {}

  Result<> run() {
    return item_.match([&](const TypeRef& type) { return checkType(type); },
                       [&](const ValueRef& value) { return checkValue(value.name); },
                       [&](const TypeClassRef& typeClass) { return checkClass(typeClass.name); },
                       [](const auto&) { return Result<>(); });
  }

 private:
  // The kind is checked first, then the body of a synonym, then the types of the constructors that
  // the export lists. If it lists none, their types are not checked, so a type can be exported
  // without revealing what its constructors mention.
  Result<> checkType(const TypeRef& type) {
    if (auto entry = own_.types.find(type.name); entry != own_.types.end()) {
      everywhereOnKinds(entry->second.kind, [&](Kind kind) {
        if (const auto* named = kind.as<NamedKind>(); named != nullptr && isOwn(named->name))
          require(KindRef{span_, named->name.name});
        // The traversal is used just for its visits, and the kind goes back unchanged.
        return kind;
      });
      TRY(reportHidden());
    }
    std::vector<Type> shown;
    if (auto synonym = own_.typeSynonyms.find(type.name); synonym != own_.typeSynonyms.end())
      shown.push_back(synonym->second.body);
    for (ProperName constructor : type.constructors.value_or(List<ProperName>())) {
      if (auto entry = own_.dataConstructors.find(constructor); entry != own_.dataConstructors.end())
        shown.push_back(entry->second.type);
    }
    return checkMentions(shown);
  }

  Result<> checkValue(Ident name) {
    auto entry = own_.names.find(name);
    if (entry == own_.names.end()) return fail(NameIsUndefined{name});
    return checkMentions({entry->second.type});
  }

  // All types are searched for hidden type constructors before any is searched for hidden classes,
  // so a hidden type is reported first even if a class is mentioned earlier.
  Result<> checkMentions(List<Type> types) {
    TRY(checkEachNode(types, [&](Type node) {
      if (const auto* constructor = node.as<TypeConstructor>(); constructor != nullptr && isOwn(constructor->name))
        require(TypeRef{span_, constructor->name.name, List<ProperName>()});
    }));
    return checkEachNode(types, [&](Type node) {
      if (!node.is<ConstrainedType>()) return;
      const Qualified<ProperName>& className = node.get<ConstrainedType>().constraint.constraintClass;
      if (isOwn(className)) require(TypeClassRef{span_, className.name});
    });
  }

  // A message covers one of the types: the first that needs something hidden.
  Result<> checkEachNode(List<Type> types, FunctionRef<void(Type)> requireFor) {
    for (Type type : types) {
      TypeMemo visited;
      visitShared(type, visited, requireFor);
      // Reporting after each type keeps hidden_ empty whenever the next one starts, so a message
      // never mixes the needs of two types.
      TRY(reportHidden());
    }
    return {};
  }

  // The class must be declared in this module, since it is looked up without a test. Hidden
  // members are reported before superclasses are considered.
  Result<> checkClass(ProperName name) {
    const TypeClassData& typeClass = own_.typeClasses.at(name);
    for (const auto& [member, type] : typeClass.members) require(ValueRef{span_, member});
    TRY(reportHidden());

    auto isHidden = [&](const Constraint& superclass) {
      return isOwn(superclass.constraintClass) && !exported_.contains(TyClassName{superclass.constraintClass.name});
    };
    // Only direct superclasses can cause the error. If A has the hidden superclass B, and B has
    // the exported superclass C, the message for A lists both B and C.
    if (std::ranges::none_of(typeClass.superclasses, isHidden)) return {};
    // The message lists them all, even those that are exported.
    std::set<ProperName> superclasses;
    collectOwnSuperclasses(name, superclasses);
    for (ProperName superclass : superclasses) hidden_.push_back(TypeClassRef{span_, superclass});
    return reportHidden();
  }

  void collectOwnSuperclasses(ProperName name, std::set<ProperName>& found) const {
    checkStack();
    for (const Constraint& superclass : own_.typeClasses.at(name).superclasses) {
      // A class is followed only when it is newly inserted, so one that is reached by two paths is
      // expanded once. Superclasses from other modules are neither listed nor followed.
      if (isOwn(superclass.constraintClass) && found.insert(superclass.constraintClass.name).second)
        collectOwnSuperclasses(superclass.constraintClass.name, found);
    }
  }

  bool isOwn(const Qualified<ProperName>& name) const { return name.module == module_; }

  void require(DeclarationRef ref) {
    // The list keeps the order in which names were first needed, without repeats, and that is the
    // order in the message.
    if (!exported_.contains(declRefName(ref)) && std::ranges::count(hidden_, ref) == 0) hidden_.push_back(ref);
  }

  Result<> reportHidden() const {
    if (hidden_.empty()) return {};
    return fail(span_, TransitiveExportError{item_, hidden_});
  }

  ModuleName module_;
  const ModuleTables& own_;
  // Held by reference, so the set must outlive the check.
  const ExportedNames& exported_;
  DeclarationRef item_;
  SourceSpan span_;
  std::vector<DeclarationRef> hidden_;
};

}  // namespace

Result<> checkModuleExports(const Environment& environment, List<DeclarationRef> exports) {
  // The set must be complete before the first check, because an item may need one that comes later
  // in the export list.
  ExportedNames exported;
  for (DeclarationRef item : exports) {
    if (item.is<TypeRef, ValueRef, TypeClassRef, KindRef>()) exported.insert(declRefName(item));
  }
  for (DeclarationRef item : exports) TRY(ExportCheck(environment, exported, item).run());
  return {};
}

}  // namespace orvanta
