#pragma once

#include <vector>

#include "Language/Orvanta/CST/Token.h"

namespace orvanta::cst {

/// Turns indentation into tokens: one where a block opens, one between its items, and one where it closes.
class Layout {
 public:
  explicit Layout(std::vector<TokenRef>& output) : output_(output) {}

  /// Appends the token to the output, amid the layout tokens that it calls for. The token after it begins at `next`.
  void insertLayout(TokenRef token, SourcePos next);

  /// Closes the blocks that are still open, and ends the output.
  void unwindLayout(SourcePos end);

 private:
  /// The indented blocks, from `LytLet` on, and the other constructs whose extent decides how later tokens are read.
  enum class LayoutDelim : uint8_t {
    LytRoot,
    LytTopDecl,      ///< a `data` declaration, whose bars begin no guards
    LytTopDeclHead,  ///< a class, up to its `where`
    LytDeclGuard,
    LytCase,
    LytCaseBinders,
    LytCaseGuard,
    LytLambdaBinders,
    LytParen,
    LytBrace,
    LytSquare,
    LytIf,
    LytThen,
    LytProperty,  ///< the next name is a label, even if it spells a keyword
    LytForall,
    LytTick,
    LytLet,
    LytLetStmt,
    LytWhere,
    LytOf,
    LytDo,
    LytAdo,
  };
  using enum LayoutDelim;

  /// An open context. The last three fields answer at once what would otherwise take a search down the stack.
  struct Context {
    LayoutDelim delim = LytRoot;
    SourcePos position;                    ///< for a block, that of its first token
    int32_t margin = 0;                    ///< the column of the innermost block from here outwards
    LayoutDelim aroundBlocks = LytRoot;    ///< the innermost context from here outwards that is no block
    LayoutDelim aroundBindings = LytRoot;  ///< likewise, that is no block of `let` or `where` bindings

    bool isIndented() const { return delim >= LytLet; }
    bool holdsBindings() const { return delim == LytLet || delim == LytLetStmt || delim == LytWhere; }
  };

  void placeLowerName(const TokLowerName& name);
  void placeLet();
  void placeOf();
  void placeElse();
  void placeWhere();
  void placeIn();
  void placeDeclarationKeyword(LayoutDelim delim);
  void placeOpener(LayoutDelim delim);
  void placeCloser(LayoutDelim delim);
  void placeRightBrace();
  void placeComma();
  void placeDot();
  void placeArrow();
  void placeEquals();
  void placePipe();
  void placeOperator();

  void placePlain();
  bool placeAsLabel();
  bool placeAsEndOf(LayoutDelim delim);
  void separateAtMargin();
  void openBlock(LayoutDelim delim);
  template <class Predicate>
  void closeBlocksWhile(Predicate closes);
  void closeAllBlocks();
  void closeBlocksRightOfToken();

  void push(LayoutDelim delim) { push(delim, start_); }
  void push(LayoutDelim delim, SourcePos position);
  bool popIf(LayoutDelim delim);
  const Context& innermost() const { return stack_.back(); }
  int32_t column() const { return start_.sourcePosColumn; }
  bool atTopLevelMargin() const;

  void emitToken() { output_.push_back(token_); }
  void emit(Token token, SourcePos position);

  std::vector<TokenRef>& output_;
  std::vector<Context> stack_{1};  // the root is never popped
  // The token that is being placed, where it starts, and where the next one does.
  TokenRef token_ = nullptr;
  SourcePos start_;
  SourcePos next_;
};

}  // namespace orvanta::cst
