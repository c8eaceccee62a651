/*
 * Turns the text of one Core Erlang module into its syntax tree, by methods that follow the
 * grammar and a scanner that keeps the place in the text. The methods are passed to one another as
 * member pointers, so that shared shapes such as comma lists and annotations are written once. A
 * syntax error is not thrown: the scanner notes the first one and drops the rest of the text, and
 * the methods carry on with filler values until they have returned. The tree therefore counts only
 * if the scanner holds no failure at the end, which `parseModule` checks.
 */
#include "Language/CoreErlang/Parser.h"

#include <vector>

#include "Language/CoreErlang/Scanner.h"

namespace core_erlang {
namespace {

// Recursive descent without backtracking. The items of a braced initialiser are read in the order in which they stand.
class Parser {
 public:
  explicit Parser(Scanner& input) : input_(input) {}

  Ann<Module> moduleFile() {
    Ann<Module> module = annotated(&Parser::moduleDefinition);
    // After a failure the text counts as ended, so this is reached only when a whole module was
    // read and something follows it.
    if (!input_.atEnd()) input_.failExpecting("end of input");
    return module;
  }

 private:
  template <class T>
  using Production = T (Parser::*)();

  // The shapes that several productions share.

  template <class T>
  T read(Production<T> production) {
    // Productions nest as deeply as the text does, so the stack is checked before each call made
    // here. `parseModule` reports `NestingTooDeep` as an error of the text.
    checkStack();
    return (this->*production)();
  }

  template <class T>
  T after(std::string_view symbol, Production<T> production) {
    input_.expect(symbol);
    return read(production);
  }

  template <class T>
  T afterKeyword(std::string_view word, Production<T> production) {
    input_.expectKeyword(word);
    return read(production);
  }

  template <class T>
  List<T> commaList1(Production<T> item) {
    // Each comma demands another item, so `{1,}` fails at the brace.
    std::vector<T> items{read(item)};
    while (input_.accept(",")) items.push_back(read(item));
    return items;
  }

  template <class T>
  List<T> commaList(std::string_view open, Production<T> item, std::string_view close) {
    input_.expect(open);
    if (input_.accept(close)) return {};
    List<T> items = commaList1(item);
    input_.expect(close);
    return items;
  }

  template <class T>
  List<T> repeatUntil(std::string_view keyword, Production<T> item) {
    // Without the test for the end this would loop forever once a failure has emptied the text or
    // when the keyword is missing. `expectKeyword` then reports what is lacking.
    std::vector<T> items;
    while (!input_.atEnd() && !input_.atKeyword(keyword)) items.push_back(read(item));
    input_.expectKeyword(keyword);
    return items;
  }

  // Parentheses never group: they only open an annotation.
  template <class T>
  Ann<T> annotated(Production<T> item) {
    // No parenthesis leaves the annotations absent, while `(X -| [])` gives a list that is present
    // but empty. The two stay distinct, and the printer writes them differently.
    if (!input_.accept("(")) return {read(item)};
    T node = read(item);
    input_.expect("-|");
    List<Const> annotations = commaList("[", &Parser::constant, "]");
    input_.expect(")");
    return {node, annotations};
  }

  template <class Tree>
  Tree annotatedTree(Production<Tree> item) {
    Ann<Tree> tree = annotated(item);
    // A tree without annotations is returned bare, so the wrapper occurs only where the text has
    // one.
    return tree.annotations ? Tree(tree) : tree.node;
  }

  template <class Tree>
  Tree listForm(Production<Tree> element) {
    input_.expect("[");
    // `[]` is the literal nil, so a `ListOf` that is read here has at least one element. `[1,2|T]`
    // has the elements 1 and 2 and the tail `T`.
    if (input_.accept("]")) return Literal(LNil{});
    ListOf<Tree> list{commaList1(element)};
    if (input_.accept("|")) list.tail = read(element);
    input_.expect("]");
    return list;
  }

  // The items between `~{` and `}~`, or between `#{` and `}#`.
  template <class T>
  List<T> markedBraces(std::string_view mark, Production<T> item) {
    // The mark and the brace are separate tokens, so blanks may stand between them.
    input_.expect(mark);
    List<T> items = commaList("{", item, "}");
    input_.expect(mark);
    return items;
  }

