// Modules, and what they declare. Each declaration may use all that came before it; they are shuffled afterwards.

#include "Generator.h"
#include "Primitives.h"

namespace programs {
namespace {

constexpr size_t kFunctionSize = 14, kMemberSize = 5, kArgumentsSize = 4;

// Any module may define these, so they are imported only under a qualifier.
constexpr std::string_view kCommonNames[] = {"f", "go", "v"};

}  // namespace

// The Prelude is declared first, so that its types, classes and functions are in scope for all
// that follows. What this leaves in declarations_ is cleared when the next module begins.
Program Generator::program() {
  std::vector<Module> modules{prelude()};
  scope_.module = modules.front().name;
  for (Declaration declaration : modules.front().declarations) declare(declaration);
  // Drops up to two names from the front, so Main is always made and always last: dropping one
  // leaves B.C and Main.
  for (Symbol name : List<Symbol>{"A"_sym, "B.C"_sym, "Main"_sym}.drop(random_.below(3)))
    modules.push_back(module(name));
  return modules;
}

Module Generator::module(Symbol name) {
  scope_.module = name;
  declarations_.clear();
  qualifiedOnly_.clear();
  // Counts rounds, not declarations: a single round may add a type, its operators and several
  // instances.
  for (size_t count = random_.between(2, 4); count > 0; --count) {
    switch (random_.below(7)) {
      case 0:
      case 1: declareDataType(); break;
      case 2: declareClass(); break;
      case 3: {
        Primitive foreign = random_.pick(foreignFunctions());
        foreign.name = globalName();
        declare(foreign);
        break;
      }
      default: declareFunctions();
    }
  }
  // Comes after the other declarations, because main calls what is visible by then.
  if (name == "Main"_sym) declareMain();
  // Has to wait until the module is finished: its own code may use the common names bare, while
  // later modules need the qualifier.
  scope_.requireQualifier(qualifiedOnly_);
  return {name, random_.shuffled(List<Declaration>(declarations_)), qualifiedOnly_};
}

// Records the declaration and brings what it introduces into scope, newest first. A Definition or
// a Fixity is only recorded here; definitions() has already bound the functions.
void Generator::declare(Declaration declaration) {
  declarations_.push_back(declaration);
  if (const auto* primitive = declaration.as<Primitive>()) {
    bindGlobal(primitive->name, primitive->scheme, primitive->alias);
  } else if (const auto* data = declaration.as<DataType>()) {
    scope_.dataTypes = scope_.dataTypes.prepend(*data);
    // A constructor is bound as a function from its fields to the data type, general in the type's
    // variables. With two fields it can be called like any function of two parameters.
    for (const auto& [shape, fields, alias] : data->constructors)
      bindGlobal(shape.name, {functionOf(fields, data->type), data->type.arguments}, alias);
  } else if (const auto* declared = declaration.as<Class>()) {
    scope_.classes = scope_.classes.prepend(*declared);
    for (const Member& member : declared->members)
      bindGlobal(member.name, {member.type, {declared->variable}, {{declared->name, declared->variable}}});
  } else if (const auto* instance = declaration.as<Instance>()) {
    scope_.instances = scope_.instances.prepend(*instance);
  }
}

// An operator gets a second binding beside the plain name, so calls of both forms are generated.
void Generator::bindGlobal(Symbol name, const Scheme& scheme, std::optional<Operator> alias) {
  scope_.add({{{scope_.module, name}}, scheme});
  if (alias) scope_.add({{.name = {scope_.module, name}, .alias = alias}, scheme});
}

// Each common name is used at most once in a module. Taking one also enters it in qualifiedOnly_,
// which makes importers qualify it.
Symbol Generator::globalName() {
  Symbol common(random_.pick(kCommonNames));
  if (random_.percent(60) || std::ranges::count(qualifiedOnly_, common) > 0) return uniqueName("fun");
  return qualifiedOnly_.emplace_back(common);
}

Operator Generator::declareOperator(Symbol name) {
  std::string symbol = "<";
  // Each digit of a fresh number picks one of ten characters, so different numbers give different
  // operators: 27 becomes <*|~.
  for (char digit : uniqueName("").view()) symbol += "+-*/%^&|!?"[digit - '0'];
  Operator alias{Symbol(symbol + "~"), static_cast<Operator::Associativity>(random_.below(3)), random_.below(10)};
  declare(Fixity{name, alias});
  return alias;
}

void Generator::declareDataType() {
  Type head{uniqueName("T"), typeVariables(0, 2)};
  bool isNewtype = random_.percent(35);
  // Still false while the first constructor is made, which therefore never has the type itself as
  // a direct field. That leaves a way to build a finite value.
  bool mayRecur = false;
  List<Constructor> constructors = random_.several(1, isNewtype ? 1 : 3, [&] {
    auto field = [&] { return mayRecur && random_.percent(25) ? head : typeOver(head.arguments); };
    // A newtype gets exactly one constructor with exactly one field; a data type gets up to three
    // constructors with up to three fields each.
    Constructor constructor{{isNewtype ? Shape::Newtype : Shape::Data, uniqueName(random_.percent(30) ? "K'" : "K")},
                            isNewtype ? List<Type>{field()} : random_.several(0, 3, field)};
    // Only a constructor of two fields can be written between its operands, so only that one gets
    // an operator.
    if (constructor.fields.size() == 2) constructor.alias = declareOperator(constructor.shape.name);
    mayRecur = true;
    return constructor;
  });
  declare(DataType{head, constructors});

  auto hasEquality = [&](const Constructor& constructor) {
    return std::ranges::all_of(constructor.fields, [&](Type field) { return scope_.satisfies({"Eq"_sym, field}); });
  };
  // Eq is derived only for a type without parameters whose fields all have Eq already.
  if (head.arguments.empty() && std::ranges::all_of(constructors, hasEquality))
    declare(Instance{.className = "Eq"_sym, .head = {head}, .isDerived = true});
  for (const Class& declared : ownClasses_) {
    if (random_.percent(70)) declareInstance(declared, head);
  }
}

void Generator::declareClass() {
  Class declared{uniqueName("C"), typeVariables(1, 1).front()};
  // Each new class may extend the one before it, which gives chains of superclasses that start at
  // Eq.
  if (random_.percent(70)) declared.superclass = ownClasses_.empty() ? "Eq"_sym : ownClasses_.back().name;
  declared.members = random_.several(random_.percent(10) ? 0 : 1, 2, [&]() -> Member {
    Symbol name = uniqueName(random_.percent(30) ? "member'" : "member");
    if (random_.percent(15)) return {name, declared.variable};
    List<Type> others = random_.several(0, 1, [&] { return typeOver({declared.variable}); });
    // The class variable is always one of the parameters, so an argument can show which instance
    // is meant. Only the constant members above go without.
    List<Type> parameters = random_.shuffled(concat({declared.variable}, others));
    return {name, functionOf(parameters, typeOver({declared.variable}))};
  });
  // The class must be in scope before its instances are made below. Keeping it in ownClasses_ also
  // lets later data types and classes refer to it.
  declare(ownClasses_.emplace_back(declared));

  List<Type> variables = typeVariables(2, 2);
  std::vector<Type> heads{kString, listOf(variables[0]), pairOf(variables[0], variables[1])};
  for (const DataType& data : scope_.dataTypes) heads.push_back(data.type);
  // Integer is tried for every class, along with two other heads chosen at random.
  for (Type head : concat({kInteger}, random_.shuffled(List<Type>(heads)).take(2))) declareInstance(declared, head);
}

// Declares nothing if the superclass has no instance, or a member would need a value that is nowhere to be had.
void Generator::declareInstance(const Class& declared, Type head) {
  // An instance for a type with arguments asks the same class of each argument: one for a list of
  // t requires it of t.
  List<Constraint> context = head.arguments.map([&](Type variable) { return Constraint{declared.name, variable}; });
  std::vector<Definition> members;
  {
    ScopedValue restore(scope_, scope_);
    // The assumptions come before the superclass check, which may depend on them.
    for (const Constraint& constraint : context) scope_.assume(constraint);
    if (declared.superclass && !scope_.satisfies({*declared.superclass, head})) return;
    for (const Member& member : declared.members) {
      Type type = substitute({{declared.variable.name, head}}, member.type);
      if (!scope_.canProduce(type)) return;
      members.push_back(definition(member.name, {type}, kMemberSize));
    }
  }
  // Stands outside the block above, because the end of the block restores the scope and would take
  // the new instance away again.
  declare(Instance{declared.name, {head, head.arguments, context}, members});
}

void Generator::declareFunctions() {
  List<Symbol> names = random_.several(1, 2, [&] { return globalName(); });
  // The size is multiplied by the number of names because definitions() divides it again, which
  // leaves 14 for each.
  for (const Definition& made : definitions(scope_.module, names, kFunctionSize * names.size())) declare(made);
  // The newest binding is the function made last. One with fuel gets no operator, as callOf first
  // applies it to the fuel and then no longer writes it infix.
  Binding last = scope_.bindings.front();
  if (parametersOf(last.scheme.type).size() >= 2 && !last.fuel && random_.percent(50)) {
    last.reference.alias = declareOperator(last.reference.name.text);
    scope_.add(last);
  }
}

// A record with a call of everything that the program defines, unless the result cannot be printed.
void Generator::declareMain() {
  std::vector<Symbol> labels;
  std::vector<Expr> calls;
  for (const Binding& binding : scope_.visible()) {
    if (binding.reference.name.module == "Prelude"_sym || binding.reference.name.isConstructor()) continue;
    size_t count = parametersOf(binding.scheme.type).size();
    // A function is called twice, with arguments and types chosen anew, and a constant once, as it
    // has no arguments to vary.
    for (int round = 0; round < (count > 0 ? 2 : 1); ++round) {
      Substitution chosen;
      if (!instantiate(binding.scheme, count, chosen)) continue;
      if (scope_.holdsFunctions(substitute(chosen, resultAfter(binding.scheme.type, count)))) continue;
      labels.push_back(uniqueName("result"));
      calls.push_back(callOf(binding, count, chosen, kArgumentsSize));
    }
  }
  Expr results = Construct{{Shape::Record, {}, labels}, calls};
  declare(Definition{.name = "main"_sym, .clauses = {Clause{{}, {Branch{{}, results}}}}});
}

}  // namespace programs
