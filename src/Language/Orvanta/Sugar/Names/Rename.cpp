/*
 * Replaces each name that refers to an import or to a top-level declaration by one qualified with
 * its defining module. The renamer walks a declaration, keeps track of the local names in scope
 * and of the nearest source span, and leaves local variables as they are. Other names go to a
 * lookup, which asks the imports, reports unknown names, conflicts and shadowing, and remembers
 * its answers in the table of used names. That table belongs to the caller and also tells in what
 * order the names were last used.
 */
#include "Language/Orvanta/Sugar/Names/Rename.h"

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/Sugar/Names/Conflicts.h"
#include "Support/ScopedMap.h"

namespace orvanta {
namespace {

// Answers by written name and kind, so a name goes through the imports only once unless it shadows
// another.
class NameLookup {
 public:
  NameLookup(Warnings& warnings, const Imports& imports, UsedNames& used)
      : warnings_(warnings), imports_(imports), used_(used) {}

  // `Namespace` is the alternative of `Name` in which to look.
  template <class Namespace, class Bare>
  Result<Qualified<Bare>> qualify(const Qualified<Bare>& written, SourceSpan span) {
    // The module is the one that declares the name, not the one it was imported from: if A passes
    // on `x` from B, a use of `A.x` becomes `B.x`.
    return qualified(TRY(definingModule({written.module, Namespace{written.name}}, span)), written.name);
  }

 private:
  Result<ModuleName> definingModule(const Qualified<Name>& written, SourceSpan span) {
    auto use = used_.find(written);
    if (use == used_.end() || use->second.shadows) {  // shadowing is reported at every use
      UsedName found = TRY(warnAndRethrowWithPosition(warnings_, span, [&] { return lookupName(written, span); }));
      // For a name that shadows, the entry may already exist. It is then kept as it is, and the
      // lookup above served only to warn again.
      use = used_.try_emplace(written, found).first;
    }
    // Uses are numbered from 1 across all the declarations of one call, so after `x, y, x` the
    // entry of `x` holds 3 and that of `y` holds 2.
    use->second.lastUse = ++uses_;
    return use->second.record.entry->definedIn();
  }

  Result<UsedName> lookupName(const Qualified<Name>& written, SourceSpan span) {
    ImportRecords records = imports_.recordsOf(written);
    // The conflict check needs at least one record, so this test must come first.
    if (records.empty()) return fail(UnknownName{unknownPartOf(written)});
    return UsedName{TRY(checkImportConflicts(warnings_, span, written.name, records)), 0, !isUnambiguous(records)};
  }

  Qualified<Name> unknownPartOf(const Qualified<Name>& written) const {
    // If nothing was imported as M and M was not imported without a qualifier, `M.x` is reported
    // as the unknown module M. Otherwise M means something, and the whole name is reported.
    std::optional<ModuleName> qualifier = written.module;
    bool known = !qualifier || imports_.hasQualifier(*qualifier) || imports_.importsUnqualified(*qualifier);
    return known ? written : unqualified<Name>(ModName{*qualifier});
  }

  Warnings& warnings_;
  const Imports& imports_;
  UsedNames& used_;
  size_t uses_ = 0;
};

// Each override renames what its node holds itself and then goes on to the children. The scopes
// and the span are restored when a method returns, also when it fails.
class Renamer final : public Rewriter {
 public:
  explicit Renamer(NameLookup& lookup) : lookup_(lookup) {}

  Result<Declaration> declaration(Declaration node) override {
    // The names in a declaration's head are mostly reported at this span, so it is set before
    // `renameHead` runs.
    ScopedValue position(span_, declSourceSpan(node));
    return children(TRY(renameHead(node)));
  }

  Result<Expr> expr(Expr node) override {
    return node.match<Result<Expr>>(
        [&](const Var& var) -> Result<Expr> {
          // Only an unqualified name can be local; `M.x` goes to the imports even where an `x` is
          // bound.
          if (!var.name.module && bound_.contains(var.name.name)) return node;
          return withQualifiedName<IdentName>(var, var.span);
        },
        [&](const Op& op) { return withQualifiedName<ValOpName>(op, op.span); },
        [&](const Constructor& constructor) { return withQualifiedName<DctorName>(constructor, constructor.span); },
        [&](const TypedValue&) -> Result<Expr> { return children(TRY(renameOwnTypes(node))); },
        [&](const PositionedValue& positioned) {
          ScopedValue position(span_, positioned.span);
          return children(node);
        },
        [&](const Abs& abs) {
          // The scope stays open until the children are done, so the parameter covers the body and
          // hides outer and imported names alike.
          Bound::Scope scope(bound_);
          bind(abs.parameter);
          return children(node);
        },
        [&](const Let& let) -> Result<Expr> {
          Bound::Scope scope(bound_);
          // All the names are bound before any child is visited, so the declarations of a `let`
          // can refer to themselves and to each other in any order.
          TRY(bindDistinct(let));
          return children(node);
        },
        [&](const auto&) { return children(node); });
  }

