#pragma once

#include "Language/CoreErlang/Parser.h"

namespace core_erlang {

/// The tokens of Core Erlang text, read as the grammar asks for them. Each token skips the blanks and comments after
/// it.
///
/// The first failure is kept and moves the scanner to the end of the text, where every repetition stops. So the grammar
/// need not test for failure: what it builds from then on is thrown away.
class Scanner {
 public:
  explicit Scanner(std::string_view text);

  /// The next byte, or zero at the end.
  char peek() const { return rest_.empty() ? '\0' : rest_.front(); }
  bool atEnd() const { return rest_.empty(); }
  bool atName() const;
  bool atLiteral() const;
  bool atKeyword(std::string_view word);

  /// Punctuation, whatever follows it.
  bool accept(std::string_view symbol);
  void expect(std::string_view symbol);
  /// A whole word.
  bool acceptKeyword(std::string_view word);
  void expectKeyword(std::string_view word);

  Symbol name();
  Atom atom();
  /// The `/2` of a function name.
  size_t arity();
  Literal literal();

  /// Fails here, for want of `expected`. If a keyword was looked for here and a name ran on from its text, that is
  /// as far as the reading got, and the failure stands after the text, for want of the keyword's end.
  void failExpecting(std::string_view expected);
  void fail(std::string message);
  const std::optional<ParseError>& failure() const { return failure_; }

 private:
  /// Fails here, at the character found, for want of `expected` if that is not empty.
  void failUnexpected(std::string_view expected);
  void skipBlanks();
  std::string_view take(size_t size);
  size_t endOfDigits(size_t start) const;
  Symbol quoted(char quote);
  Literal character();
  Literal number();

  std::string_view text_;
  std::string_view rest_;
  std::optional<ParseError> failure_;
  // The text of the longest keyword that was looked for last where it stands, and that a name runs on from.
  std::string_view runOnKeyword_;
};

}  // namespace core_erlang
