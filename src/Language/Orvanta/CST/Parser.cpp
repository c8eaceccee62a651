/*
 * Drives the grammar's automata over the lexer's tokens. `run` sets an entry terminal, which
 * `nextTerminal` hands out before any real token; the grammar's actions then end the run through
 * `accept` or `fail`, and `run` picks up `product_` or `failure_`. While a run is under way the
 * grammar may call `statements`, `guards` or `classHead`, which start deeper runs. All runs share
 * `position_`, so each piece must leave it at the next unread token. Errors that do not stop a run
 * gather in `recorded_` until `finish`.
 */
#include "Language/Orvanta/CST/Parser.h"

#include "Language/Orvanta/CST/Grammar.h"

namespace orvanta::cst {
namespace {

using Terminal = Automaton::token;

// Each depth keeps an automaton, whose stack takes far more memory than the call does.
constexpr size_t kDeepestRun = 20'000;

// Works by offset: `As` is 1, so it gives the terminal after `ADO`. The assertion compares only
// the two ends, so a change of order in between must be made in the grammar and in `Keyword`
// alike. `None` must not be passed.
int keywordTerminal(Keyword keyword) {
  static_assert(Terminal::WHERE - Terminal::ADO == static_cast<int>(Keyword::Where));
  return Terminal::ADO + static_cast<int>(keyword);
}

// A qualified `where` is a plain `QUAL_LOWER`, but a qualified `do` still gives the terminal of
// `do`; its qualifier is then found in the token alone.
int lowerNameTerminal(const TokLowerName& name) {
  if (name.keyword() != Keyword::None) return keywordTerminal(name.keyword());
  return name.qualifier ? Terminal::QUAL_LOWER : Terminal::LOWER;
}

// The qualifier is tested first, so that a qualified `-` is not taken for `MINUS`.
int operatorTerminal(const TokOperator& op) {
  if (op.qualifier) return Terminal::QUAL_OPERATOR;
  if (op.name == ":"_sym) return Terminal::COLON;
  if (op.name == "-"_sym) return Terminal::MINUS;
  if (op.name == "@"_sym) return Terminal::AT;
  if (op.name == "#"_sym) return Terminal::HASH;
  return Terminal::OPERATOR;
}

int symbolTerminal(const TokSymbolName& symbol) {
  if (symbol.qualifier) return Terminal::QUAL_SYMBOL;
  return symbol.name == ".."_sym ? Terminal::SYMBOL_DOTS : Terminal::SYMBOL;
}

// The two spellings of an arrow share a terminal, while those of `forall` have one each. Raw and
// ordinary strings are one terminal, so an action must look at the token to tell them apart.
int terminalOf(Token token) {
  using enum Terminal::token_kind_type;
  // clang-format off
  return token.match<int>(
      [](TokLeftParen) { return LEFT_PAREN; },
      [](TokRightParen) { return RIGHT_PAREN; },
      [](TokLeftBrace) { return LEFT_BRACE; },
      [](TokRightBrace) { return RIGHT_BRACE; },
      [](TokLeftSquare) { return LEFT_SQUARE; },
      [](TokRightSquare) { return RIGHT_SQUARE; },
      [](TokLeftArrow) { return LEFT_ARROW; },
      [](TokRightArrow) { return RIGHT_ARROW; },
      [](TokRightFatArrow) { return FAT_ARROW; },
      [](TokDoubleColon) { return DOUBLE_COLON; },
      [](TokForall forall) { return forall.style == SourceStyle::ASCII ? FORALL : FORALL_SIGN; },
      [](TokEquals) { return EQUALS; },
      [](TokPipe) { return PIPE; },
      [](TokTick) { return TICK; },
      [](TokDot) { return DOT; },
      [](TokComma) { return COMMA; },
      [](TokUnderscore) { return UNDERSCORE; },
      [](TokBackslash) { return BACKSLASH; },
      [](const TokLowerName& name) { return lowerNameTerminal(name); },
      [](const TokUpperName& name) { return name.qualifier ? QUAL_UPPER : UPPER; },
      [](const TokOperator& op) { return operatorTerminal(op); },
      [](const TokSymbolName& symbol) { return symbolTerminal(symbol); },
      [](TokSymbolArr) { return SYMBOL_ARROW; },
      [](TokHole) { return HOLE; },
      [](const TokChar&) { return CHAR; },
      [](const TokString&) { return STRING; },
      [](TokRawString) { return STRING; },
      [](const TokInt&) { return INTEGER; },
      [](const TokNumber&) { return NUMBER; },
      [](TokLayoutStart) { return LAYOUT_START; },
      [](TokLayoutSep) { return LAYOUT_SEP; },
      [](TokLayoutEnd) { return LAYOUT_END; },
      [](TokEof) { return END_OF_INPUT; });
  // clang-format on
}

}  // namespace

Parser::Parser(std::string_view text) : lexer_(text) {}
Parser::~Parser() = default;

Parser::Outcome<Module> Parser::header() { return finish(run<Module>(Terminal::ENTER_HEADER)); }
Parser::Outcome<List<Declaration>> Parser::body() { return finish(run<List<Declaration>>(Terminal::ENTER_BODY)); }

// Errors come in source order. Of those with one range, the latest comes first.
template <class T>
Parser::Outcome<T> Parser::finish(Parsed<T> parsed) {
  // The error that ended the run joins those recorded on the way. A run that succeeded still fails
  // here if anything was recorded.
  if (!parsed) recorded_.push_back(parsed.error());
  if (recorded_.empty()) return *parsed;
  // The stable sort keeps the reversed order among equal ranges: A then B on one range come out as
  // B, A.
  std::ranges::reverse(recorded_);
  std::ranges::stable_sort(recorded_, {}, &ParserError::errRange);
  return tl::unexpected(std::move(recorded_));
}

template <class T>
Parsed<T> Parser::run(int entry) {
  checkStack();
  if (depth_ == kDeepestRun) throw NestingTooDeep();
  // The depth grows by one at a time, so at most one automaton is missing.
  if (depth_ == automata_.size()) automata_.push_back(std::make_unique<Automaton>(*this));
  // This refers to the automaton itself, not to its slot, so it stays valid when a deeper run
  // makes the vector grow.
  Automaton& automaton = *automata_[depth_];
  ScopedValue<size_t> deeper(depth_, depth_ + 1);
  entry_ = entry;
  if (automaton.parse() != 0) return tl::unexpected(failure_);
  // The entry must be one whose product is a `T`; otherwise `std::get` throws.
  return std::get<T>(product_);
}

template <class T>
std::optional<T> Parser::attempt(int entry) {
  // A failed attempt must leave no trace: the position goes back, and errors recorded since are
  // cut off the end. Without that, faults of a wrong guess would be reported.
  size_t position = position_;
  size_t recorded = recorded_.size();
  if (Parsed<T> parsed = run<T>(entry)) return *parsed;
  position_ = position;
  recorded_.resize(recorded);
  return std::nullopt;
}

// Does not advance. The lexer gives null where a lexical error stands, and the error is fetched
// separately.
Parsed<TokenRef> Parser::peek() {
  TokenRef token = lexer_.at(position_);
  if (token == nullptr) return tl::unexpected(lexer_.error());
  return token;
}

int Parser::nextTerminal(Extent& extent) {
  if (entry_) {
    // The entry terminal is no token: it has no bounds, and it ends where the first real token
    // begins.
    extent = {{}, position_};
    return *std::exchange(entry_, std::nullopt);
  }
  TokenRef token = lexer_.at(position_);
  if (token == nullptr) {
    fail(lexer_.error());
    // Bison takes `YYerror` as an error already reported, so it does not replace the lexical error
    // with a syntax error of its own.
    return Terminal::YYerror;
  }
  // The increment makes `end` the index after this token: the token at 4 ends at 5.
  extent = {token->tokValue.isLayout() ? TokenBounds() : singleTokenBounds(token), ++position_};
  return terminalOf(token->tokValue);
}

void Parser::accept(const Product& product, size_t end) {
  product_ = product;
  // The automaton may have read a token beyond the product, so the position is set back to the
  // product's end.
  position_ = end;
}

// A lexical error hides the faults of whatever ends just before it, whether or not the automaton has looked ahead.
Checks Parser::checks(const Extent& reduced) {
  return Checks(lexer_.at(reduced.end) != nullptr ? &recorded_ : nullptr);
}

Parsed<OVString> Parser::label(const Extent& token) {
  Parsed<OVString> label = toLabel(token.firstToken);
  if (!label && lexer_.at(token.end) == nullptr) return tl::unexpected(lexer_.error());
  return label;
}

// For `x <- f` the attempt takes `x <-`, and the expression is `f`. For `f x` the attempt fails,
// the position returns to `f`, and the whole is read again as an expression.
Parsed<DoStatement> Parser::statement() {
  TokenRef first = TRY(peek());
  if (terminalOf(first->tokValue) == Terminal::LET) return run<DoStatement>(Terminal::ENTER_LET_STATEMENT);
  std::optional<Binder> binder = attempt<Binder>(Terminal::ENTER_BINDER_AND_ARROW);
  Expr expr = TRY(run<Expr>(Terminal::ENTER_STATEMENT_EXPR));
  if (!binder) return DoStatement{expr.bounds, DoDiscard{expr}};
  return DoStatement{{binder->bounds.firstToken, expr.bounds.lastToken}, DoBind{*binder, expr}};
}

Parsed<List<DoStatement>> Parser::statements(Extent& opener) {
  position_ = opener.end;
  List<DoStatement> statements;
  TokenRef after = nullptr;
  do {
    statements = append(statements, TRY(statement()));
    after = TRY(peek());
    // The token after a statement is consumed whether it separates or ends, so `position_` is past
    // the block when the loop stops. The loop reads at least one statement, so `back()` below is
    // valid.
    ++position_;
  } while (after->tokValue.is<TokLayoutSep>());
  if (!after->tokValue.is<TokLayoutEnd>()) return tl::unexpected(unexpectedToken(after));
  opener.extend({statements.back().bounds, position_});
  return statements;
}

// In `Just y <- m, y > 0` the first guard has a binder and the second has none. Unlike the end of
// a statement block, the token that ends the guards is left unread for the automaton.
Parsed<List<PatternGuard>> Parser::guards(Extent& opener) {
  position_ = opener.end;
  List<PatternGuard> guards;
  while (true) {
    std::optional<Binder> binder = attempt<Binder>(Terminal::ENTER_BINDER_AND_ARROW);
    Expr expr = TRY(run<Expr>(Terminal::ENTER_GUARD_EXPR));
    guards = append(guards, {binder, expr});
    TokenRef after = TRY(peek());
    if (!after->tokValue.is<TokComma>()) break;
    ++position_;
  }
  opener.extend({guards.back().expr.bounds, position_});
  return guards;
}

Parsed<ClassHead> Parser::classHead(Extent& opener) {
  position_ = opener.end;
  // If this fails, the class name is read from the same token and the list of superclasses is
  // empty.
  auto superclasses = attempt<List<Constraint>>(Terminal::ENTER_SUPERCLASSES);
  Located<ClassHead> head = TRY(run<Located<ClassHead>>(Terminal::ENTER_CLASS_NAME));
  head.value.superclasses = superclasses.value_or(List<Constraint>());
  opener.extend({head.bounds, position_});
  return head.value;
}

}  // namespace orvanta::cst