  Result<Binder> binder(Binder node) override {
    if (const auto* constructor = node.as<ConstructorBinder>())
      node = TRY(withQualifiedName<DctorName>(*constructor, constructor->span));
    else if (const auto* op = node.as<OpBinder>())
      node = TRY(withQualifiedName<ValOpName>(*op, op->span));
    else if (node.is<TypedBinder>())
      node = TRY(renameOwnTypes(node));
    // The steps above rename only the outermost pattern; those nested in it are reached from here.
    // Variables are bound elsewhere, by whoever opens the scope.
    return children(node);
  }

  Result<CaseAlternative> alternative(const CaseAlternative& node) override {
    Bound::Scope scope(bound_);
    // The names of all the patterns are in scope together for every guard and result of this
    // alternative, and for nothing after it.
    for (Binder pattern : node.caseAlternativeBinders) bind(pattern);
    return children(node);
  }

  Result<GuardedExpr> guarded(const GuardedExpr& node) override {
    if (node.guards.empty()) return children(node);
    Bound::Scope scope(bound_);
    // The guards must be renamed in order, each adding its names to the scope opened above. The
    // body is renamed last and sees them all.
    List<Guard> guards = TRY(traverse(node.guards, [&](const Guard& guard) { return renameGuard(guard); }));
    return GuardedExpr{guards, TRY(expr(node.expr))};
  }

 private:
  // Each local name, with the `let` that declares it if one does.
  using Bound = ScopedMap<Ident, const Let*>;

  void bind(Binder pattern) {
    // The null marks a name that no `let` declares, so a `let` may reuse it without counting as a
    // repeat.
    forEachBoundName(pattern, [&](Ident name) { bound_.bind(name, nullptr); });
  }

  Result<> bindDistinct(const Let& let) {
    for (Declaration declaration : let.declarations) {
      const auto* value = declaration.as<ValueDeclaration>();
      if (value == nullptr) continue;
      const Let* const* earlier = bound_.find(value->valdeclIdent);
      // What counts is whether this same `let` bound the name. `let x = 1; x = 2` fails, but an
      // inner `let` may bind the `x` of an outer one again, because the pointer found is then a
      // different one.
      if (earlier != nullptr && *earlier == &let) return fail(span_, OverlappingNamesInLet{});
      bound_.bind(value->valdeclIdent, &let);
    }
    return {};
  }

  // A pattern's names are in scope for the guards after it and for the body, but not for its own expression.
  Result<Guard> renameGuard(const Guard& guard) {
    if (const auto* test = guard.as<ConditionGuard>()) return ConditionGuard{TRY(expr(test->condition))};
    PatternGuard test = guard.get<PatternGuard>();
    test.binder = TRY(binder(test.binder));
    // The expression is renamed before the pattern is bound, so in `x <- f x` the second `x` is
    // the outer one.
    test.expr = TRY(expr(test.expr));
    bind(test.binder);
    return test;
  }

  // The names that a declaration holds outside its expressions and members.
  Result<Declaration> renameHead(Declaration node) {
    // The nodes are taken by value where they are changed, so the edits go to a copy. Whatever has
    // no case of its own has just its types renamed.
    return node.match<Result<Declaration>>(
        [&](DataDeclaration data) -> Result<Declaration> {
          data.arguments = TRY(renameTypeArguments(data.arguments));
          return renameOwnTypes<Declaration>(data);
        },
        [&](TypeSynonymDeclaration synonym) -> Result<Declaration> {
          synonym.arguments = TRY(renameTypeArguments(synonym.arguments));
          return renameOwnTypes<Declaration>(synonym);
        },
        [&](ExternDataDeclaration data) -> Result<Declaration> {
          data.kind = TRY(renameKind(data.kind));
          return data;
        },
        [&](FixityDeclaration declared) -> Result<Declaration> {
          declared.fixity = TRY(renameFixity(declared.fixity));
          return declared;
        },
        [&](TypeClassDeclaration typeClass) -> Result<Declaration> {
          typeClass.arguments = TRY(renameTypeArguments(typeClass.arguments));
          typeClass.superclasses = TRY(renameConstraints(typeClass.superclasses));
          return typeClass;
        },
        [&](TypeInstanceDeclaration instance) -> Result<Declaration> {
          instance.constraints = TRY(renameConstraints(instance.constraints));
          instance.className = TRY(lookup_.qualify<TyClassName>(instance.className, span_));
          instance.types = TRY(renameTypes(instance.types));
          return instance;
        },
        [&](const auto&) { return renameOwnTypes(node); });
  }

