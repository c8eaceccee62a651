/*
 * Places each token among layout tokens according to its column and a stack of open contexts. A
 * block has a margin, the column of its first token: a token left of it closes the block, and one
 * at it on a later line starts a new item. Contexts that are no blocks, such as brackets, stop
 * this closing, so the blocks around them stay open. A push copies the context below and adjusts
 * it, so a pop restores the derived fields. Tokens must come in order, with `unwindLayout` last.
 */
#include "Language/Orvanta/CST/Lexer/Layout.h"

namespace orvanta::cst {
namespace {

// No pass could follow a tree this deep, so there is no use in reading on.
constexpr size_t kDeepestNesting = 500'000;

}  // namespace

void Layout::insertLayout(TokenRef token, SourcePos next) {
  token_ = token;
  start_ = token->tokRange.srcStart;
  next_ = next;
  // clang-format off
  token->tokValue.match<void>(
      [&](const TokLowerName& name) { placeLowerName(name); },
      [&](TokLeftParen) { placeOpener(LytParen); },
      [&](TokRightParen) { placeCloser(LytParen); },
      [&](TokLeftSquare) { placeOpener(LytSquare); },
      [&](TokRightSquare) { placeCloser(LytSquare); },
      [&](TokLeftBrace) { placeOpener(LytBrace); push(LytProperty); },
      [&](TokRightBrace) { placeRightBrace(); },
      [&](TokComma) { placeComma(); },
      [&](TokDot) { placeDot(); },
      [&](TokTick) { if (!placeAsEndOf(LytTick)) placeOpener(LytTick); },
      [&](TokBackslash) { placeOpener(LytLambdaBinders); },
      [&](TokRightArrow) { placeArrow(); },
      [&](TokForall) { if (!placeAsLabel()) push(LytForall); },
      [&](TokEquals) { placeEquals(); },
      [&](TokPipe) { placePipe(); },
      [&](const TokOperator&) { placeOperator(); },
      [&](const TokString&) { placeAsLabel(); },
      [&](const TokRawString&) { placeAsLabel(); },
      [&](const auto&) { placePlain(); });
  // clang-format on
}

void Layout::unwindLayout(SourcePos end) {
  for (const Context& context : stack_) {
    if (context.isIndented()) emit(TokLayoutEnd{}, end);
  }
  emit(TokEof{}, end);
}

// The rules for keywords.

void Layout::placeLowerName(const TokLowerName& name) {
  switch (name.keyword()) {
    case Keyword::Data: return placeDeclarationKeyword(LytTopDecl);
    case Keyword::Class: return placeDeclarationKeyword(LytTopDeclHead);
    case Keyword::Where: return placeWhere();
    case Keyword::Let: return placeLet();
    case Keyword::In: return placeIn();
    case Keyword::Of: return placeOf();
    case Keyword::Else: return placeElse();
    case Keyword::Do:
      if (!placeAsLabel()) openBlock(LytDo);
      return;
    case Keyword::Ado:
      if (!placeAsLabel()) openBlock(LytAdo);
      return;
    case Keyword::Case:
      if (!placeAsLabel()) push(LytCase);
      return;
    case Keyword::If:
      if (!placeAsLabel()) push(LytIf);
      return;
    case Keyword::Then:
      if (placeAsEndOf(LytIf)) return push(LytThen);
      placeAsLabel();
      return;
    default:
      if (name.qualifier) return placePlain();
      placeAsLabel();
  }
}

void Layout::placeLet() {
  if (placeAsLabel()) return;
  // A `let` at the margin of a `do` or `ado` block is a statement; elsewhere it is an expression
  // that an `in` can close. With a margin of 3, column 3 gives `LytLetStmt` and column 7 gives
  // `LytLet`.
  bool inStatements = innermost().delim == LytDo || innermost().delim == LytAdo;
  openBlock(inStatements && innermost().margin == column() ? LytLetStmt : LytLet);
}

void Layout::placeIn() {
  auto isPassedOver = [](const Context& context) {
    return context.isIndented() && context.delim != LytLet && context.delim != LytAdo;
  };
  // The root is no block, so the search always ends. If it ends at a bracket or at the root, no
  // `let` or `ado` waits for this `in`.
  if (!std::find_if_not(stack_.rbegin(), stack_.rend(), isPassedOver)->isIndented()) {
    placeAsLabel();
    return;
  }
  // In `let x = case y of z -> 1 in`, this ends the `of` block, and the two lines after it end the
  // `let` block.
  closeBlocksWhile(isPassedOver);
  stack_.pop_back();
  emit(TokLayoutEnd{}, start_);
  emitToken();
}

void Layout::placeOf() {
  if (placeAsEndOf(LytCase)) {
    openBlock(LytOf);
    push(LytCaseBinders, next_);
  } else {
    closeAllBlocks();
    placeAsLabel();
  }
}

// An `else` at the margin of the module continues an instance chain, so it is no new item.
void Layout::placeElse() {
  if (placeAsEndOf(LytThen)) return;
  closeBlocksRightOfToken();
  if (atTopLevelMargin()) return emitToken();
  placeAsLabel();
}

void Layout::placeWhere() {
  if (popIf(LytProperty)) return emitToken();
  // Unlike in `placePlain`, a block whose margin equals the column closes too, and a `do` block
  // closes at any column.
  if (!popIf(LytTopDeclHead))
    closeBlocksWhile([&](const Context& block) { return block.delim == LytDo || column() <= block.margin; });
  emitToken();
  openBlock(LytWhere);
}

void Layout::placeDeclarationKeyword(LayoutDelim delim) {
  placePlain();
  if (atTopLevelMargin()) return push(delim);
  popIf(LytProperty);
}

// The rules for punctuation.

void Layout::placeOpener(LayoutDelim delim) {
  placePlain();
  push(delim);
}

void Layout::placeCloser(LayoutDelim delim) {
  closeAllBlocks();
  popIf(delim);
  emitToken();
}

void Layout::placeRightBrace() {
  closeAllBlocks();
  popIf(LytProperty);
  popIf(LytBrace);
  emitToken();
}

void Layout::placeComma() {
  closeAllBlocks();
  emitToken();
  if (innermost().delim == LytBrace) push(LytProperty);
}

void Layout::placeDot() {
  placePlain();
  // In `r.case` this makes `case` a label, so that it opens no `LytCase`.
  if (!popIf(LytForall)) push(LytProperty);
}

void Layout::placeArrow() {
  closeBlocksWhile(
      [&](const Context& block) { return block.delim == LytDo || (block.delim != LytOf && column() <= block.margin); });
  // At most one context ends here, so the arrow of a lambda inside a guard leaves the guard open.
  if (!popIf(LytCaseBinders) && !popIf(LytCaseGuard)) popIf(LytLambdaBinders);
  emitToken();
}

void Layout::placeEquals() {
  // Binding blocks opened inside a guard do not hide it, but a bracket or a `do` does.
  if (innermost().aroundBindings != LytDeclGuard) return placePlain();
  placeCloser(LytDeclGuard);
}

// A bar directly inside a block of bindings or of case branches begins a guard.
void Layout::placePipe() {
  auto closes = [&](const Context& context) { return context.isIndented() && column() <= context.margin; };
  const Context& enclosing = *std::find_if_not(stack_.rbegin(), stack_.rend(), closes);
  if (!enclosing.holdsBindings() && enclosing.delim != LytOf) return placePlain();
  // With `f x` at column 1 and the bar at column 3 of the next line, the block of margin 1 stays
  // open, and the guard lies on it until `=`.
  closeBlocksWhile(closes);
  push(innermost().delim == LytOf ? LytCaseGuard : LytDeclGuard);
  emitToken();
}

// No item begins with an operator, so one at the margin of a block closes it.
void Layout::placeOperator() {
  closeBlocksWhile([&](const Context& block) { return column() <= block.margin; });
  separateAtMargin();
  emitToken();
}

// What the rules are made of.

void Layout::placePlain() {
  // Closing comes first, so that the separator goes to the block that remains: with margins 3 and
  // 7, a token at column 3 on a later line gives one end and then one separator.
  closeBlocksRightOfToken();
  separateAtMargin();
  emitToken();
}

// Places a token that may be a label, and says whether it is one.
bool Layout::placeAsLabel() {
  placePlain();
  return popIf(LytProperty);
}

// Places the token only if it ends a `delim` that nothing but blocks is open in, and says whether it does.
bool Layout::placeAsEndOf(LayoutDelim delim) {
  if (innermost().aroundBlocks != delim) return false;
  placeCloser(delim);
  return true;
}

void Layout::separateAtMargin() {
  // This is a copy, because the pops below may remove the context while its `delim` is still
  // needed.
  Context context = innermost();
  if (column() != context.position.sourcePosColumn || start_.sourcePosLine == context.position.sourcePosLine) return;
  if (context.isIndented() || popIf(LytTopDecl) || popIf(LytTopDeclHead)) emit(TokLayoutSep{}, start_);
  if (context.delim == LytOf) push(LytCaseBinders);
}

void Layout::openBlock(LayoutDelim delim) {
  // A block that is not pushed gets no start token either, so starts and ends stay paired. The
  // root's margin is 0, so a block directly inside it can begin at column 1.
  if (next_.sourcePosColumn <= innermost().margin) return;
  push(delim, next_);
  emit(TokLayoutStart{}, next_);
}

template <class Predicate>
void Layout::closeBlocksWhile(Predicate closes) {
  for (; innermost().isIndented() && closes(innermost()); stack_.pop_back()) emit(TokLayoutEnd{}, start_);
}

void Layout::closeAllBlocks() {
  closeBlocksWhile([](const Context&) { return true; });
}

void Layout::closeBlocksRightOfToken() {
  closeBlocksWhile([&](const Context& block) { return column() < block.margin; });
}

void Layout::push(LayoutDelim delim, SourcePos position) {
  if (stack_.size() == kDeepestNesting) throw NestingTooDeep();
  // A bracket in a block of margin 5 keeps the margin 5, but becomes `aroundBlocks`.
  Context context = innermost();
  context.delim = delim;
  context.position = position;
  if (context.isIndented())
    context.margin = position.sourcePosColumn;
  else
    context.aroundBlocks = delim;
  if (!context.holdsBindings()) context.aroundBindings = delim;
  stack_.push_back(context);
}

bool Layout::popIf(LayoutDelim delim) {
  if (innermost().delim != delim) return false;
  stack_.pop_back();
  return true;
}

bool Layout::atTopLevelMargin() const {
  // Two contexts are the root and one block; an open declaration or bracket would make three.
  return stack_.size() == 2 && innermost().delim == LytWhere && column() == innermost().margin;
}

void Layout::emit(Token token, SourcePos position) {
  output_.push_back(Arena::current().copy(SourceToken{{position, position}, {}, token}));
}

}  // namespace orvanta::cst
