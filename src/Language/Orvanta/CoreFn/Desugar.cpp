/*
 * Turns a checked surface module into a CoreFn one. `moduleToCoreFn` has a `Translator` walk the
 * declarations in order; some yield binds, some only a note of a module they refer to. Expressions
 * and binders are translated from the top down: a parent hands each child the annotation that its
 * top node will carry, and wrappers for positions and types only alter that annotation. The walk
 * also fills `referencedModules_`, so the import list can be built only once it has finished.
 * Dictionary constructors and their uses rely on one shared order of members.
 */
#include "Language/Orvanta/CoreFn/Desugar.h"

#include <algorithm>

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>
#include <fmt/core.h>

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Forms/Text/Surface.h"
#include "Support/Repeats.h"

// Many nodes have the same name in both trees. Those of the surface tree are the ones written with `orvanta::`.

namespace orvanta::corefn {
namespace {

Ident identOf(ProperName name) { return Ident(name.runProperName); }
Qualified<Ident> identOf(const Qualified<ProperName>& name) { return {name.module, identOf(name.name)}; }

Expr localVariable(SourceSpan span, Ident name) { return Var{ssAnn(span), unqualified(name)}; }
Bind nonRec(SourceSpan span, Ident name, Expr value) { return NonRec{{ssAnn(span), name, value}}; }

Ann withSpan(Ann ann, SourceSpan span) {
  ann.span = span;
  return ann;
}

Ann withMeta(Ann ann, std::optional<Meta> meta) {
  ann.meta = meta;
  return ann;
}

// The wrapper's comments follow those gathered so far and the type is kept, but the new annotation
// starts without meta.
Ann positioned(const Ann& ann, SourceSpan span, List<Comment> comments) {
  return {span, concat(ann.comments, comments), ann.type};
}

Ann annOf(const SourceAnn& source) { return {source.span, source.comments}; }

// The one order in which a dictionary's constructor takes the members and is given them.
template <class Value>
List<std::pair<OVString, Value>> inDictionaryOrder(std::vector<std::pair<OVString, Value>> members) {
  // Sorts by label, so that `b, a` becomes `a, b` for the definition and for its uses. Members are
  // passed by position, so the two would disagree without this.
  std::ranges::stable_sort(members, {}, &std::pair<OVString, Value>::first);
  return members;
}

// Takes the members and the superclass dictionaries, and returns them as a record.
Expr typeClassConstructorExpr(const TypeClassDeclaration& typeClass) {
  std::vector<std::pair<OVString, Ident>> names;
  auto addName = [&](Symbol name) { names.emplace_back(mkString(name), name); };
  for (const auto& [member, type] : classMemberSignatures(typeClass)) addName(symbolOf(member));
  for (Symbol name : superClassDictionaryNames(typeClass.superclasses)) addName(name);
  // Superclass names are sorted in among the members and not kept at the end.
  List<std::pair<OVString, Ident>> parameters = inDictionaryOrder(std::move(names));

  SourceSpan span = typeClass.ann.span;
  // Only the outermost node carries the mark of a class constructor. With parameters that is the
  // first lambda; with none, the size is 0 and the record literal itself is marked.
  auto annAtDepth = [&](size_t depth) {
    return depth == 0 ? withMeta(annOf(typeClass.ann), IsTypeClassConstructor{}) : ssAnn(span);
  };
  auto field = [&](const auto& parameter) { return std::pair(parameter.first, localVariable(span, parameter.second)); };
  Expr result = Literal{annAtDepth(parameters.size()), ObjectLiteral<Expr>{parameters.map(field)}};
  // Wraps from the last parameter outwards, so that the first ends up outermost: for `a` and `b`
  // the result is `\a -> \b -> { a: a, b: b }`. The condition tests before it decrements, so the
  // body sees depth 1 and then 0.
  for (size_t depth = parameters.size(); depth-- > 0;)
    result = Abs{annAtDepth(depth), parameters[depth].second, result};
  return result;
}

// Each translation of an expression or a binder is handed the annotation that its top node is to carry.
class Translator {
 public:
  Translator(const Environment& environment, ModuleName module) : environment_(environment), module_(module) {}

  // Also called for the declarations of a `Let`, so local ones take the same path as those at the
  // top level.
  List<Bind> translate(List<Declaration> declarations) {
    std::vector<Bind> binds;
    for (Declaration declaration : flattenDecls(declarations)) addBinds(declaration, binds);
    return binds;
  }

  /// The modules that qualify a name in what was translated.
  const absl::flat_hash_set<ModuleName>& referencedModules() const { return referencedModules_; }

 private:
  // Declarations.

