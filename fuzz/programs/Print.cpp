/*
 * Turns the syntax trees of a program into source text, and its foreign functions into Core
 * Erlang. Each printed piece carries a level that says how tightly it holds together, and whoever
 * embeds it names the level needed, so parentheses appear only when the piece is too loose. Layout
 * is built from the inside out: a nested block is indented again by each block around it.
 * `printProgram` starts it all, going from modules to declarations and on to expressions, patterns
 * and types.
 */
#include "Print.h"

#include <fmt/core.h>

#include "Support/Join.h"

namespace programs {
namespace {

using Texts = std::vector<std::string>;

// How tightly a text holds together. An operator's level is one more than its precedence.
constexpr size_t kOpenEnded = 0, kOperand = 1, kBackticks = 11, kApplication = 12, kUpdate = 13, kAtom = 14;

// A piece of source with its level; text that brings its own brackets can keep the default.
struct Text {
  std::string text;
  size_t level = kAtom;

  // Adds parentheses if the text is looser than wanted. A sum with `+` has level 7, so it stays
  // bare where 7 is asked for and is wrapped where 8 is.
  std::string at(size_t wanted) const { return level >= wanted ? text : '(' + text + ')'; }
};

// Declared ahead because the trees contain one another and the templates below print any of them.
Text print(Type type);
Text print(Pattern pattern);
Text print(Expr expr);
Texts print(const Definition& definition);

template <class Tree>
Texts printAll(List<Tree> trees, size_t level) {
  Texts texts;
  for (Tree tree : trees) texts.push_back(print(tree).at(level));
  return texts;
}

template <class Tree>
Text applied(const std::string& head, List<Tree> arguments, size_t level = kAtom) {
  // Without arguments the head stays an atom, so a lone constructor such as `Nothing` needs no
  // parentheses as an argument.
  if (arguments.empty()) return {head};
  return {head + ' ' + join(printAll(arguments, level), " "), kApplication};
}

// Indents what follows each line break but not the first line, which continues the line that the
// caller has begun.
std::string indented(std::string_view text) {
  std::string result;
  for (char c : text) result += c == '\n' ? "\n  " : std::string(1, c);
  return result;
}

// Two steps in, which leaves one for the `in`, `where` or guard that ends it.
std::string block(const Texts& items) { return indented(indented('\n' + join(items, "\n"))); }

std::string printLabel(Symbol label) {
  // A label with a space is only legal in quotes.
  return label.view().find(' ') == std::string_view::npos ? label.str() : '"' + label.str() + '"';
}

Text record(List<Symbol> labels, std::string_view separator, Texts fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    // A field whose value is a variable of the same name is shortened: `{ a: a }` becomes `{ a }`.
    // The separator keeps this from happening in record types, where a label and a type variable
    // may share a name.
    bool isPun = separator == ": " && fields[i] == labels[i].view();
    if (!isPun) fields[i] = printLabel(labels[i]).append(separator) + fields[i];
  }
  return {"{ " + join(fields, ", ") + " }"};
}

template <class Tree>
Text compound(const Shape& shape, List<Tree> parts) {
  switch (shape.kind) {
    case Shape::Sequence: return {'[' + join(printAll(parts, kOperand), ", ") + ']'};
    case Shape::Pair: return {'(' + join(printAll(parts, kOperand), ", ") + ')'};
    case Shape::Record: return record(shape.labels, ": ", printAll(parts, kOperand));
    // Data constructors and newtypes print like a function call, with each part wrapped unless it
    // is an atom.
    default: return applied(shape.name.str(), parts);
  }
}

// ---------------------------------------------------------------------------------------------------------------------
// Types and patterns

Text print(Type type) {
  // The arrow groups to the right, so only a function on its left needs parentheses: `(a -> b) ->
  // c`, but `a -> b -> c`.
  if (type.isFunction())
    return {print(type.arguments[0]).at(kApplication) + " -> " + print(type.arguments[1]).text, kOperand};
  if (type.isPair()) return {'(' + join(printAll(type.arguments, kApplication), ", ") + ')', kOperand};
  if (type.isRecord()) return record(type.labels, " :: ", printAll(type.arguments, kOperand));
  return applied(type.name.str(), type.arguments);
}

std::string print(const Constraint& constraint) {
  return constraint.className.str() + ' ' + print(constraint.type).at(kAtom);
}

std::string signature(Symbol name, const Scheme& scheme) {
  std::string text = name.str() + " :: ";
  if (!scheme.variables.empty()) text += applied("forall", scheme.variables).text + ". ";
  // Each constraint gets its own arrow, as in `Eq a => Ord b => a`.
  for (const Constraint& constraint : scheme.context) text += print(constraint) + " => ";
  return text + print(scheme.type).text;
}

Text print(const Literal& literal) {
  // A minus sign makes the literal as loose as a lambda, so it is wrapped even as an operand,
  // giving `f (-1)` instead of a subtraction.
  return {literal.spelling.str(), literal.spelling.view().starts_with('-') ? kOpenEnded : kAtom};
}

Text print(Pattern pattern) {
  return pattern.match<Text>(
      [](Wildcard) { return Text{"_"}; },
      [](const Named& named) {
        // A name around a wildcard is printed as the name alone, since `x@_` means the same as
        // `x`.
        return Text{named.name.str() + (named.pattern.is<Wildcard>() ? "" : '@' + print(named.pattern).at(kAtom))};
      },
      [](const Literal& literal) { return print(literal); },
      [](const Destructure& wanted) {
        if (!wanted.infix) return compound(wanted.shape, wanted.parts);
        // Constructor operators do not rely on their fixity: a part that is itself infix is
        // wrapped on either side.
        return Text{join(printAll(wanted.parts, kApplication), ' ' + wanted.infix->symbol.str() + ' '), kOperand};
      },
      [](const TypedPattern& typed) {
        return Text{print(typed.pattern).at(kOperand) + " :: " + print(typed.type).text, kOpenEnded};
      });
}

// ---------------------------------------------------------------------------------------------------------------------
// Expressions

std::string printName(const Reference& reference) {
  // An operator alias replaces the name of the function it stands for, with the module still in
  // front if the reference is qualified.
  Symbol name = reference.alias ? reference.alias->symbol : reference.name.text;
  return (reference.qualified ? reference.name.module.str() + '.' : "") + name.str();
}

Text print(const Reference& reference) {
  if (!reference.alias) return {printName(reference)};
  // Outside of infix position an operator needs parentheses, and a module name goes before them,
  // as in `Prelude.(+)`.
  return {(reference.qualified ? reference.name.module.str() + ".(" : "(") + reference.alias->symbol.str() + ')'};
}

Operator fixityOf(const Apply& infix) {
  // A function without an operator is written in backticks and gets precedence 10, which puts it
  // at level 11, just below application. The function of an infix call must be a reference.
  return infix.function.get<Reference>().alias.value_or(Operator{{}, Operator::Left, kBackticks - kOperand});
}

// With no more parentheses than the fixities need.
Text printInfix(const Apply& apply) {
  Operator fixity = fixityOf(apply);
  size_t level = kOperand + fixity.precedence;
  // An operand may stay bare at the operator's own level only on the side to which both operators
  // associate. So `a - b - c` keeps its left operand bare at level 7, while the right operand of
  // `a - (b - c)` must reach 8 and is wrapped. Operators without associativity are wrapped on both
  // sides.
  auto operand = [&](Expr expr, Operator::Associativity side) {
    const auto* inner = expr.as<Apply>();
    bool chains =
        inner != nullptr && inner->infix && fixity.associativity == side && fixityOf(*inner).associativity == side;
    return print(expr).at(chains ? level : level + 1);
  };
  std::string name = printName(apply.function.get<Reference>());
  return {fmt::format("{} {} {}", operand(apply.arguments[0], Operator::Left),
                      fixity.symbol.empty() ? '`' + name + '`' : name, operand(apply.arguments[1], Operator::Right)),
          level};
}

// In `f { a: 1 }.a` the braces would go with `f` first.
std::string printRecordOperand(Expr expr) { return print(expr).at(expr.is<Construct>() ? kAtom + 1 : kAtom); }

std::string print(List<FieldUpdate> fields) {
  auto printField = [](const FieldUpdate& field) {
    // A nested update follows its label without an equals sign, as in `{ a { b = 1 } }`.
    return printLabel(field.label) + (field.value ? " = " + print(*field.value).at(kOperand) : print(field.nested));
  };
  return " { " + join(fields, ", ", printField) + " }";
}

std::string printBlock(List<Definition> definitions) {
  return block({join(definitions, "\n", [](const Definition& definition) { return join(print(definition), "\n"); })});
}

std::string printBinding(const LetPattern& let) {
  return block({print(let.pattern).at(kOperand) + " = " + print(let.value).text});
}

std::string printBody(Expr body) {
  const auto* let = body.as<Let>();
  // Only the body of a branch can carry a `where`; anywhere else the same let is printed with
  // `in`, whatever its flag says.
  if (let == nullptr || !let->asWhere) return print(body).text;
  // The definitions go two steps in and `where` just one, so that the layout closes the body
  // before it.
  return print(let->body).text + indented("\nwhere") + printBlock(let->definitions);
}

std::string printGuard(const Guard& guard) {
  return (guard.pattern ? print(*guard.pattern).at(kOperand) + " <- " : "") + print(guard.expr).at(kOperand);
}

std::string printBranches(List<Branch> branches, const std::string& arrow) {
  return join(branches, "", [&](const Branch& branch) {
    // A branch without guards continues the line of its patterns. Each guarded one starts a line
    // of its own, so several can share the same patterns.
    std::string body = arrow + printBody(branch.body);
    return branch.guards.empty() ? body : indented("\n| " + join(branch.guards, ", ", printGuard) + body);
  });
}

Text print(const Case& choice) {
  Texts clauses;
  // Patterns and heads are separated by commas, so an open-ended one is wrapped.
  for (const Clause& clause : choice.clauses)
    clauses.push_back(join(printAll(clause.patterns, kOperand), ", ") + printBranches(clause.branches, " -> "));
  return {"case " + join(printAll(choice.scrutinees, kOperand), ", ") + " of" + block(clauses), kOpenEnded};
}

// Flattens the nested tree of a `do` into lines. A let in the rest becomes a `let` statement
// without `in`, and the first expression of any other form is the last line.
std::string printStatements(Expr expr) {
  if (const auto* bound = expr.as<Do>())
    return print(bound->pattern).at(kOperand) + " <- " + print(bound->action).text + '\n' +
           printStatements(bound->rest);
  if (const auto* let = expr.as<Let>()) return "let" + printBlock(let->definitions) + '\n' + printStatements(let->body);
  if (const auto* let = expr.as<LetPattern>()) return "let" + printBinding(*let) + '\n' + printStatements(let->body);
  return print(expr).text;
}

Text print(Expr expr) {
  auto openEnded = [](std::string text) { return Text{std::move(text), kOpenEnded}; };
  auto letIn = [&](const std::string& bindings, Expr body) {
    // The body runs on as far as it can, so it needs no parentheses itself, but the whole is
    // open-ended and gets them wherever it is an operand.
    return openEnded("let" + bindings + indented("\nin ") + print(body).text);
  };
  return expr.match<Text>(
      [](const Literal& literal) { return print(literal); }, [](const Reference& name) { return print(name); },
      [](const Apply& apply) {
        if (apply.infix) return printInfix(apply);
        // Arguments are wrapped below the level of an update, which binds tighter than
        // application: `f r { a = 1 }` passes the updated record, while an argument that is a call
        // becomes `f (g x)`.
        return applied(print(apply.function).at(kApplication), apply.arguments, kUpdate);
      },
      [](const Construct& construct) { return compound(construct.shape, construct.parts); },
      [](const Access& access) { return Text{printRecordOperand(access.record) + '.' + printLabel(access.label)}; },
      [](const Update& update) { return Text{printRecordOperand(update.record) + print(update.fields), kUpdate}; },
      [&](const Lambda& lambda) {
        // Lambda patterns stand side by side without commas, so each must be an atom.
        return openEnded('\\' + join(printAll(lambda.patterns, kAtom), " ") + " -> " + print(lambda.body).text);
      },
      [](const Section& section) { return Text{'(' + print(section.body).text + ')'}; },
      [&](const If& choice) {
        // Only the last branch may stay open-ended, as nothing follows it.
        return openEnded(fmt::format("if {} then {} else {}", print(choice.condition).at(kOperand),
                                     print(choice.whenTrue).at(kOperand), print(choice.whenFalse).text));
      },
      [](const Case& choice) { return print(choice); },
      [&](const Let& let) { return letIn(printBlock(let.definitions), let.body); },
      [&](const LetPattern& let) { return letIn(printBinding(let), let.body); },
      [&](const Do&) { return openEnded("do" + block({printStatements(expr)})); },
      [](const Typed& typed) {
        // The parentheses belong to the text itself, so an annotated expression fits anywhere as
        // an atom.
        return Text{'(' + print(typed.expr).at(kOperand) + " :: " + print(typed.type).text + ')'};
      });
}

// ---------------------------------------------------------------------------------------------------------------------
// Declarations

Texts print(const Definition& definition) {
  Texts lines;
  // The signature comes directly before the clauses, and every clause repeats the name.
  if (definition.hasSignature) lines.push_back(signature(definition.name, definition.scheme));
  for (const Clause& clause : definition.clauses)
    lines.push_back(applied(definition.name.str(), clause.patterns).text + printBranches(clause.branches, " = "));
  return lines;
}

std::string print(const DataType& data) {
  // The first constructor decides the keyword for the whole type.
  bool isNewtype = data.constructors.front().shape.kind == Shape::Newtype;
  auto printConstructor = [](const Constructor& one) { return applied(one.shape.name.str(), one.fields).text; };
  return fmt::format("{} {} = {}", isNewtype ? "newtype" : "data", print(data.type).text,
                     join(data.constructors, " | ", printConstructor));
}

std::string print(const Class& declared) {
  Texts members;
  // Members are printed with their bare type, without quantifiers or the constraint of the class.
  for (const Member& member : declared.members) members.push_back(signature(member.name, {member.type}));
  return "class " + (declared.superclass ? print(Constraint{*declared.superclass, declared.variable}) + " => " : "") +
         print(Constraint{declared.name, declared.variable}) + (members.empty() ? "" : " where" + block(members));
}

std::string print(const Instance& instance) {
  // Unlike the constraints of a signature, those of an instance share one pair of parentheses.
  std::string context = join(instance.head.context, ", ", [](const Constraint& one) { return print(one); });
  return fmt::format("{}instance {}{}{}", instance.isDerived ? "derive " : "",
                     context.empty() ? "" : '(' + context + ") => ",
                     print(Constraint{instance.className, instance.head.type}),
                     instance.members.empty() ? "" : " where" + printBlock(instance.members));
}

std::string print(const Fixity& fixity) {
  // Indexed by the associativity, so the order of the keywords must follow that of the
  // enumerators.
  constexpr const char* kKeywords[] = {"infixl", "infixr", "infix"};
  auto [symbol, associativity, precedence] = fixity.alias;
  return fmt::format("{} {} {} as {}", kKeywords[associativity], precedence, fixity.name.view(), symbol.view());
}

std::string printSource(const Module& module, List<Module> imports) {
  std::string text = fmt::format("module {} where\n", module.name.view());
  // Each module is imported twice: once openly, except for the names that may only be used
  // qualified, and once under its own name, so that qualified references such as `Prelude.add`
  // resolve.
  for (const Module& import : imports) {
    std::string hidden = join(import.qualifiedOnly, ", ", &Symbol::view);
    text += fmt::format("import {0}{1}\nimport {0} as {0}\n", import.name.view(),
                        hidden.empty() ? "" : " hiding (" + hidden + ')');
  }
  for (Declaration declaration : module.declarations) {
    text += declaration.match(
        [](const Definition& definition) { return join(print(definition), "\n"); },
        [](const Primitive& foreign) { return "foreign import " + signature(foreign.name, foreign.scheme); },
        [](const auto& other) { return print(other); });
    text += '\n';
  }
  return text;
}

}  // namespace

std::map<std::string, std::string> printProgram(Program program) {
  std::map<std::string, std::string> files;
  // The first module gets no file, though all later ones import it. A module sees exactly those
  // before it, so the third imports the first two.
  for (size_t i = 1; i < program.size(); ++i) {
    std::string name = program[i].name.str();
    files[name + ".zt"] = printSource(program[i], program.take(i));
    std::string core;
    for (Declaration declaration : program[i].declarations) {
      // The quoted name and the stored text join into a whole definition, such as `'f'/0 = fun ()
      // -> 42`.
      if (const auto* foreign = declaration.as<Primitive>())
        core += fmt::format("'{}'{}\n", foreign->name.view(), foreign->core);
    }
    // A module without foreign functions gets no Core file.
    if (!core.empty()) files[name + ".core"] = fmt::format("module '{}' [] attributes []\n{}end\n", name, core);
  }
  return files;
}

}  // namespace programs