  template <class Value>
  Bitstring<Value> segment(Production<Value> item) {
    input_.expect("#");
    Value value = after("<", item);
    return {value, after(">", &Parser::argumentList)};
  }

  Literal literal(std::string_view expected) {
    // This does not leave the method: the scanner still returns some literal, so that the
    // production can finish.
    if (!input_.atLiteral()) input_.failExpecting(expected);
    return input_.literal();
  }

  // Names and constants.

  Symbol name() { return input_.name(); }
  // In an expression, a parenthesis around the whole has already been consumed by `annotatedTree`,
  // so one that is met here can only open an annotated variable.
  bool atVariable() const { return input_.atName() || input_.peek() == '('; }

  Var variable() {
    Ann<Symbol> annotatedName = annotated(&Parser::name);
    return {annotatedName.node, annotatedName.annotations};
  }

  // A single variable may stand without angle brackets: `X` and `<X>` give the same list, and `<>`
  // gives an empty one.
  List<Var> variables() { return input_.peek() == '<' ? commaList("<", &Parser::variable, ">") : List{variable()}; }
  FunName functionName() { return {input_.atom(), input_.arity()}; }

  Const constant() {
    switch (input_.peek()) {
      case '{': return CTuple{commaList("{", &Parser::constant, "}")};
      case '[': return listForm(&Parser::constant);
      case '~': return CMap{markedBraces("~", &Parser::constantEntry)};
      default: return literal("a constant");
    }
  }

  std::pair<Const, Const> constantEntry() { return {constant(), after("=>", &Parser::constant)}; }

  // Patterns and clauses.

  Pat pattern() {
    if (atVariable()) {
      Var bound = variable();
      // The right side of `=` is a whole pattern again, so `X = Y = {}` nests to the right.
      return input_.accept("=") ? Pat(PAlias{bound, read(&Parser::pattern)}) : Pat(bound);
    }
    switch (input_.peek()) {
      case '{': return PTuple{commaList("{", &Parser::pattern, "}")};
      case '[': return listForm(&Parser::pattern);
      case '#': return PBinary{markedBraces("#", &Parser::patternSegment)};
      case '~': return PMap{markedBraces("~", &Parser::patternEntry)};
      default: return literal("a pattern");
    }
  }

  Bitstring<Pat> patternSegment() { return segment(&Parser::pattern); }

  std::pair<Key, Pat> patternEntry() {
    return {atVariable() ? Key(variable()) : Key(literal("a variable or a literal")), after(":=", &Parser::pattern)};
  }

  Pat annotatedPattern() { return annotatedTree(&Parser::pattern); }
  Pat patterns() { return input_.peek() == '<' ? Pats{commaList("<", &Parser::annotatedPattern, ">")} : pattern(); }

  Alt clause() {
    return {annotatedTree(&Parser::patterns), afterKeyword("when", &Parser::exprs), after("->", &Parser::exprs)};
  }

  Ann<Alt> annotatedClause() { return annotated(&Parser::clause); }

  // Expressions.

  Expr exprs() { return annotatedTree(&Parser::values); }

  Expr values() {
    return input_.peek() == '<' ? Exprs{commaList("<", &Parser::annotatedSingleExpression, ">")} : singleExpression();
  }

  Expr annotatedSingleExpression() { return annotatedTree(&Parser::singleExpression); }

  Expr singleExpression() {
    if (atVariable()) return variable();
    switch (input_.peek()) {
      case '\'': return atomOrFunctionName();
      case '{': return Tuple{commaList("{", &Parser::exprs, "}")};
      case '[': return listForm(&Parser::exprs);
      case '#': return Binary{markedBraces("#", &Parser::expressionSegment)};
      case '~': return EMap{markedBraces("~", &Parser::expressionEntry)};
      default: return keywordExpression();
    }
  }