  void addBinds(Declaration declaration, std::vector<Bind>& binds) {
    declaration.match(
        [&](const DataDeclaration& data) {
          for (const DataConstructorDeclaration& constructor : data.constructors) {
            ProperName name = constructor.dataCtorName;
            binds.push_back(nonRec(data.ann.span, identOf(name), constructorExpr(data, name)));
          }
        },
        [&](const ValueDeclaration& value) {
          if (std::optional<orvanta::Expr> expr = asUnguarded(value.valdeclExpression))
            binds.emplace_back(NonRec{binding(value.valdeclSourceAnn, value.valdeclIdent, *expr)});
        },
        [&](const BindingGroupDeclaration& group) {
          binds.emplace_back(Rec{group.bindings.map(
              [&](const orvanta::Binding& member) { return binding(member.ann, member.name, member.expr); })});
        },
        [&](const TypeClassDeclaration& typeClass) {
          binds.push_back(nonRec(typeClass.ann.span, identOf(typeClass.name), typeClassConstructorExpr(typeClass)));
        },
        [&](const TypeInstanceDeclaration& instance) { noteReference(instance.className); },
        [&](const FixityDeclaration& fixity) {
          // Neither a fixity nor an instance declaration leaves a bind here, but the module of the
          // operator's target or of the class still has to end up among the imports.
          fixity.fixity.match([&](const auto& declared) { noteReference(declared.alias); });
        },
        [](const auto&) {});
  }

  Binding binding(const SourceAnn& source, Ident name, orvanta::Expr value) {
    // Comments go to the translated value and not to the binding, which gets the span alone.
    return {ssAnn(source.span), name, translate(annOf(source), value)};
  }

  Expr constructorExpr(const DataDeclaration& data, ProperName name) const {
    // A data constructor stays a `Constructor` node, with the field names that the environment has
    // for it. Otherwise the constructor is the identity, `\x -> x`, marked `IsNewtype`.
    if (data.declType == DataDeclType::Data)
      return Constructor{annOf(data.ann), data.name, name, environment_.constructorEntry({module_, name}).fields};
    Ident field("x"_sym);
    return Abs{withMeta(annOf(data.ann), IsNewtype{}), field, localVariable(data.ann.span, field)};
  }

  // Expressions.

  // Earlier passes have removed every form that has no overload below.
  template <class Surface>
  static Expr convert(const Ann&, const Surface& surface) {
    // Being a template, this loses to an overload that takes exactly the node's type. A surface
    // form added without its own overload therefore still compiles, and fails here when it is met.
    internalError("Unexpected value in exprToCoreFn mn: " + show(orvanta::Expr(surface)));
  }

  Expr translate(const Ann& ann, orvanta::Expr expr) {
    return expr.match<Expr>([&](const auto& node) { return convert(ann, node); });
  }

  // Only the parent's span goes down; its comments, type and meta stay with the parent node.
  Expr child(const Ann& parent, orvanta::Expr expr) { return translate(ssAnn(parent.span), expr); }

  Expr convert(const Ann& ann, const PositionedValue& value) {
    return translate(positioned(ann, value.span, value.comments), value.expr);
  }

  Expr convert(const Ann& ann, const TypedValue& value) {
    // The type lands on the node of the wrapped expression, where the optimizer reads it for
    // record updates. Of nested type wrappers, the innermost wins.
    return translate({ann.span, ann.comments, value.type}, value.expr);
  }

  Expr convert(const Ann& ann, const orvanta::Literal& literal) {
    // Unlike `child`, this passes the comments on to each element as well, with the literal's own
    // span.
    auto element = [&](orvanta::Expr expr) { return translate({literal.span, ann.comments}, expr); };
    return Literal{withSpan(ann, literal.span), mapLiteral(literal.literal, element)};
  }

  Expr convert(const Ann& ann, const orvanta::Accessor& access) {
    return Accessor{ann, access.label, child(ann, access.record)};
  }

  Expr convert(const Ann& ann, const orvanta::ObjectUpdate& update) {
    auto field = [&](const auto& given) { return std::pair(given.first, child(ann, given.second)); };
    return ObjectUpdate{ann, child(ann, update.record), update.updates.map(field)};
  }

  Expr convert(const Ann& ann, const orvanta::Abs& lambda) {
    const auto* parameter = lambda.parameter.as<orvanta::VarBinder>();
    if (parameter == nullptr) internalError("Abs with Binder argument was not desugared before exprToCoreFn mn");
    return Abs{ann, parameter->name, child(ann, lambda.body)};
  }

  Expr convert(const Ann& ann, const orvanta::App& application) {
    return App{ann, child(ann, application.function), child(ann, application.argument)};
  }

  static Expr convert(const Ann& ann, const Unused&) { return Var{ann, constants::undefined}; }

  Expr convert(const Ann& ann, const orvanta::Var& variable) {
    // Foreign values are marked here; for others `valueMeta` is empty, which leaves the node
    // without meta.
    return reference(withMeta(withSpan(ann, variable.span), valueMeta(variable.name)), variable.name);
  }

