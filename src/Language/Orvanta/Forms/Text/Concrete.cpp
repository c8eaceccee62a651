/*
 * Rebuilds the debug text of syntax trees by walking a tree and the tokens of its source side by
 * side, since a tree does not hold all its tokens. ConcreteText keeps the tokens of the whole
 * text; its methods find where a node begins and start a fresh Reader there. The Reader takes a
 * token off the front wherever the printed form has one. Each reading must therefore use up
 * exactly the tokens of its node, in the order of the text: one too many or too few shifts
 * everything after it.
 */
#include "Language/Orvanta/Forms/Text/Concrete.h"

namespace orvanta::cst {
namespace {

using Part = FunctionRef<TextForm()>;

// The annotation of every node.
TextForm unit() { return tupleForm({}); }

TextForm identForm(Symbol name) { return recordForm("Ident", {{"getIdent", name}}); }
// The ident must have a name, as value() is taken without a check.
TextForm identForm(Ident name) { return identForm(name.name().value()); }

// Goes through a tree and its tokens side by side. Braces evaluate from left to right, and so in the order of the text.
class Reader {
 public:
  explicit Reader(List<WrittenToken> tokens) : rest_(tokens) {}

  // The exchange moves rest_ on by one and hands back the old list, whose front is the token
  // wanted. At least one token must be left.
  TextForm token() { return std::exchange(rest_, rest_.drop(1)).front(); }

  // The value is built before nameTok is taken, so it must not read tokens itself.
  TextForm name(const TextForm& value) { return recordForm("Name", {{"nameTok", token()}, {"nameValue", value}}); }

  // The content comes as a function so that it runs between the two brackets. A finished form
  // would have taken its tokens before the opening one.
  TextForm wrapped(Part value) {
    return recordForm("Wrapped", {{"wrpOpen", token()}, {"wrpValue", value()}, {"wrpClose", token()}});
  }

  /// Nothing, or the items with a token between each two.
  template <class Item, class Read>
  std::optional<TextForm> separated(List<Item> items, Read readItem) {
    // An empty list takes no token at all.
    if (items.empty()) return std::nullopt;
    TextForm head = readItem(items.front());
    // Each further item is preceded by its separator: "a, b, c" gives the head a and the tail
    // (",", b), (",", c). The head is read in a statement of its own because its tokens come
    // first.
    List<TextForm> tail = items.drop(1).map([&](const Item& item) { return tupleForm({token(), readItem(item)}); });
    return recordForm("Separated", {{"sepHead", head}, {"sepTail", tail}});
  }

  template <class Item>
  List<TextForm> each(List<Item> items) {
    return items.map([&](const Item& item) { return read(item); });
  }

  TextForm read(const Located<Ident>& variable) { return name(identForm(variable.value)); }

  template <class Form>
  TextForm read(const Located<Form>& located) {
    return located.value.match([&](const auto& form) { return read(form); });
  }

  TextForm read(const TypeVarBinding& binding) {
    if (!binding.kind) return positionalForm("TypeVarName", {read(binding.name)});
    // "(a :: K)" is read as bracket, name, separator, kind, bracket. The name is an argument of
    // labeled, so its token is gone before labeled takes the separator.
    return positionalForm("TypeVarKinded", {wrapped([&] { return labeled(read(binding.name), *binding.kind); })});
  }

  TextForm read(const Constraint& constraint) {
    // Parentheses make this call itself, so the depth follows the source text.
    checkStack();
    // The tree does not record parentheses around a constraint, so the next token decides. "((C
    // a))" gives two ConstraintParens around one Constraint; the recursion ends because wrapped
    // takes an opening token each time.
    if (rest_.front().token->tokValue.is<TokLeftParen>())
      return node("ConstraintParens", {wrapped([&] { return read(constraint); })});
    return node("Constraint", {read(constraint.className), each(constraint.arguments)});
  }

 private:
  // Puts the unit annotation before the fields, so callers list only what follows it.
  static TextForm node(std::string_view constructor, std::initializer_list<TextForm> fields) {
    return {TextForm::Shape::Positional, constructor, concat(List<TextForm>{unit()}, List<TextForm>(fields))};
  }

