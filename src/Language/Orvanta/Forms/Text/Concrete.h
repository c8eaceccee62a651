#pragma once

#include "Language/Orvanta/CST/Declarations.h"
#include "Language/Orvanta/Forms/Text/Tokens.h"

namespace orvanta::cst {

/// The debug text of the concrete syntax of one source text, for `show`. It has every token, of which a tree keeps only
/// the first and the last.
class ConcreteText {
 public:
  explicit ConcreteText(std::string_view text) : tokens_(writtenTokens(text)) {}

  TextForm of(TokenRef token) const;
  TextForm of(const Kind& kind) const;
  TextForm of(const Type& type) const;
  TextForm of(const Constraint& constraint) const;
  TextForm of(const TypeVarBinding& binding) const;
  TextForm of(const DataCtor& constructor) const;
  TextForm of(const ClassFundep& dependency) const;
  /// The head of the declaration that begins with `keyword`.
  TextForm of(TokenRef keyword, const DataHead& head) const;
  /// The constructors that are listed after a type, if there is such a list.
  std::optional<TextForm> dataMembersOf(const ListedName& type) const;

 private:
  /// The tokens from `token` on, and as many before it as are asked for.
  List<WrittenToken> from(TokenRef token, size_t before = 0) const;

  List<WrittenToken> tokens_;
};

}  // namespace orvanta::cst
