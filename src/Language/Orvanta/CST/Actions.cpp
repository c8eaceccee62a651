/*
 * Checks and reshapes what the grammar has matched. The free functions read names, strings and
 * labels out of tokens, while `Checks` reads wide forms, such as the type before a `=>` or
 * patterns side by side, as narrower ones. Errors take two roads: a `Parsed` result carries one
 * that ends the parse, and `record` adds one to the shared list while the method still returns a
 * value. An application that `toRecordFields` builds may later be the argument of `toApplication`,
 * which then regroups it.
 */
#include "Language/Orvanta/CST/Actions.h"

#include <absl/container/flat_hash_set.h>

namespace orvanta::cst {
namespace {

using enum ParserErrorType;

// `as`, `hiding`, `kind` and `then` are keywords, but not reserved.
bool isReserved(const TokLowerName& name) {
  // An ordinary name has no keyword spelling, so `forall` is told by its text. A keyword not
  // listed here counts as reserved, and so would a new one.
  switch (name.spelling) {
    case Keyword::None: return name.name == "forall"_sym;
    case Keyword::As:
    case Keyword::Hiding:
    case Keyword::Kind:
    case Keyword::Then: return false;
    default: return true;
  }
}

bool isString(TokenRef token) { return token->tokValue.is<TokString, TokRawString>(); }

}  // namespace

Qualified<Symbol> nameOf(TokenRef token) {
  return token->tokValue.match<Qualified<Symbol>>([](const TokForall&) { return unqualified("forall"_sym); },
                                                  [](const auto& name) -> Qualified<Symbol> {
                                                    // Decided at compile time for each token type: one
                                                    // with a `qualifier` must have a `name` too, and the
                                                    // rest end in the internal error.
                                                    if constexpr (requires { name.qualifier; })
                                                      return {name.qualifier, name.name};
                                                    internalError("the token is no name");
                                                  });
}

OVString toString(TokenRef token) {
  if (const auto* raw = token->tokValue.as<TokRawString>()) return mkString(raw->raw);
  return token->tokValue.get<TokString>().value;
}

Parsed<OVString> toLabel(TokenRef token) {
  if (isString(token)) return toString(token);
  // To the grammar, `M.do` is the keyword `do`.
  Qualified<Symbol> name = nameOf(token);
  if (name.module) return tl::unexpected(unexpectedToken(token));
  return mkString(name.name);
}

Expr toApplication(const Expr& function, const Expr& argument) {
  auto apply = [](const Expr& left, const Expr& right) {
    return Expr{{left.bounds.firstToken, right.bounds.lastToken}, ExprApp{left, right}};
  };
  // For `g f {}` the argument arrives as `f` applied to `{}`. It is taken apart so that `g` is
  // applied to `f` first, and that result to `{}`. Only the outermost application of the argument
  // is regrouped.
  const auto* withRecord = argument.value.as<ExprApp>();
  return withRecord != nullptr ? apply(apply(function, withRecord->function), withRecord->argument)
                               : apply(function, argument);
}

void Checks::record(TokenBounds bounds, ParserErrorType kind) {
  // Without a list the checks still run and return the same values, but their errors are dropped.
  if (errors_ != nullptr) errors_->push_back(errorAt(bounds, kind));
}

void Checks::checkModuleName(TokenRef token, ModuleName name) {
  // The whole dotted name is searched at once, so a token gets one error however many of these
  // characters it has.
  if (name.dotted().view().find_first_of("_'") != std::string_view::npos) record(token, ErrModuleName);
}

ModuleName Checks::toModuleName(TokenRef token) {
  ModuleName name{Symbol(printToken(token->tokValue))};
  checkModuleName(token, name);
  return name;
}

Qualified<Ident> Checks::toQualifiedIdent(TokenRef token) {
  // The token must be a lower name. A reserved word is reported before its qualifier is looked at,
  // so one token never gets both errors.
  const auto& name = token->tokValue.get<TokLowerName>();
  if (isReserved(name))
    record(token, ErrKeywordVar);
  else if (name.qualifier)
    checkModuleName(token, *name.qualifier);
  return {name.qualifier, Ident(name.name)};
}

Parsed<Ident> Checks::toPun(TokenRef label) {
  // A quoted label names no variable, so the parse ends here; a reserved word still yields an
  // identifier and is only noted.
  if (isString(label)) return tl::unexpected(errorAt(singleTokenBounds(label), ErrQuotedPun));
  // `forall` must be tested first, as its token is not the lower name that `get` expects.
  if (label->tokValue.is<TokForall>() || isReserved(label->tokValue.get<TokLowerName>())) record(label, ErrKeywordVar);
  return Ident(nameOf(label).name);
}

void Checks::checkNoWildcards(const Type& type) {
  everythingOnTypes(type, [&](const Type& part) {
    if (part.value.is<TypeWildcard>()) record(part.bounds, ErrWildcardInType);
    if (part.value.is<TypeHole>()) record(part.bounds, ErrHoleInType);
  });
}

void Checks::checkNoWildcards(List<Type> types) {
  for (const Type& type : types) checkNoWildcards(type);
}

void Checks::checkNoForalls(List<Type> types) {
  for (const Type& type : types) {
    everythingOnTypes(type, [&](const Type& part) {
      // The error points at the first token of the `forall` type, not at all of it, and a nested
      // one gets its own.
      if (part.value.is<TypeForall>()) record(part.bounds.firstToken, ErrToken);
    });
  }
}

// Both sides of each dependency may name only the variables of the class: in `class C a b | a ->
// c`, `c` is reported. The converter later looks up the position of each name with `at`, which
// relies on this.
void Checks::checkFundeps(const ClassHead& head) {
  absl::flat_hash_set<Ident> bound;
  for (const TypeVarBinding& variable : head.typeVars) bound.insert(variable.name.value);
  for (const ClassFundep& fundep : head.fundeps) {
    for (const Located<Ident>& name : concat(fundep.determiners, fundep.determined)) {
      if (!bound.contains(name.value)) record(name.bounds, ErrUnknownFundep);
    }
  }
}

Constraint Checks::toConstraint(Type type) {
  while (const auto* parens = type.value.as<TypeParens>()) type = parens->type;
  Type head = type;
  std::vector<Type> arguments;
  // Applications nest to the left, so the walk meets the arguments last to first: `C a b` gives
  // `b`, `a`, and the reversal below restores the order. Parentheses are removed only around the
  // whole type, so the head of `(C a) b` is not taken for a constructor.
  while (const auto* app = head.value.as<TypeApp>()) {
    arguments.push_back(app->argument);
    head = app->function;
  }
  const auto* constructor = head.value.as<TypeConstructor>();
  if (constructor == nullptr) {
    record(head.bounds, ErrTypeInConstraint);
    return {};
  }
  std::ranges::reverse(arguments);
  Constraint constraint{type.bounds, constructor->name, arguments};
  checkNoForalls(constraint.arguments);
  return constraint;
}

Binder Checks::toBinderConstructor(TokenBounds bounds, List<Binder> atoms) {
  // There must be at least one atom. A lone atom is returned as it is, with its own bounds; when
  // more follow, the first must be a constructor.
  const Binder& head = atoms.front();
  if (atoms.size() == 1) return head;
  if (const auto* constructor = head.value.as<BinderConstructor>())
    return {bounds, BinderConstructor{constructor->name, atoms.drop(1)}};
  record(head.bounds, ErrExprInBinder);
  return head;
}

ExprForm Checks::toRecordFields(const Expr& before, TokenBounds braces, List<RecordBodyItem> items) {
  // The first item decides for all, so the list must not be empty. Items of the other kind are
  // reported and left out: in an update, `b: 2` is marked at its colon, and a bare `b`, having no
  // colon, at its value.
  bool isUpdate = items.front().is<RecordUpdate>();
  List<RecordLabeled<Expr>> fields;
  List<RecordUpdate> updates;
  for (const RecordBodyItem& item : items) {
    item.match(
        [&](const RecordLabeled<Expr>& field) {
          if (!isUpdate)
            fields = append(fields, field);
          else if (field.colon)
            record(*field.colon, ErrRecordCtrInUpdate);
          else
            record(field.value.bounds, ErrRecordPunInUpdate);
        },
        [&](const RecordUpdate& update) {
          if (isUpdate)
            updates = append(updates, update);
          else
            record(update.bounds, ErrRecordUpdateInCtr);
        });
  }
  if (isUpdate) return ExprRecordUpdate{before, updates};
  return ExprApp{before, {braces, ExprRecord{fields}}};
}

List<Declaration> Checks::toModuleDecls(List<BodyItem> items) {
  List<Declaration> declarations;
  for (const BodyItem& item : items) {
    // The import is left out of the result; the declarations around it are kept.
    item.match([&](TokenBounds import) { record(import, ErrImportInDecl); },
               [&](List<ChainLink> links) {
                 declarations =
                     append(declarations, links.size() == 1 ? links[0].declaration : mergeInstanceChain(links));
               });
  }
  return declarations;
}

Declaration Checks::mergeInstanceChain(List<ChainLink> links) {
  const Declaration& first = links.front().declaration;
  const auto* chain = first.value.as<DeclInstanceChain>();
  // A list of one item counts as full for `append`, so the first addition copies it and leaves the
  // declaration's own list alone.
  List<Instance> instances = chain != nullptr ? chain->instances : List<Instance>();
  for (const ChainLink& link : links.drop(1)) {
    const auto* next = link.declaration.value.as<DeclInstanceChain>();
    // If the first link is no instance, every `else` is reported and the chain stays empty.
    // Skipping the link also keeps the code below from reading a null `next` or the front of an
    // empty list.
    if (chain == nullptr || next == nullptr) {
      record(link.elseToken, ErrElseInDecl);
      continue;
    }
    const Instance& instance = next->instances.front();
    // Compared with the first instance, not the one before: in a chain of `C`, `D`, `D`, both `D`
    // are reported. Such an instance still joins the chain.
    if (instance.head.className.value != instances.front().head.className.value)
      record(instance.head.className.bounds, ErrInstanceNameMismatch);
    instances = append(instances, instance);
  }
  return {{first.bounds.firstToken, links.back().declaration.bounds.lastToken}, DeclInstanceChain{instances}};
}

}  // namespace orvanta::cst
