// Data, functions and local definitions.

#include "Language/Zemtal/CodeGen/Generator.h"
#include "Language/Zemtal/CodeGen/Recursion.h"
#include "Language/Zemtal/CodeGen/Unused.h"

namespace zemtal::codegen {
namespace {

Lam merged(const Lam& outer) {
  const auto* inner = outer.body.as<Lam>();
  return inner != nullptr ? Lam{concat(outer.parameters, inner->parameters), inner->body} : outer;
}

}  // namespace

FunDef Generator::topBindToErl(const corefn::Binding& binding) {
  nextVariable_ = 0;
  groupValues_.clear();
  Lam function = functionToErl(binding.value);
  if (!topLevel_.isArityFixed(binding.name)) function = merged(function);
  checkArity(function, binding.ann.span);
  topLevel_.settle(binding.name, function.parameters.size());
  return define(symbolOf(binding.name), function);
}

Expr Generator::exprToErl(corefn::Expr expr) {
  return expr.match<Expr>([&](const corefn::Literal& literal) { return literalToErl(literal.literal); },
                          [&](const corefn::Constructor& constructor) { return constructorToErl(constructor); },
                          [&](const corefn::Accessor& access) {
                            return remoteCall("maps"_sym, "get"_sym,
                                              {labelToErl(access.label), exprToErl(access.record)});
                          },
                          [&](const corefn::ObjectUpdate& update) { return updateToErl(update); },
                          [&](const corefn::Abs& abs) {
                            Captures captures(*this);
                            Lam function = merged(functionToErl(expr));
                            return checkArity(function, abs.ann.span, captures.count());
                          },
                          [&](const corefn::App&) { return appToErl(expr); },
                          [&](const corefn::Var& variable) { return referenceToErl(resolve(variable)); },
                          [&](const corefn::Case& match) { return caseToErl(match); },
                          [&](const corefn::Let& let) { return letToErl(let); });
}

List<Expr> Generator::exprsToErl(List<corefn::Expr> exprs) {
  return exprs.map([&](corefn::Expr expr) { return exprToErl(expr); });
}

Expr Generator::literalToErl(orvanta::LiteralOf<corefn::Expr> literal) {
  return literal.match<Expr>(
      [&](const orvanta::ListLiteral<corefn::Expr>& list) { return EList{exprsToErl(list.elements)}; },
      [&](const orvanta::ObjectLiteral<corefn::Expr>& record) { return recordToErl(record); },
      [&](const orvanta::TupleLiteral<corefn::Expr>& pair) {
        return Tuple{{exprToErl(pair.first), exprToErl(pair.second)}};
      },
      [](const auto& constant) { return constantToErl(constant); });
}

// The fields are computed first. `erlc` takes those of a map for variables or constants: when it drops a map that is
// not used, it keeps any other field without renaming the variables in it, and then crashes on them.
Expr Generator::recordToErl(const orvanta::ObjectLiteral<corefn::Expr>& record) {
  std::vector<Var> variables;
  std::vector<Expr> computations;
  Expr map = EMap{record.fields.map([&](const auto& field) {
    Expr value = exprToErl(field.second);
    if (!value.is<Var, Literal>()) {
      computations.push_back(value);
      value = variables.emplace_back(freshVariable());
    }
    return std::pair<Expr, Expr>(labelToErl(field.first), value);
  })};
  return variables.empty() ? map : Let{variables, Exprs{computations}, map};
}

Expr Generator::constructorToErl(const corefn::Constructor& constructor) {
  List<Var> fields = freshVariables(constructor.fields.size());
  Lam function{fields, Tuple{concat(List<Expr>{atom(constructor.name.runProperName)}, valuesOf(fields))}};
  return checkArity(function, constructor.ann.span);
}

Expr Generator::updateToErl(const corefn::ObjectUpdate& update) {
  Expr record = exprToErl(update.record);
  for (const auto& [label, value] : update.updates)
    record = remoteCall("maps"_sym, "put"_sym, {labelToErl(label), exprToErl(value), record});
  return record;
}

// One parameter for each leading lambda, and so none for an expression of any other form.
Lam Generator::functionToErl(corefn::Expr expr) {
  Locals::Scope scope(locals_);
  std::vector<Var> parameters;
  while (const auto* lambda = expr.as<corefn::Abs>()) {
    parameters.push_back(bindVariable(lambda->parameter));
    expr = lambda->body;
  }
  return {parameters, exprToErl(expr)};
}

// Merging only adds parameters, so a function that has too many here has at least as many in the output. One that has
// too many of its own is reported by those alone, whatever it takes from around it.
Lam Generator::checkArity(const Lam& function, orvanta::SourceSpan span, size_t captured) {
  if (function.parameters.size() > kMostParameters) captured = 0;
  size_t parameters = captured + function.parameters.size();
  if (parameters > kMostParameters && !overlong_) overlong_ = {span, parameters, captured};
  return function;
}

// A local definition is computed at each reference, and never if there is none: foreign functions have effects, so
// programs can tell. Each one is therefore a function. Unlike a fun in a variable, one of a `letrec` costs nothing to
// make, and does not count among the 255 values that a fun can capture. Only a group that computes with what it
// returns is reached through funs, for the reason in Recursion.h.
Expr Generator::letToErl(const corefn::Let& let) {
  Locals::Scope scope(locals_);
  List<LocalGroup> groups = let.binds.map([&](corefn::Bind bind) { return bindLocals(bind); });
  auto underBindings = [&](Expr body) {
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) body = group->around(body);
    return body;
  };

