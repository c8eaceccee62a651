#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "Language/Orvanta/CST/Actions.h"
#include "Language/Orvanta/CST/Lexer.h"

namespace orvanta::cst {

class Automaton;

/// Where a symbol of the grammar lies. The bounds are null if it is empty, or made of layout tokens alone.
struct Extent : TokenBounds {
  size_t end = 0;  ///< the index of the token after it

  /// Takes in the symbol that follows.
  void extend(const Extent& next) {
    if (firstToken == nullptr) firstToken = next.firstToken;
    if (next.lastToken != nullptr) lastToken = next.lastToken;
    end = next.end;
  }
};

/// Reads one text by the rules of Grammar.y.
///
/// An LALR(1) automaton cannot tell a pattern before `<-` from an expression, nor superclasses from a class name. For
/// those the grammar calls back, and the parser runs further automata from other entries: first as an attempt, and
/// from the same token again if that fails. An attempt holds no expression, so no token is read more than twice.
class Parser {
 public:
  template <class T>
  using Outcome = tl::expected<T, std::vector<ParserError>>;

  explicit Parser(std::string_view text);
  ~Parser();

  /// The module up to the end of its imports.
  Outcome<Module> header();
  /// The rest of it, after `header`.
  Outcome<List<Declaration>> body();

  // The rest is for the grammar.

  /// What a run of the automaton can yield.
  using Product =
      std::variant<Module, List<Declaration>, DoStatement, Binder, Expr, List<Constraint>, Located<ClassHead>>;

  /// Reads a token, and gives its terminal.
  int nextTerminal(Extent& extent);
  /// Ends a run with its product. The next run begins with the token at `end`.
  void accept(const Product& product, size_t end);
  /// Ends a run with an error.
  void fail(const ParserError& error) { failure_ = error; }
  void failAtToken(const Extent& token) { fail(unexpectedToken(lexer_.at(token.end - 1))); }

  /// For the action that reduces `reduced`.
  Checks checks(const Extent& reduced);
  /// The label that `token` spells. The automaton takes a label without looking ahead, so a label that it refuses
  /// gives way to a lexical error right after it, which a lookahead would have met first.
  Parsed<OVString> label(const Extent& token);

  // Each of these reads what follows `opener`, and extends that over what it has read.
  Parsed<List<DoStatement>> statements(Extent& opener);
  Parsed<List<PatternGuard>> guards(Extent& opener);
  Parsed<ClassHead> classHead(Extent& opener);

 private:
  template <class T>
  Outcome<T> finish(Parsed<T> parsed);
  template <class T>
  Parsed<T> run(int entry);
  template <class T>
  std::optional<T> attempt(int entry);
  Parsed<DoStatement> statement();
  Parsed<TokenRef> peek();

  Lexer lexer_;
  size_t position_ = 0;
  std::vector<ParserError> recorded_;

  std::optional<int> entry_;  // the terminal that picks the start of a run, until the run has read it
  Product product_;
  ParserError failure_{};

  // One for each depth of runs within runs. They are used again, because their stacks are costly to make.
  std::vector<std::unique_ptr<Automaton>> automata_;
  size_t depth_ = 0;
};

}  // namespace orvanta::cst
