/*
 * Turns the syntax tree of one module into its documentation, in a single pass over the exported
 * declarations. A declaration becomes an entry with its comments, position and annotation-free
 * types, while an instance becomes a child that is filed in a map under the class and types its
 * head names. After the pass the map is joined to the entries by title and sort. The join has to
 * wait until then, because an instance may stand before the declaration it belongs under.
 */
#include "Language/Orvanta/Docs/Convert/Single.h"

#include <map>
#include <set>

#include "Language/Orvanta/AST/Exported.h"
#include "Language/Orvanta/Docs/Convert/Comments.h"

namespace orvanta::docs {
namespace {

// Keeps the second half of each field pair, the type, in the order of the fields; the names of the
// fields are left out.
ChildDeclaration convertDataConstructor(const DataConstructorDeclaration& constructor) {
  const auto& [ann, name, fields] = constructor;
  List<Type> types = fields.map([](const auto& field) { return eraseAnnotations(field.second); });
  return {symbolOf(name), convertComments(ann.comments), std::nullopt, ChildDataConstructor{types}};
}

// Expects a member to be a type declaration, that is, a name with its signature. Any other sort
// stops the run with an internal error.
ChildDeclaration convertClassMember(orvanta::Declaration member) {
  if (!member.is<TypeDeclaration>()) internalError("convertDeclaration: Invalid argument to convertClassMember.");
  const auto& [ann, name, type] = member.get<TypeDeclaration>();
  return {symbolOf(name), convertComments(ann.comments), ann.span, ChildTypeClassMember{eraseAnnotations(type)}};
}

ChildDeclaration instanceChild(const TypeInstanceDeclaration& instance) {
  // The class is applied to the instance's types, so that the head reads as one type, such as
  // `Show Int`. The constraints are kept apart from it.
  Type head = applyTypes(instance.className, instance.types);
  return {symbolOf(instance.name), convertComments(instance.ann.comments), instance.ann.span,
          ChildInstance{eraseAnnotations(instance.constraints), eraseAnnotations(head)}};
}

// By now a signature has become an annotation on the whole body.
Type statedType(List<GuardedExpr> body) {
  // A body with guards, or one whose outermost expression is not annotated, falls through to the
  // wildcard.
  if (std::optional<Expr> expr = asUnguarded(body); expr && expr->is<TypedValue>())
    return eraseAnnotations(expr->get<TypedValue>().type);
  return TypeWildcard{NullSourceAnn, std::nullopt};
}

// Absent for what has no entry of its own.
std::optional<Declaration> convertDeclaration(orvanta::Declaration declaration) {
  SourceAnn ann = declSourceAnn(declaration);
  // Adds what the entries have in common, the comments and the position of the declaration; each
  // alternative below supplies a title, the information and, for data types and classes, the
  // children.
  auto entry = [&](Symbol title, const DeclarationInfo& info, List<ChildDeclaration> children = {}) {
    return Declaration{title, convertComments(ann.comments), ann.span, children, info};
  };
  // The generic alternative at the end takes every sort not named before it and gives nothing, so
  // a new sort of declaration stays out of the documentation until it gets an alternative here.
  return declaration.match<std::optional<Declaration>>(
      [&](const orvanta::DataDeclaration& data) {
        return entry(symbolOf(data.name), DataDeclaration{data.declType, eraseAnnotations(data.arguments)},
                     data.constructors.map(convertDataConstructor));
      },
      [&](const orvanta::TypeSynonymDeclaration& synonym) {
        return entry(symbolOf(synonym.name),
                     TypeSynonymDeclaration{eraseAnnotations(synonym.arguments), eraseAnnotations(synonym.type)});
      },
      [&](const orvanta::ValueDeclaration& value) {
        return entry(symbolOf(value.valdeclIdent), ValueDeclaration{statedType(value.valdeclExpression)});
      },
      [&](const ExternDeclaration& foreign) {
        return entry(symbolOf(foreign.name), ValueDeclaration{eraseAnnotations(foreign.type)});
      },
      [&](const orvanta::ExternDataDeclaration& foreign) {
        return entry(symbolOf(foreign.name), ExternDataDeclaration{eraseAnnotations(foreign.kind)});
      },
      [&](const orvanta::ExternKindDeclaration& foreign) {
        return entry(symbolOf(foreign.name), ExternKindDeclaration{});
      },
      [&](const FixityDeclaration& declared) {
        // The prefix tells a type operator from a value operator with the same symbol: `+` is
        // titled `(+)` as a value and `type (+)` as a type.
        auto alias = [&](const std::string& prefix, const auto& op) {
          return entry(Symbol(prefix + showOp(op.op)), AliasDeclaration{op.fixity, {op.alias.module, op.alias.name}});
        };
        return declared.fixity.match([&](const ValueFixity& op) { return alias("", op); },
                                     [&](const TypeFixity& op) { return alias("type ", op); });
      },
      [&](const orvanta::TypeClassDeclaration& typeClass) {
        return entry(symbolOf(typeClass.name),
                     classInfo(typeClass.arguments, typeClass.superclasses, typeClass.dependencies),
                     typeClass.members.map(convertClassMember));
      },
      [](const auto&) { return std::nullopt; });
}

// Part of the key, so that a class and a type with the same title do not receive each other's
// instances.
enum class AugmentTarget { AugmentClass, AugmentType };

// A class or a type under which instances are listed. Its title says nothing of its module.
using Parent = std::pair<Symbol, AugmentTarget>;
using Augments = std::map<Parent, std::vector<ChildDeclaration>>;

// Collects the class and every type constructor at any depth of the instance's types; the
// constraints are not searched. `Show (Maybe Int)` gives the class `Show` and the types `Maybe`
// and `Int`. Being a set, it names `Maybe` once even for `Maybe (Maybe Int)`, so the instance is
// not listed there twice.
std::set<Parent> instanceParentTitles(const TypeInstanceDeclaration& instance) {
  std::set<Parent> parents{{symbolOf(instance.className.name), AugmentTarget::AugmentClass}};
  for (Type type : instance.types) {
    everythingOnTypes(type, [&](Type part) {
      if (const auto* constructor = part.as<TypeConstructor>())
        parents.emplace(symbolOf(constructor->name.name), AugmentTarget::AugmentType);
    });
  }
  return parents;
}

// Builds the same key as `instanceParentTitles` does, from the side of the entry; the two must
// agree or instances are lost. Values, operators and kinds have no key.
std::optional<Parent> asParent(const Declaration& declaration) {
  if (declaration.info.is<TypeClassDeclaration>()) return Parent{declaration.title, AugmentTarget::AugmentClass};
  if (declaration.info.is<DataDeclaration, ExternDataDeclaration, TypeSynonymDeclaration>())
    return Parent{declaration.title, AugmentTarget::AugmentType};
  return std::nullopt;
}

List<Declaration> attachAugments(const Augments& augments, List<Declaration> declarations) {
  return declarations.map([&](Declaration declaration) {
    std::optional<Parent> parent = asParent(declaration);
    // Instances go after the constructors or members already there. A key that matches no entry,
    // such as a type from another module, is simply passed over.
    if (parent && augments.contains(*parent)) declaration.children = concat(declaration.children, augments.at(*parent));
    return declaration;
  });
}

}  // namespace

Module convertSingleModule(const orvanta::Module& module) {
  std::vector<Declaration> declarations;
  Augments augments;
  for (orvanta::Declaration exported : exportedDeclarations(module)) {
    if (const auto* instance = exported.as<TypeInstanceDeclaration>()) {
      ChildDeclaration child = instanceChild(*instance);
      // The child is copied to each parent, so one instance can show up under several entries.
      for (const Parent& parent : instanceParentTitles(*instance)) augments[parent].push_back(child);
    } else if (std::optional<Declaration> declaration = convertDeclaration(exported)) {
      declarations.push_back(*declaration);
    }
  }
  return {module.name, convertComments(module.comments), attachAugments(augments, declarations), {}};
}

}  // namespace orvanta::docs