  // The bindings must not hide that the body is a function of known arity.
  Expr body = exprToErl(let.body);
  if (body.is<FunName, ExtFun>()) return body;
  if (const auto* lambda = body.as<Lam>()) return Lam{lambda->parameters, underBindings(lambda->body)};
  return underBindings(body);
}

// The renamer has seen to it that these names hide no other function.
Generator::LocalGroup Generator::bindLocals(corefn::Bind bind) {
  auto declare = [&](Ident name, size_t arity) {
    locals_.bind(name, {Referent::Kind::LocalOrForeign, FunName{{symbolOf(name)}, arity}, arity});
  };
  if (const auto* single = bind.as<corefn::NonRec>()) {
    Captures captures(*this);
    Lam function = merged(functionToErl(single->binding.value));
    checkArity(function, single->binding.ann.span, captures.count());
    declare(single->binding.name, function.parameters.size());
    captures.rememberFor({single->binding.name});
    return {{define(symbolOf(single->binding.name), function)}, {}, {}};
  }
  List<corefn::Binding> members = bind.get<corefn::Rec>().bindings;
  for (const corefn::Binding& member : members) {
    declare(member.name, countLambdas(member.value));
    groupValues_.erase(symbolOf(member.name));
  }
  List<FunDef> definitions = writeGroup(members);
  if (!usesResultsOfItsGroup(definitions)) return {definitions, {}, {}};

  // `erlc` can confuse a reference to a function of a `letrec` with another function, but not a lambda that calls it.
  std::vector<Var> variables;
  std::vector<Expr> funs;
  for (size_t i = 0; i < members.size(); ++i) {
    const FunName& name = definitions[i].name.node;
    variables.push_back(freshVariable());
    funs.push_back(awaitArguments(name, {}, name.arity));
    locals_.bind(members[i].name, {Referent::Kind::LocalOrForeign, variables.back(), name.arity});
  }
  return {definitions, variables, funs};
}

// Calls within the group count as using no values: the group takes the same ones whichever member calls. Each member
// is checked as it is written, so that the first function reported is the first written, and again once the values of
// the whole group are known.
List<FunDef> Generator::writeGroup(List<corefn::Binding> members) {
  Captures captures(*this);
  List<Lam> functions = members.map(
      [&](const corefn::Binding& member) { return checkArity(functionToErl(member.value), member.ann.span); });
  for (size_t i = 0; i < members.size(); ++i) checkArity(functions[i], members[i].ann.span, captures.count());
  captures.rememberFor(members.map([](const corefn::Binding& member) { return member.name; }));
  std::vector<FunDef> definitions;
  for (size_t i = 0; i < members.size(); ++i) definitions.push_back(define(symbolOf(members[i].name), functions[i]));
  return definitions;
}

// The funs go unused where the code after them calls none of the group.
Expr Generator::LocalGroup::around(Expr body) const {
  if (variables.empty()) return LetRec{definitions, body};
  if (funs.size() == 1) return Let{variables, mayGoUnused(LetRec{definitions, funs[0]}), body};
  // `erlc` refuses a `letrec` whose value is several.
  List<Pat> patterns = variables.map([](const Var& variable) { return Pat(variable); });
  return Case{mayGoUnused(LetRec{definitions, Tuple{funs}}), {clause(PTuple{patterns}, body)}};
}

Generator::Captures::Captures(Generator& generator) : generator_(generator) {
  generator_.frames_.push_back({generator_.nextVariable_, {}});
}

Generator::Captures::~Captures() {
  Frame frame = std::move(generator_.frames_.back());
  generator_.frames_.pop_back();
  if (generator_.frames_.empty()) return;
  Frame& around = generator_.frames_.back();
  for (size_t value : frame.values) {
    if (value < around.firstVariable) around.values.insert(value);
  }
}

void Generator::Captures::rememberFor(List<Ident> group) {
  const absl::flat_hash_set<size_t>& values = generator_.frames_.back().values;
  auto shared = std::make_shared<const std::vector<size_t>>(values.begin(), values.end());
  for (Ident name : group) generator_.groupValues_[symbolOf(name)] = shared;
}

Var Generator::freshVariable() {
  if (nextVariable_ == variableNames_.size()) variableNames_.emplace_back('_' + std::to_string(nextVariable_));
  return {variableNames_[nextVariable_++]};
}

List<Var> Generator::freshVariables(size_t count) {
  std::vector<Var> variables(count);
  for (Var& variable : variables) variable = freshVariable();
  return variables;
}

Var Generator::bindVariable(Ident name) {
  Var variable = freshVariable();
  locals_.bind(name, {Referent::Kind::Value, variable});
  return variable;
}

Literal Generator::labelToErl(orvanta::OVString label) {
  auto [entry, isNew] = labels_.try_emplace(label);
  if (isNew) entry->second = Symbol(label.decodeStringWithReplacement());
  return atom(entry->second);
}

}  // namespace zemtal::codegen
