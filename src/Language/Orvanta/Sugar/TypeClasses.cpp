/*
 * Turns type classes and instances into ordinary types and values. A class yields a type synonym
 * for its dictionary record and an accessor for each member; an instance yields a value that holds
 * such a record. desugarTypeClasses first orders the module's classes and enters them into an
 * environment built on the dependencies, because an instance is checked against the data of its
 * class. Class and instance declarations stay beside what is generated from them, and the visible
 * instances are added to the export list.
 */
#include "Language/Orvanta/Sugar/TypeClasses.h"

#include <algorithm>
#include <ranges>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/Sugar/CaseDeclarations.h"
#include "Support/Graph.h"

namespace orvanta {
namespace {

OVString fieldOf(Ident member) { return mkString(symbolOf(member)); }

// The classes of the module, each after those of its superclasses that are among them.
Result<List<Declaration>> classesInOrder(const Module& module) {
  std::vector<Declaration> classes;
  std::ranges::copy_if(module.declarations, std::back_inserter(classes), &Declaration::is<TypeClassDeclaration>);
  auto nameOf = [&](Declaration declaration) {
    return qualified(module.name, declaration.get<TypeClassDeclaration>().name);
  };
  // The binary search below relies on this order and must use the same projection. Positions after
  // sorting are the vertices of the graph.
  std::ranges::stable_sort(classes, {}, nameOf);

  Graph graph(classes.size());
  for (size_t i = 0; i < classes.size(); ++i) {
    for (const Constraint& superclass : classes[i].get<TypeClassDeclaration>().superclasses) {
      auto found = std::ranges::lower_bound(classes, superclass.constraintClass, {}, nameOf);
      // For a name that is absent, such as a superclass from another module, lower_bound yields
      // the next greater class or the end; such a superclass needs no edge.
      if (found != classes.end() && nameOf(*found) == superclass.constraintClass)
        graph[i].push_back(found - classes.begin());
    }
  }
  return parU(stronglyConnectedComponents(graph), [&](const Component& component) -> Result<Declaration> {
    List<Declaration> members = List<size_t>(component.vertices).map([&](size_t vertex) { return classes[vertex]; });
    if (component.cyclic) return fail(declSourceSpan(members[0]), CycleInTypeClassDeclaration{members.map(nameOf)});
    // A component without a cycle has exactly one class.
    return members[0];
  });
}

// A record of the members, and of a function for each superclass, so that dictionaries can refer to one another.
Declaration classDictionaryType(const TypeClassDeclaration& typeClass) {
  std::vector<RowListItem> fields;
  for (const auto& [member, type] : classMemberSignatures(typeClass))
    fields.push_back({NullSourceAnn, {fieldOf(member)}, type});
  List<Symbol> names = superClassDictionaryNames(typeClass.superclasses);
  // Names and superclasses run in parallel. buildInstanceDictionary adds its fields by the same
  // scheme, and the two must agree for a record to fit its type.
  for (size_t i = 0; i < names.size(); ++i) {
    const Constraint& superclass = typeClass.superclasses[i];
    Type dictionary = applyTypes(superclass.constraintClass, superclass.constraintArgs);
    fields.push_back({NullSourceAnn, {mkString(names[i])}, functionType(recordType(srcREmpty()), dictionary)});
  }
  Type record = recordType(rowFromList(fields, srcREmpty()));
  return TypeSynonymDeclaration{typeClass.ann, typeClass.name, typeClass.arguments, record};
}

Declaration memberAccessor(ModuleName module, const TypeClassDeclaration& typeClass, const TypeDeclaration& member) {
  Qualified<ProperName> className = qualified(module, typeClass.name);
  // The class constraint goes in front of the member's own type: for `m :: a -> a` in `class C a`
  // the accessor gets `forall a. C a => a -> a`.
  Type constrained = constrain({srcConstraint(className, argumentVariables(typeClass.arguments))}, member.tydeclType);
  Expr accessor = TypeClassDictionaryAccessor{className, member.tydeclIdent};
  return valueDeclaration(member.tydeclSourceAnn, member.tydeclIdent, NameKind::Private,
                          TypedValue{false, accessor, moveQuantifiersToFront(quantify(constrained))});
}

Type instanceDictionaryType(const TypeInstanceDeclaration& instance) {
  // For `instance Show a => Show (Array a)` this is `forall a. Show a => Show (Array a)`.
  return quantify(constrain(instance.constraints, applyTypes(instance.className, instance.types)));
}

Result<> checkMembersMatch(const TypeInstanceDeclaration& instance, const TypeClassData& typeClass,
                           List<Declaration> members) {
  absl::flat_hash_set<Ident> defined;
  for (Declaration member : members) defined.insert(member.get<ValueDeclaration>().valdeclIdent);

  absl::flat_hash_set<Ident> declared;
  std::vector<std::pair<Ident, Type>> missing;
  for (const auto& [name, type] : typeClass.members) {
    declared.insert(name);
    // The type is given as this instance needs it: in an instance for `Int`, a missing `m :: a ->
    // a` is listed as `Int -> Int`.
    if (!defined.contains(name))
      missing.emplace_back(name, replaceAllTypeVars(bindArguments(typeClass.arguments, instance.types), type));
  }
  // Missing members are reported together and ahead of extra ones, of which only the first is
  // reported.
  if (!missing.empty()) return fail(instance.ann.span, MissingClassMember{missing});

  for (Declaration member : members) {
    Ident name = member.get<ValueDeclaration>().valdeclIdent;
    if (!declared.contains(name)) return fail(declSourceSpan(member), ExtraneousClassMember{name, instance.className});
  }
  return {};
}

Result<Expr> buildInstanceDictionary(const Environment& classes, const TypeInstanceDeclaration& instance,
                                     List<Declaration> members) {
  SourceSpan span = instance.ann.span;
  const TypeClassData* typeClass = classes.findClass(instance.className);
  if (typeClass == nullptr)
    return fail(span, UnknownName{{instance.className.module, TyClassName{instance.className.name}}});
  TRY(checkMembersMatch(instance, *typeClass, members));

  std::vector<std::pair<OVString, Expr>> fields;
  for (Declaration member : members) {
    const auto& value = member.get<ValueDeclaration>();
    fields.emplace_back(fieldOf(value.valdeclIdent), definitionOf(value));
  }
  TypeSubstitution arguments = bindArguments(typeClass->arguments, instance.types);
  List<Symbol> names = superClassDictionaryNames(typeClass->superclasses);
  for (size_t i = 0; i < names.size(); ++i) {
    // The class's parameters give way to the instance's types: for `instance Ord Int`, the
    // superclass `Eq a` asks for a dictionary of `Eq Int`.
    Constraint superclass = replaceAllTypeVars(arguments, typeClass->superclasses[i]);
    Expr dictionary = DeferredDictionary{superclass.constraintClass, superclass.constraintArgs};
    // The unused parameter matches the function from an empty record in classDictionaryType, and
    // puts off evaluating the dictionary until the field is called.
    fields.emplace_back(mkString(names[i]), lambda(span, Ident::unused(), dictionary));
  }
  return TypeClassDictionaryConstructorApp{instance.className, Literal{span, ObjectLiteral<Expr>{fields}}};
}

Result<Declaration> instanceDictionary(Supply& supply, const Environment& classes,
                                       const TypeInstanceDeclaration& instance) {
  Expr dictionary;
  if (const auto* borrowed = instance.body.as<NewtypeInstanceWithDictionary>()) {
    // A dictionary supplied this way is used as it is, without the member checks.
    dictionary = borrowed->dictionary;
  } else {
    // Cases go first, because the checks and the building of fields read each member as a
    // ValueDeclaration. Errors from this step come without the hint added below.
    List<Declaration> members = TRY(desugarCases(supply, instance.body.get<ExplicitInstance>().members));
    dictionary = TRY(rethrowWithHint(ErrorInInstance{instance.className, instance.types},
                                     buildInstanceDictionary(classes, instance, members)));
  }
  return valueDeclaration(instance.ann, instance.name, NameKind::Private,
                          TypedValue{true, dictionary, instanceDictionaryType(instance)});
}

// The module's export list, and after it the instances that other modules could come to need.
List<DeclarationRef> exportsWithInstances(const Module& module) {
  std::vector<DeclarationRef> exports = module.exports.value().toVector();
  absl::flat_hash_set<Name> exported;
  for (DeclarationRef ref : exports) {
    if (ref.is<TypeRef, TypeClassRef>()) exported.insert(declRefName(ref));
  }
  for (Declaration declaration : module.declarations) {
    const auto* instance = declaration.as<TypeInstanceDeclaration>();
    if (instance == nullptr) continue;
    // An instance is left out if its class, or a type constructor among its types, is defined here
    // but not exported. Names from other modules do not count against it: if `T` is a type of this
    // module that is not exported, `Show T` is dropped, while `Show Int` is kept.
    bool visible =
        instance->className.module != module.name || exported.contains(TyClassName{instance->className.name});
    for (Type type : instance->types) {
      everythingOnTypes(type, [&](Type part) {
        const auto* constructor = part.as<TypeConstructor>();
        if (constructor != nullptr && constructor->name.module == module.name)
          visible &= exported.contains(TyName{constructor->name.name});
      });
    }
    if (visible) exports.push_back(TypeInstanceRef{{"<generated>"_sym, {}, {}}, instance->name});
  }
  return exports;
}

}  // namespace

Result<Module> desugarTypeClasses(Supply& supply, const Dependencies& dependencies, Module module) {
  List<Declaration> classes = TRY(classesInOrder(module));
  Environment known(module.name, dependencies);
  for (Declaration declaration : classes) {
    const auto& typeClass = declaration.get<TypeClassDeclaration>();
    // All classes are entered before the first instance is looked at, so an instance may precede
    // its class in the source.
    known.own().typeClasses.insert_or_assign(typeClass.name, declaredClassData(typeClass, false));
  }

  std::vector<Declaration> declarations;
  TRY(parU(module.declarations, [&](Declaration declaration) -> Result<> {
    if (!declaration.is<TypeClassDeclaration>()) declarations.push_back(declaration);
    // The instance declaration was pushed just above, so its dictionary value follows it directly.
    if (const auto* instance = declaration.as<TypeInstanceDeclaration>())
      declarations.push_back(TRY(instanceDictionary(supply, known, *instance)));
    return {};
  }));
  for (Declaration declaration : classes) {
    const auto& typeClass = declaration.get<TypeClassDeclaration>();
    // Classes come after everything else, superclasses first, each followed by its synonym and its
    // accessors.
    declarations.push_back(declaration);
    declarations.push_back(classDictionaryType(typeClass));
    for (Declaration member : typeClass.members)
      declarations.push_back(memberAccessor(module.name, typeClass, member.get<TypeDeclaration>()));
  }
  module.exports = exportsWithInstances(module);
  module.declarations = declarations;
  return module;
}

}  // namespace orvanta
