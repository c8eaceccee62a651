/*
 * Runs a generated program by walking its expression trees, and returns the value of main in the
 * module Main. All declarations are first entered in tables, so their order does not matter;
 * evaluation then starts at main and looks up other definitions as it meets them. Local values,
 * types and blocks of definitions share one environment, a chain with the newest entry in front,
 * and functions are closures over it. Nothing is inferred: references carry their type arguments,
 * which also pick the instance of a class member.
 */
#include "Evaluate.h"

#include "Support/Chain.h"

namespace programs {
namespace {

struct BoundValue {
  Symbol name;
  Value value;
};

// The type has already been resolved where the reference was made, so substituting it once is
// enough.
struct BoundType {
  Symbol variable;
  Type type;
};

// Definitions that see one another, and are evaluated at each reference.
using Block = List<Definition>;
using Environment = Chain<OneOf<BoundValue, BoundType, Block>>;

// Walks from the newest entry, and try_emplace keeps the first type found for a variable, so inner
// bindings win over outer ones.
Type resolve(Type type, Environment environment) {
  Substitution types;
  for (const auto& entry : environment) {
    if (const auto* bound = entry.as<BoundType>()) types.try_emplace(bound->variable, bound->type);
  }
  return substitute(types, type);
}

// Pairs the two lists by position. There must be at least as many types as variables.
Environment withTypes(List<Type> variables, List<Type> types, Environment environment) {
  for (size_t i = 0; i < variables.size(); ++i)
    environment = environment.prepend(BoundType{variables[i].name, types[i]});
  return environment;
}

// The record must have the label: for an unknown one the result is the number of labels, which is
// past the last part.
size_t indexOfField(Value record, Symbol label) {
  List<Symbol> labels = record.get<Compound>().shape.labels;
  return std::ranges::find(labels, label) - labels.begin();
}

Value fieldOf(Value record, Symbol label) { return partsOf(record)[indexOfField(record, label)]; }

bool matchAll(List<Pattern> patterns, List<Value> values, Environment& environment);

// Adds what the pattern binds to the environment. After a failed match some bindings may remain,
// so a caller that goes on to another pattern must start from a copy.
bool match(Pattern pattern, Value value, Environment& environment) {
  return pattern.match([&](Wildcard) { return true; },
                       [&](const Named& named) {
                         // The name stands for the whole value, and the pattern inside it must
                         // still match.
                         environment = environment.prepend(BoundValue{named.name, value});
                         return match(named.pattern, value, environment);
                       },
                       [&](const Literal& literal) { return compare(literal.value, value) == 0; },
                       [&](const Destructure& wanted) {
                         List<Value> parts = partsOf(value);
                         // Record fields are paired by label and not by position: for a value with
                         // x and y, a pattern that lists y and x gets the parts in that order.
                         if (wanted.shape.kind == Shape::Record)
                           parts = wanted.shape.labels.map([&](Symbol label) { return fieldOf(value, label); });
                         // The names are compared first, so the parts of a different constructor
                         // are never matched.
                         return wanted.shape.name == value.get<Compound>().shape.name &&
                                matchAll(wanted.parts, parts, environment);
                       },
                       [&](const TypedPattern& typed) { return match(typed.pattern, value, environment); });
}

bool matchAll(List<Pattern> patterns, List<Value> values, Environment& environment) {
  return std::ranges::equal(patterns, values,
                            [&](Pattern pattern, Value value) { return match(pattern, value, environment); });
}

// The closures it creates hold a pointer to it, so it must outlive every function value that is
// still to be called.
class Evaluator {
 public:
  explicit Evaluator(Program program) {
    for (const Module& module : program) {
      for (Declaration declaration : module.declarations) declare(module.name, declaration);
    }
  }

  // A definition is evaluated anew at each reference and starts with an empty environment, as a
  // global sees no local names.
  Value global(Name name, List<Type> types) {
    return globals_.at(name).match(
        [&](const Definition& definition) { return instantiate(definition, types, {}); },
        [&](const Primitive& primitive) {
          return curried(parametersOf(primitive.scheme.type).size(), primitive.meaning);
        },
        [&](const Constructor& constructor) {
          return curried(constructor.fields.size(),
                         [shape = constructor.shape](List<Value> fields) -> Value { return Compound{shape, fields}; });
        },
        [&](const Member& member) {
          // The first type argument stands for the class variable, and its outermost name selects
          // the instance. For a list of Integer that is the instance for lists, whose head
          // variable is then bound to Integer.
          auto [head, definition] = implementations_.at({member.name, types.front().name});
          return instantiate(definition, {}, withTypes(head.variables, types.front().arguments, {}));
        });
  }

 private:
  void declare(Symbol module, Declaration declaration) {
    declaration.match([&](const Definition& definition) { globals_[{module, definition.name}] = definition; },
                      [&](const Primitive& primitive) { globals_[{module, primitive.name}] = primitive; },
                      [&](const DataType& data) {
                        for (const Constructor& constructor : data.constructors)
                          globals_[{module, constructor.shape.name}] = constructor;
                      },
                      [&](const Class& declared) {
                        for (const Member& member : declared.members) globals_[{module, member.name}] = member;
                      },
                      [&](const Instance& instance) {
                        // The module is not part of the key, so a member name and a type name must
                        // identify one implementation in the whole program.
                        for (const Definition& member : instance.members)
                          implementations_[{member.name, instance.head.type.name}] = {instance.head, member};
                      },
                      [](const Fixity&) {});
  }

