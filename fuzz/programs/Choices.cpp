// Names, types and literals. All are drawn from small sets, so that names clash, types fit and patterns match.

#include "Generator.h"
#include "Support/Unicode.h"

namespace programs {
namespace {

constexpr std::string_view kLocalNames[] = {"x", "y", "f", "go", "x'", "é", "v", "v1", "_0", "apply'"};
constexpr std::string_view kLabels[] = {"x", "y", "x'", "é", "a b", "type"};
// The first character does not fit in 16 bits and has to stay first, because kCharacters gets rid
// of it by dropping one element. The repeated a makes equal characters likelier.
constexpr std::u32string_view kStringCharacters = U"𝐚aaab é\\\n'\"λ";
constexpr std::u32string_view kCharacters = kStringCharacters.substr(1);  // a Char has 16 bits

// Escapes the backslash, the newline and the quote in use, but not the other quote: ' stays bare
// in a string and becomes \' in a character literal. A newline comes out as a backslash and the
// letter n.
Symbol quoted(List<char32_t> characters, char quote) {
  std::string text(1, quote);
  for (char32_t c : characters) {
    if (c == '\\' || c == '\n' || c == static_cast<char32_t>(quote)) text += '\\';
    appendUtf8(text, c == '\n' ? 'n' : c);
  }
  return Symbol(text + quote);
}

}  // namespace

// One counter serves all stems, so fun1 may be followed by local2, and a number is not used again
// under another stem.
Symbol Generator::uniqueName(std::string_view stem) {
  return Symbol(std::string(stem) + std::to_string(++uniqueNames_));
}

// Now and then the name of something in scope, which it will shadow.
Symbol Generator::localName(Names& taken) {
  Symbol name(random_.pick(kLocalNames));
  if (random_.percent(25)) {
    Name other = random_.pick(scope_.visible()).reference.name;
    auto isOther = [&](const Binding& witness) { return witness.reference.name == other; };
    if (!other.isConstructor() && std::ranges::none_of(scope_.witnesses, isOther)) name = other.text;
  }
  while (!taken.insert(name).second) name = uniqueName("local");
  return name;
}

// Draws one to three times into a set, so a label drawn twice counts once: x, y, x gives two
// labels. There is always at least one.
List<Symbol> Generator::labels() {
  std::set<Symbol> labels;
  for (size_t count = random_.between(1, 3); count > 0; --count) labels.emplace(random_.pick(kLabels));
  return List<Symbol>::copyOf(labels);
}

// The depth bounds only what is built here, part by part. The goal and the types at hand are taken
// whole, however deep they are.
Type Generator::type(size_t depth) {
  if (scope_.goal && random_.percent(25)) return *scope_.goal;
  if (random_.percent(30)) {
    std::vector<Type> atHand;
    for (const Binding& witness : scope_.witnesses) atHand.push_back(witness.scheme.type);
    for (const Binding& binding : scope_.bindings) {
      // New bindings come first and local ones have no module, so the loop can stop at the first
      // global. Below a depth of 2 only the witnesses count.
      if (!binding.reference.name.module.empty() || depth < 2) break;
      if (binding.usable && binding.scheme.variables.empty()) atHand.push_back(binding.scheme.type);
    }
    // Types of which the scope cannot make a value are dropped. If none remain, a type is built
    // below instead.
    std::erase_if(atHand, [&](Type one) { return !scope_.canProduce(one); });
    if (!atHand.empty()) return random_.pick(atHand);
  }
  if (depth == 0 || random_.percent(50))
    return random_.percent(65) ? kInteger : random_.pick(std::array{kBoolean, kChar, kString});

  // Reached only with a depth of at least 1, since 0 has returned above, so the subtraction cannot
  // wrap.
  auto part = [&] { return type(depth - 1); };
  switch (random_.below(7)) {
    case 0: return listOf(part());
    case 1: return {","_sym, random_.several(2, 2, part)};
    case 2: return recordType(depth - 1);
    case 3:
    case 4: {
      List<Type> parameters = random_.several(1, 2, part);
      return functionOf(parameters, part());
    }
    default: {
      // Keeps the number of arguments that the type was declared with, and replaces each with a
      // new type.
      Type data = random_.pick(std::vector(scope_.dataTypes.begin(), scope_.dataTypes.end())).type;
      return {data.name, data.arguments.map([&](Type) { return part(); })};
    }
  }
}

Type Generator::recordType(size_t fieldDepth) {
  List<Symbol> names = labels();
  return recordOf(names, names.map([&](Symbol) { return type(fieldDepth); }));
}

// While type() runs, the variables are witnesses in the scope, which lets it choose them among the
// types at hand. The scope is put back on return.
Type Generator::typeOver(List<Type> variables) {
  if (!variables.empty() && random_.percent(25)) return random_.pick(variables);
  ScopedValue restore(scope_, scope_);
  for (Type variable : variables) scope_.addWitness({}, variable);
  return type();
}

List<Type> Generator::typeVariables(size_t least, size_t most) {
  return random_.several(least, most, [&] { return Type{uniqueName("t")}; });
}

// Each variable is a parameter too, which gives the body a witness of it.
Scheme Generator::scheme() {
  List<Type> variables = random_.percent(35) ? typeVariables(1, 2) : List<Type>();
  // Keeps the total at three parameters or fewer: two variables leave room for one more type at
  // most.
  List<Type> others = random_.several(0, 3 - variables.size(), [&] { return typeOver(variables); });
  List<Type> parameters = random_.shuffled(concat(variables, others));
  std::vector<Class> classes(scope_.classes.begin(), scope_.classes.end());
  std::vector<Constraint> context;
  // The variables are gone through twice, so each ends up with none, one or two constraints.
  for (Type variable : concat(variables, variables)) {
    // The program's own classes come first.
    if (random_.percent(35))
      context.push_back({classes[random_.below(random_.between(1, classes.size()))].name, variable});
  }
  Type result = !parameters.empty() && random_.percent(40) ? random_.pick(parameters) : typeOver(variables);
  return {functionOf(parameters, result), variables, context};
}

// The text and the value of a literal must agree, because the evaluator reads the value alone. A
// type that has no literals gives nullopt.
std::optional<Literal> Generator::literal(Type type) {
  if (type == kInteger) {
    // Gives -1 to 2 or -1 to 98. The cast comes before the subtraction, so that 0 becomes -1 and
    // does not wrap.
    auto number = static_cast<int64_t>(random_.below(random_.percent(50) ? 4 : 100)) - 1;
    return Literal{Symbol(std::to_string(number)), Number{number}};
  }
  if (type == kBoolean) {
    Value truth = booleanValue(random_.percent(50));
    return Literal{truth.get<Compound>().shape.name, truth};
  }
  if (type == kChar) {
    char32_t character = random_.pick(kCharacters);
    return Literal{quoted({character}, '\''), Number{character}};
  }
  if (type != kString) return std::nullopt;
  List<char32_t> characters = random_.several(0, 2, [&] { return random_.pick(kStringCharacters); });
  return Literal{quoted(characters, '"'), listValue(characters.map([](char32_t c) -> Value { return Number{c}; }))};
}

}  // namespace programs