  Result<Either<ValueFixity, TypeFixity>> renameFixity(const Either<ValueFixity, TypeFixity>& declared) {
    if (const auto* type = declared.as<TypeFixity>())
      return TypeFixity{type->fixity, TRY(lookup_.qualify<TyName>(type->alias, span_)), type->op};
    ValueFixity value = declared.get<ValueFixity>();
    // These are references into `value`, so assigning the module changes the result. The alias
    // keeps its name, and its type tells whether to look among the values or the data
    // constructors.
    auto& [module, alias] = value.alias;
    if (const auto* function = alias.as<Ident>())
      module = TRY(lookup_.qualify<IdentName>(Qualified<Ident>{module, *function}, span_)).module;
    else
      module = TRY(lookup_.qualify<DctorName>(Qualified<ProperName>{module, alias.get<ProperName>()}, span_)).module;
    return value;
  }

  // Unlike a constraint inside a type, these have their class looked up first, and at the declaration.
  Result<List<Constraint>> renameConstraints(List<Constraint> constraints) {
    return traverse(constraints, [&](Constraint constraint) -> Result<Constraint> {
      constraint.constraintClass = TRY(lookup_.qualify<TyClassName>(constraint.constraintClass, span_));
      constraint.constraintArgs = TRY(renameTypes(constraint.constraintArgs));
      return constraint;
    });
  }

  Result<List<TypeArgument>> renameTypeArguments(List<TypeArgument> arguments) {
    return traverse(arguments, [&](TypeArgument argument) -> Result<TypeArgument> {
      // An argument without a kind has nothing to rename.
      if (argument.second) argument.second = TRY(renameKind(*argument.second));
      return argument;
    });
  }

  template <class Tree>
  Result<Tree> renameOwnTypes(Tree node) {
    // Only the types that the node holds directly are renamed here; those of nested nodes are
    // handled when the walk reaches them.
    return mapOwnTypes(node, [&](Type type) { return renameType(type); });
  }

  Result<List<Type>> renameTypes(List<Type> types) {
    return traverse(types, [&](Type type) { return renameType(type); });
  }

  Result<Type> renameType(Type type) {
    // The traversal visits the nested types, so `renameTypeNode` deals with one node at a time and
    // must not descend by itself. Kinds are the exception: it renames those through `renameKind`.
    return everywhereOnTypesM(type, [&](Type node) { return renameTypeNode(node); });
  }

  Result<Type> renameTypeNode(Type node) {
    return node.match<Result<Type>>(
        [&](const TypeConstructor& constructor) {
          // Types carry their own spans, so an error points at the name and not at the whole
          // declaration.
          return withQualifiedName<TyName>(constructor, constructor.ann.span);
        },
        [&](const TypeOp& op) { return withQualifiedName<TyOpName>(op, op.ann.span); },
        [&](ForAll quantifier) -> Result<Type> {
          if (!quantifier.kind) return node;
          quantifier.kind = TRY(renameKind(*quantifier.kind));
          return quantifier;
        },
        [&](ConstrainedType constrained) -> Result<Type> {
          Constraint& constraint = constrained.constraint;
          constraint.constraintClass =
              TRY(lookup_.qualify<TyClassName>(constraint.constraintClass, constraint.constraintAnn.span));
          return constrained;
        },
        [&](KindedType kinded) -> Result<Type> {
          kinded.kind = TRY(renameKind(kinded.kind));
          return kinded;
        },
        [&](const auto&) { return node; });
  }

  Result<Kind> renameKind(Kind kind) {
    return everywhereOnKindsM(kind, [&](Kind node) -> Result<Kind> {
      const auto* named = node.as<NamedKind>();
      if (named == nullptr) return node;
      return withQualifiedName<KiName>(*named, named->ann.span);
    });
  }

  template <class Namespace, class Named>
  Result<Named> withQualifiedName(Named node, SourceSpan span) {
    // The node keeps its own type, and the caller's return type wraps it as an expression,
    // pattern, type or kind again.
    node.name = TRY(lookup_.qualify<Namespace>(node.name, span));
    return node;
  }

  NameLookup& lookup_;
  // Empty between declarations, since each binding is made within a scope that closes again.
  Bound bound_;
  SourceSpan span_;  // of the nearest declaration or positioned expression
};

}  // namespace

Result<List<Declaration>> renameDeclarations(Warnings& warnings, const Imports& imports, UsedNames& used,
                                             List<Declaration> declarations) {
  // One lookup serves all the declarations, so that the count of uses runs on from one to the
  // next.
  NameLookup lookup(warnings, imports, used);
  Renamer renamer(lookup);
  return parU(declarations, [&](Declaration declaration) { return renamer.declaration(declaration); });
}

}  // namespace orvanta