  Value lookUp(const Reference& reference, Environment environment) {
    // Resolved before the loop shortens the environment, because the type variables belong to the
    // place of the reference.
    List<Type> types = reference.typeArguments.map([&](Type type) { return resolve(type, environment); });
    if (!reference.name.module.empty()) return global(reference.name, types);
    for (; !environment.empty(); environment = environment.rest()) {
      const auto* bound = environment.front().as<BoundValue>();
      if (bound != nullptr && bound->name == reference.name.text) return bound->value;
      if (!environment.front().is<Block>()) continue;
      for (const Definition& definition : environment.front().get<Block>()) {
        // By now the environment begins with the block itself, so the definition sees its
        // neighbours and what lies outside, but not names bound further in at the place of use.
        if (definition.name == reference.name.text) return instantiate(definition, types, environment);
      }
    }
    internalError("a random program refers to a name that is not in scope");
  }

  Value instantiate(const Definition& definition, List<Type> types, Environment environment) {
    return function(definition.clauses, withTypes(definition.scheme.variables, types, environment));
  }

  // The first clause sets the number of arguments, so there must be a clause and all clauses must
  // have equally many patterns.
  Value function(List<Clause> clauses, Environment environment) {
    return curried(clauses.front().patterns.size(),
                   [=, this](List<Value> arguments) { return select(clauses, arguments, environment); });
  }

  Value lambda(List<Pattern> patterns, Expr body, Environment environment) {
    return function({Clause{patterns, {Branch{{}, body}}}}, environment);
  }

  // Takes the first clause whose patterns match and that has a branch whose guards all hold. If
  // every branch fails, the search goes on with the next clause.
  Value select(List<Clause> clauses, List<Value> values, Environment outer) {
    for (const Clause& clause : clauses) {
      Environment matched = outer;
      if (!matchAll(clause.patterns, values, matched)) continue;
      for (const Branch& branch : clause.branches) {
        // A fresh copy for each branch, so that bindings from a failed guard do not reach the next
        // branch. Within a branch, later guards see what earlier ones bound.
        Environment guarded = matched;
        if (std::ranges::all_of(branch.guards, [&](const Guard& guard) { return holds(guard, guarded); }))
          return evaluate(branch.body, guarded);
      }
    }
    internalError("the clauses of a random program do not cover a value");
  }

  // A pattern guard holds if its value matches, and leaves its bindings in the environment; a
  // plain guard must be true.
  bool holds(const Guard& guard, Environment& environment) {
    Value value = evaluate(guard.expr, environment);
    return guard.pattern ? match(*guard.pattern, value, environment) : isTrue(value);
  }

  // Works on a copy of the parts, so the old record stays as it was. A field without a value of
  // its own is a nested update, applied to the part that is there now.
  Value updated(Value record, List<FieldUpdate> fields, Environment environment) {
    std::vector<Value> parts = partsOf(record).toVector();
    for (const FieldUpdate& field : fields) {
      Value& part = parts[indexOfField(record, field.label)];
      part = field.value ? evaluate(*field.value, environment) : updated(part, field.nested, environment);
    }
    return Compound{record.get<Compound>().shape, parts};
  }

  // Data without parts ends the block and is the result; otherwise its parts are passed on. For a
  // list, the rest runs once for each item and the results are joined: if it returns its item
  // twice, 1 and 2 give 1, 1, 2, 2.
  static Value bind(Value action, Value next) {
    if (action.get<Compound>().shape.kind == Shape::Data)
      return partsOf(action).empty() ? action : call(next, partsOf(action));
    List<Value> results;
    for (Value item : partsOf(action)) results = concat(results, partsOf(call(next, {item})));
    return listValue(results);
  }

  Value evaluate(Expr expr, Environment environment) {
    checkCost();
    auto valueOf = [&](Expr part) { return evaluate(part, environment); };
    // Arguments are evaluated before the call. The definitions of a let are only put in the
    // environment, to be evaluated at each reference, while a let with a pattern evaluates its
    // value once, outside the names it binds. A section is a function whose missing operand is
    // bound to the name _. Type annotations have no effect.
    return expr.match(
        [&](const Literal& literal) { return literal.value; },
        [&](const Reference& reference) { return lookUp(reference, environment); },
        [&](const Apply& apply) { return call(valueOf(apply.function), apply.arguments.map(valueOf)); },
        [&](const Construct& construct) { return Compound{construct.shape, construct.parts.map(valueOf)}; },
        [&](const Access& access) { return fieldOf(valueOf(access.record), access.label); },
        [&](const Update& update) { return updated(valueOf(update.record), update.fields, environment); },
        [&](const Lambda& written) { return lambda(written.patterns, written.body, environment); },
        [&](const Section& section) { return lambda({Named{"_"_sym}}, section.body, environment); },
        [&](const If& choice) {
          // Only the chosen side is evaluated, so recursion in the other one does not run.
          return valueOf(isTrue(valueOf(choice.condition)) ? choice.whenTrue : choice.whenFalse);
        },
        [&](const Case& choice) { return select(choice.clauses, choice.scrutinees.map(valueOf), environment); },
        [&](const Let& let) { return evaluate(let.body, environment.prepend(let.definitions)); },
        [&](const LetPattern& let) { return call(lambda({let.pattern}, let.body, environment), {valueOf(let.value)}); },
        [&](const Do& block) { return bind(valueOf(block.action), lambda({block.pattern}, block.rest, environment)); },
        [&](const Typed& typed) { return valueOf(typed.expr); });
  }

  std::map<Name, OneOf<Definition, Primitive, Constructor, Member>> globals_;
  // By the names of the member and of the type.
  std::map<std::pair<Symbol, Symbol>, std::pair<Scheme, Definition>> implementations_;
};

}  // namespace

// The evaluator is gone once this returns, so the result must not contain functions that still
// need it. declareMain leaves out results that hold functions.
Value evaluate(Program program) { return Evaluator(program).global({"Main"_sym, "main"_sym}, {}); }

}  // namespace programs