  // The label must have been read already; the separator and the value are taken here.
  template <class Value>
  TextForm labeled(const TextForm& label, const Value& value) {
    return recordForm("Labeled", {{"lblLabel", label}, {"lblSep", token()}, {"lblValue", read(value)}});
  }

  template <class Value>
  TextForm enclosed(const Value& value) {
    return wrapped([&] { return read(value); });
  }

  template <class T>
  TextForm read(const Qualified<T>& name) {
    // A qualified name is one token, module included, so token() is called once.
    return recordForm("QualifiedName", {{"qualTok", token()}, {"qualModule", name.module}, {"qualName", name.name}});
  }

  TextForm read(const Row& row) {
    // Entries are read before the tail, as in "a :: S, b :: T | r". Within an entry, the label
    // token is taken while the arguments of labeled are built, ahead of the separator.
    std::optional<TextForm> entries = separated(row.rowLabels, [&](const RowEntry& entry) {
      return labeled(recordForm("Label", {{"lblTok", token()}, {"lblName", entry.label}}), entry.type);
    });
    std::optional<TextForm> tail;
    if (row.rowTail) tail = tupleForm({token(), read(*row.rowTail)});
    return recordForm("Row", {{"rowLabels", entries}, {"rowTail", tail}});
  }

  TextForm read(const KindName& kind) { return node("KindName", {read(kind.name)}); }
  TextForm read(const KindArr& kind) { return node("KindArr", {read(kind.argument), token(), read(kind.result)}); }
  TextForm read(const KindRow& kind) { return node("KindRow", {token(), read(kind.element)}); }
  TextForm read(const KindParens& parens) { return node("KindParens", {enclosed(parens.kind)}); }

  TextForm read(const TypeVar& type) { return node("TypeVar", {name(identForm(type.name))}); }
  TextForm read(const TypeConstructor& type) { return node("TypeConstructor", {read(type.name)}); }
  TextForm read(TypeWildcard) { return node("TypeWildcard", {token()}); }
  TextForm read(const TypeHole& type) { return node("TypeHole", {name(identForm(type.name))}); }
  TextForm read(const TypeString& type) { return node("TypeString", {token(), type.value}); }
  TextForm read(const TypeRow& type) { return node("TypeRow", {enclosed(type.row)}); }
  TextForm read(const TypeRecord& type) { return node("TypeRecord", {enclosed(type.row)}); }
  TextForm read(const TypeKinded& type) { return node("TypeKinded", {read(type.type), token(), read(type.kind)}); }
  TextForm read(const TypeApp& type) { return node("TypeApp", {read(type.function), read(type.argument)}); }
  TextForm read(const TypeOp& type) { return node("TypeOp", {read(type.left), read(type.op.value), read(type.right)}); }
  TextForm read(const TypeOpName& type) { return node("TypeOpName", {read(type.name)}); }
  TextForm read(const TypeArr& type) { return node("TypeArr", {read(type.argument), token(), read(type.result)}); }
  TextForm read(TypeArrName) { return node("TypeArrName", {token()}); }
  TextForm read(const TypeParens& parens) { return node("TypeParens", {enclosed(parens.type)}); }

  TextForm read(const TypeForall& type) {
    // The two tokens are the ones before the variables and between them and the body: "forall",
    // then the dot in "forall a b. t".
    return node("TypeForall", {token(), nonEmptyForm(each(type.variables)), token(), read(type.body)});
  }

  TextForm read(const TypeConstrained& type) {
    return node("TypeConstrained", {read(type.constraint), token(), read(type.body)});
  }

  // A pair shows none of its tokens, and a reading that starts at its bounds has already passed the first.
  TextForm read(const TypeTuple& pair) {
    // Ranges are compared, not kinds of token, because the first part may itself begin with a
    // parenthesis: in "((a), b)" the outer one differs from the first token of "(a)" and is
    // skipped.
    if (rest_.front().token->tokRange != pair.first.bounds.firstToken->tokRange) token();
    TextForm first = read(pair.first);
    // The separator and, after the second part, the closing token are taken and dropped, so that
    // whatever is read next starts past the pair.
    token();
    TextForm second = read(pair.second);
    token();
    return node("TypeTuple", {first, second});
  }