  Expr keywordExpression() {
    if (input_.acceptKeyword("apply")) return App{exprs(), argumentList()};
    if (input_.acceptKeyword("call")) return ModCall{exprs(), after(":", &Parser::exprs), argumentList()};
    if (input_.acceptKeyword("primop")) return PrimOp{input_.atom(), argumentList()};
    if (input_.acceptKeyword("case")) return Case{exprs(), afterKeyword("of", &Parser::caseClauses)};
    // Trying `let` before `letrec` does no harm: `acceptKeyword` refuses a word that goes on with
    // another name character, so `letrec` is left for the next test.
    if (input_.acceptKeyword("let")) return Let{variables(), after("=", &Parser::exprs), after("in", &Parser::exprs)};
    if (input_.acceptKeyword("letrec")) return LetRec{repeatUntil("in", &Parser::funDef), exprs()};
    // A quote after `fun` begins a reference to a module's function, as in `'lists':'map'/2`,
    // whereas a lambda begins with its parameter list.
    if (input_.acceptKeyword("fun")) return input_.peek() == '\'' ? externalFunction() : lambda();
    if (input_.acceptKeyword("do")) return Seq{exprs(), exprs()};
    if (input_.acceptKeyword("catch")) return Catch{exprs()};
    if (input_.acceptKeyword("try"))
      return Try{exprs(), afterKeyword("of", &Parser::tryBranch), afterKeyword("catch", &Parser::tryBranch)};
    // There may be no clauses at all, but `after` with its limit and its body is required.
    if (input_.acceptKeyword("receive"))
      return Rec{repeatUntil("after", &Parser::annotatedClause), {exprs(), after("->", &Parser::exprs)}};
    return literal("an expression");
  }

  Expr atomOrFunctionName() {
    Atom atom = input_.atom();
    // `'f'/2` names a function and `'f'` alone is an atom. Both begin alike, so the slash decides.
    return input_.peek() == '/' ? Expr(FunName{atom, input_.arity()}) : Expr(Literal(LAtom{atom}));
  }

  List<Ann<Alt>> caseClauses() {
    // `repeatUntil` would accept an empty list, yet a `case` needs at least one clause.
    if (input_.atKeyword("end")) input_.failExpecting("a clause");
    return repeatUntil("end", &Parser::annotatedClause);
  }

  List<Expr> argumentList() { return commaList("(", &Parser::exprs, ")"); }
  Bitstring<Expr> expressionSegment() { return segment(&Parser::exprs); }
  std::pair<Expr, Expr> expressionEntry() { return {exprs(), after("=>", &Parser::exprs)}; }
  Expr externalFunction() { return ExtFun{input_.atom(), after(":", &Parser::functionName)}; }
  Expr lambda() { return Lam{commaList("(", &Parser::variable, ")"), after("->", &Parser::exprs)}; }
  TryBranch tryBranch() { return {variables(), after("->", &Parser::exprs)}; }

  // Definitions.

  Expr funLambda() { return afterKeyword("fun", &Parser::lambda); }
  Ann<Expr> annotatedFunLambda() { return annotated(&Parser::funLambda); }
  // Each side of the `=` may carry annotations of its own, as the name and the function are
  // annotated separately.
  FunDef funDef() { return {annotated(&Parser::functionName), after("=", &Parser::annotatedFunLambda)}; }
  std::pair<Atom, Const> attribute() { return {input_.atom(), after("=", &Parser::constant)}; }

  Module moduleDefinition() {
    input_.expectKeyword("module");
    Atom moduleName = input_.atom();
    List<FunName> exports = commaList("[", &Parser::functionName, "]");
    input_.expectKeyword("attributes");
    return {moduleName, exports, commaList("[", &Parser::attribute, "]"), repeatUntil("end", &Parser::funDef)};
  }

  // Refers to the scanner in `parseModule`, which outlives the parser.
  Scanner& input_;
};

}  // namespace

tl::expected<Ann<Module>, ParseError> parseModule(std::string_view text) {
  Scanner input(text);
  try {
    Ann<Module> module = Parser(input).moduleFile();
    if (!input.failure()) return module;
  } catch (const NestingTooDeep&) {
    // `fail` keeps an earlier failure if there is one, so either way a failure is set when it is
    // read below.
    input.fail("this is nested too deeply");
  }
  return tl::make_unexpected(*input.failure());
}

}  // namespace core_erlang