  Expr convert(const Ann& ann, const orvanta::Constructor& constructor) {
    return reference(withMeta(withSpan(ann, constructor.span), constructorMeta(constructor.name)),
                     identOf(constructor.name));
  }

  Expr convert(const Ann& ann, const IfThenElse& choice) {
    // `if c then a else b` becomes `case c of true -> a; _ -> b`. The wildcard has to come second,
    // since it would match `true` as well.
    Binder isTrue = LiteralBinder{ssAnn(ann.span), BooleanLiteral{true}};
    Binder otherwise = NullBinder{ssAnn(ann.span)};
    return Case{ann,
                {child(ann, choice.condition)},
                {{{isTrue}, child(ann, choice.whenTrue)}, {{otherwise}, child(ann, choice.whenFalse)}}};
  }

  Expr convert(const Ann& ann, const orvanta::Case& match) {
    return Case{ann, match.scrutinees.map([&](orvanta::Expr scrutinee) { return child(ann, scrutinee); }),
                match.alternatives.map([&](const auto& surface) { return alternative(ann, surface); })};
  }

  Expr convert(const Ann& ann, const orvanta::Let& let) {
    return Let{let.provenance == WhereProvenance::FromWhere ? withMeta(ann, IsWhere{}) : ann,
               translate(let.declarations), child(ann, let.body)};
  }

  Expr convert(const Ann& ann, const TypeClassDictionaryConstructorApp& dictionary) {
    // A type around the record of members is looked through, as the fields are needed one by one.
    const auto* typed = dictionary.members.as<TypedValue>();
    const auto& record = (typed != nullptr ? typed->expr : dictionary.members).get<orvanta::Literal>();
    Expr result = reference(withMeta(ssAnn(ann.span), IsTypeClassConstructor{}), identOf(dictionary.className));
    // Applies the constructor to one member at a time: `{ b: y, a: x }` becomes `(C x) y`, in step
    // with the nested lambdas of `typeClassConstructorExpr`. Without members, the bare reference
    // is the result.
    for (const auto& member : inDictionaryOrder(record.literal.get<ObjectLiteral<orvanta::Expr>>().fields.toVector()))
      result = App{{ann.span, ann.comments}, result, child(ann, member.second)};
    return result;
  }

  static Expr convert(const Ann& ann, const TypeClassDictionaryAccessor& access) {
    Ident dictionary("dict"_sym);
    // The label is made in the same way as in `typeClassConstructorExpr`, so it finds the field
    // that was stored there.
    OVString label = mkString(symbolOf(access.member));
    return Abs{ann, dictionary, Accessor{ssAnn(ann.span), label, localVariable(ann.span, dictionary)}};
  }

  CaseAlternative alternative(const Ann& ofCase, const orvanta::CaseAlternative& surface) {
    List<Binder> binders = children(ofCase.span, surface.caseAlternativeBinders);
    if (std::optional<orvanta::Expr> result = asUnguarded(surface.caseAlternativeResult))
      return {binders, child(ofCase, *result)};
    return {binders, surface.caseAlternativeResult.map([&](const orvanta::GuardedExpr& guarded) {
              // Each guard list must be down to a single condition by now; a pattern guard, or
              // several guards in a row, is an internal error.
              const auto* guard = guarded.guards.size() == 1 ? guarded.guards[0].as<ConditionGuard>() : nullptr;
              if (guard == nullptr) internalError("Guard not correctly desugared");
              return GuardedExpr{child(ofCase, guard->condition), child(ofCase, guarded.expr)};
            })};
  }

  // Binders.

  List<Binder> children(SourceSpan span, List<orvanta::Binder> binders) {
    return binders.map([&](orvanta::Binder binder) { return translate(ssAnn(span), binder); });
  }

  Binder translate(const Ann& ann, orvanta::Binder binder) {
    return binder.match<Binder>(
        [&](const orvanta::NullBinder&) { return NullBinder{ann}; },
        [&](const orvanta::LiteralBinder& literal) {
          Ann own = withSpan(ann, literal.span);
          // Elements inherit the whole annotation, comments included, and not just the span as the
          // arguments of a constructor do.
          auto element = [&](orvanta::Binder inner) { return translate(own, inner); };
          return LiteralBinder{own, mapLiteral(literal.literal, element)};
        },
        [&](const orvanta::VarBinder& variable) { return VarBinder{withSpan(ann, variable.span), variable.name}; },
        [&](const orvanta::ConstructorBinder& constructor) {
          // A constructor that occurs only in patterns still needs its module among the imports.
          noteReference(constructor.name);
          // The surface binder names the constructor alone, so the type's name comes from the
          // environment and is qualified with the constructor's module.
          return ConstructorBinder{withMeta(withSpan(ann, constructor.span), constructorMeta(constructor.name)),
                                   {constructor.name.module, environment_.constructorEntry(constructor.name).typeName},
                                   constructor.name,
                                   children(constructor.span, constructor.arguments)};
        },
        [&](const orvanta::NamedBinder& named) {
          return NamedBinder{withSpan(ann, named.span), named.name, translate(ssAnn(named.span), named.binder)};
        },
        [&](const PositionedBinder& inner) {
          return translate(positioned(ann, inner.span, inner.comments), inner.binder);
        },
        [&](const TypedBinder& typed) { return translate(ann, typed.binder); },
        []<class Sugar>(const Sugar&) -> Binder {
          internalError(fmt::format("{} should have been desugared before binderToCoreFn", structName<Sugar>()));
        });
  }