  // The tokens not yet read, in the order of the text; the front is the next one.
  List<WrittenToken> rest_;
};

}  // namespace

List<WrittenToken> ConcreteText::from(TokenRef token, size_t before) const {
  auto start = [](const WrittenToken& written) { return written.token->tokRange.srcStart; };
  // The search relies on tokens_ being ordered by start. The token must be a written one, since
  // layout tokens are not in the list.
  const WrittenToken* found = std::ranges::lower_bound(tokens_, token->tokRange.srcStart, {}, start);
  // At least `before` tokens must precede the one found, or the unsigned subtraction wraps. With
  // the token at index 5 and before 1, the list starts at index 4.
  return tokens_.drop(static_cast<size_t>(found - tokens_.begin()) - before);
}

TextForm ConcreteText::of(TokenRef token) const {
  // Layout tokens have no place in the list, so one is shown with nothing around it instead of
  // being looked up.
  return token->tokValue.isLayout() ? WrittenToken{token, {}, {}} : from(token).front();
}

TextForm ConcreteText::of(const Kind& kind) const { return Reader(from(kind.bounds.firstToken)).read(kind); }
TextForm ConcreteText::of(const Type& type) const { return Reader(from(type.bounds.firstToken)).read(type); }

TextForm ConcreteText::of(const Constraint& constraint) const {
  return Reader(from(constraint.bounds.firstToken)).read(constraint);
}

TextForm ConcreteText::of(const TypeVarBinding& binding) const {
  // With a kind, the form begins at the parenthesis, one token before the name.
  return Reader(from(binding.name.bounds.firstToken, binding.kind ? 1 : 0)).read(binding);
}

TextForm ConcreteText::of(const DataCtor& constructor) const {
  // The bounds begin one token before the name, and that token is not part of the form.
  Reader reader(from(constructor.bounds.firstToken).drop(1));
  return recordForm(
      "DataCtor",
      {{"ann", unit()}, {"name", reader.name(constructor.name)}, {"fields", reader.each(constructor.fields)}});
}

TextForm ConcreteText::of(const ClassFundep& dependency) const {
  // The start is found by stepping back from the first determined variable over the arrow and one
  // token for each determiner. In "a b -> c", c is at index 3 and 2 + 1 steps lead to a. Without
  // determiners the one step leads to the arrow. The determined list must not be empty.
  Reader reader(from(dependency.determined.front().bounds.firstToken, dependency.determiners.size() + 1));
  auto side = [&](List<Located<Ident>> variables) { return nonEmptyForm(reader.each(variables)); };
  if (dependency.determiners.empty())
    return positionalForm("FundepDetermined", {reader.token(), side(dependency.determined)});
  return positionalForm("FundepDetermines",
                        {side(dependency.determiners), reader.token(), side(dependency.determined)});
}

TextForm ConcreteText::of(TokenRef keyword, const DataHead& head) const {
  Reader reader(from(keyword));
  return recordForm(
      "DataHead",
      {{"keywordTok", reader.token()}, {"name", reader.name(head.name)}, {"typeVars", reader.each(head.typeVars)}});
}

std::optional<TextForm> ConcreteText::dataMembersOf(const ListedName& type) const {
  // A type whose bounds are a single token has nothing listed after its name.
  if (!type.name.is<TyName>() || type.bounds.firstToken == type.bounds.lastToken) return std::nullopt;
  // Skips the name of the type, so the reader starts at what follows it.
  Reader reader(from(type.bounds.firstToken).drop(1));
  // Without a list of constructors, what follows is taken as one token.
  if (!type.constructors) return positionalForm("DataAll", {unit(), reader.token()});
  TextForm names = reader.wrapped([&] {
    // For "T()" separated gives nothing, and the optional is shown as such between the brackets.
    return support::textForm(reader.separated(*type.constructors, [&](ProperName name) { return reader.name(name); }));
  });
  return positionalForm("DataEnumerated", {unit(), names});
}

}  // namespace orvanta::cst