  // References.

  template <class Name>
  void noteReference(const Qualified<Name>& name) {
    if (name.module) referencedModules_.insert(*name.module);
  }

  Expr reference(const Ann& ann, const Qualified<Ident>& name) {
    noteReference(name);
    return Var{ann, name};
  }

  std::optional<Meta> valueMeta(const Qualified<Ident>& name) const {
    const ValueEntry* entry = environment_.findValue(name);
    return entry != nullptr && entry->nameKind == NameKind::External ? std::optional<Meta>(IsForeign{}) : std::nullopt;
  }

  Meta constructorMeta(const Qualified<ProperName>& name) const {
    const ConstructorEntry& entry = environment_.constructorEntry(name);
    if (entry.origin == DataDeclType::Newtype) return IsNewtype{};
    const DataType* data = environment_.findDataTypeOf(name);
    // One constructor makes a product type, and two or more a sum type. A type that the
    // environment does not find counts as a sum.
    bool isProduct = data != nullptr && data->constructors.size() == 1;
    return IsConstructor{isProduct ? ConstructorType::ProductType : ConstructorType::SumType, entry.fields};
  }

  const Environment& environment_;
  ModuleName module_;
  absl::flat_hash_set<ModuleName> referencedModules_;
};

List<std::pair<Ann, ModuleName>> importsOf(const orvanta::Module& module,
                                           const absl::flat_hash_set<ModuleName>& referenced) {
  absl::flat_hash_map<ModuleName, Ann> anns;
  for (Declaration declaration : module.declarations) {
    // If a module is imported more than once, the annotation of the last import stays.
    if (const auto* declared = declaration.as<ImportDeclaration>()) anns[declared->module] = annOf(declared->ann);
  }
  // A module that is referred to gets the span of the whole module, even over the annotation of
  // its import declaration; the others keep theirs.
  for (ModuleName name : referenced) anns[name] = ssAnn(module.span);

  std::vector<std::pair<Ann, ModuleName>> imports;
  for (const auto& [name, ann] : anns) imports.emplace_back(ann, name);
  // The hash map has no fixed order, so sorting by name is what makes the list the same from run
  // to run.
  std::ranges::sort(imports, {}, &std::pair<Ann, ModuleName>::second);
  return imports;
}

List<Ident> exportedIdents(List<DeclarationRef> exports) {
  std::vector<Ident> names;
  for (DeclarationRef ref : exports) {
    ref.match(
        [&](const TypeRef& type) {
          // A type contributes only its constructors. A reference with an empty list of them, or
          // with no list at all, adds nothing.
          for (ProperName name : type.constructors.value_or(List<ProperName>())) names.push_back(identOf(name));
        },
        [&](const ValueRef& value) { names.push_back(value.name); },
        [&](const TypeClassRef& typeClass) { names.push_back(identOf(typeClass.name)); },
        [&](const TypeInstanceRef& instance) { names.push_back(instance.name); }, [](const auto&) {});
  }
  return withoutRepeats<Ident>(names);
}

List<Ident> foreignIdents(List<Declaration> declarations) {
  std::vector<Ident> names;
  for (Declaration declaration : declarations) {
    if (const auto* foreign = declaration.as<ExternDeclaration>()) names.push_back(foreign->name);
  }
  return withoutRepeats<Ident>(names);
}

}  // namespace

Module moduleToCoreFn(const Environment& environment, const orvanta::Module& module) {
  if (!module.exports) internalError("Module exports were not elaborated before moduleToCoreFn");
  Translator translator(environment, module.name);
  // Must run before `importsOf`, which reads the modules noted on the way.
  List<Bind> binds = translator.translate(module.declarations);
  return {.cmSourceSpan = module.span,
          .cmComments = module.comments,
          .cmName = module.name,
          .cmPath = module.span.spanName,
          .cmImports = importsOf(module, translator.referencedModules()),
          .cmExports = exportedIdents(*module.exports),
          .cmForeign = foreignIdents(module.declarations),
          .cmDecls = binds};
}

}  // namespace orvanta::corefn
