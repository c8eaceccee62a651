#include "Language/CoreErlang/Pretty.h"

#include <fmt/core.h>

#include "Support/Doc.h"
#include "Support/Quote.h"
#include "Support/Unicode.h"

namespace core_erlang {
namespace {

constexpr Doc::Page kPage{.lineLength = 100, .ribbonLength = 67, .maxIndentation = 200};

// `erlc` decodes the UTF-8 of an atom, and refuses octal escapes above 127.
bool needsEscapeInAtom(unsigned char byte) { return byte < ' ' || byte == 127 || byte == '\'' || byte == '\\'; }

Doc atomText(std::string_view name) {
  if (std::ranges::none_of(name, needsEscapeInAtom)) return Doc::text(name);
  std::string text;
  for (char c : name) {
    if (!needsEscapeInAtom(c))
      text += c;
    else if (c == '\'' || c == '\\')
      text += {'\\', c};
    else
      text += fmt::format("\\{:03o}", static_cast<int>(c));
  }
  return Doc::copyOf(text);
}

// In a string, on the other hand, `erlc` takes each byte for a character. These are the ones it reads back as we quote
// them.
bool isSafeInString(unsigned char byte) { return (byte >= ' ' && byte <= '~') || (byte >= '\b' && byte <= '\r'); }

Doc decimal(size_t number) { return Doc::copyOf(std::to_string(number)); }

class Printer {
 public:
  explicit Printer(const PPMode& mode) : mode_(mode) {}

  Doc print(const Module& module) const {
    Doc header = hanging(hsep({"module", print(module.name), commaList("[", module.exports, "]")}),
                         hsep({"attributes", commaList("[", module.attributes, "]")}));
    return stack({header, stackOf(module.definitions), "end"});
  }

 private:
  // Layouts.

  bool hasLayout() const { return mode_.layout == PPLayout::PPDefault; }

  Doc stack(Doc::Parts parts) const { return hasLayout() ? Doc::vcat(parts) : Doc::hsep(parts); }
  Doc stack(std::initializer_list<Doc> parts) const { return stack(Doc::Parts(parts)); }

  template <class Item>
  Doc stackOf(List<Item> items) const {
    return stack(items.map([&](const Item& item) { return print(item); }));
  }

  Doc hanging(Doc first, Doc second) const {
    return hasLayout() ? fsep({first, nest(mode_.headIndent, second)}) : hsep({first, second});
  }

  template <class Item>
  List<Doc> punctuate(List<Item> items) const {
    return items.map([&](const Item& item) { return &item == &items.back() ? print(item) : hcat({print(item), ","}); });
  }

  template <class Item>
  Doc commaList(Doc open, List<Item> items, Doc close) const {
    List<Doc> parts = punctuate(items);
    return hcat({open, hasLayout() ? Doc::fsep(parts) : Doc::hsep(parts), close});
  }

  Doc annotate(Doc node, const std::optional<List<Const>>& annotations) const {
    return annotations ? hcat({"(", stack({node, commaList("-| [", *annotations, "]")}), ")"}) : node;
  }

  // Leaves.

  static Doc print(Atom atom) { return hcat({"'", atomText(atom.name.view()), "'"}); }
  static Doc print(const FunName& name) { return hcat({print(name.atom), "/", decimal(name.arity)}); }
  Doc print(const Var& variable) const { return annotate(Doc::text(variable.name.view()), variable.annotations); }

  static Doc print(char32_t codePoint) { return decimal(codePoint); }
  static Doc print(const LInt& integer) { return Doc::copyOf(integer.value.toString()); }
  static Doc print(LFloat number) { return Doc::copyOf(showDouble(number.value)); }
  static Doc print(LAtom atom) { return print(atom.value); }
  static Doc print(LNil) { return "[]"; }

  static Doc print(LChar character) {
    if (character.value <= ' ' || character.value > '~' || character.value == '\\') return print(character.value);
    return Doc::copyOf(std::string{'$', static_cast<char>(character.value)});
  }

  Doc print(LString string) const {
    std::string_view text = string.value.view();
    if (std::ranges::all_of(text, isSafeInString)) return Doc::copyOf(quoteText(text));
    return commaList("[", List<char32_t>::copyOf(decodeUtf8(text)), "]");
  }

  // The shapes that constants, patterns and expressions share.

  template <IsSum Tree>
  Doc print(const Tree& tree) const {
    return tree.match([&](const auto& alternative) { return this->print(alternative); });
  }

  template <class T>
  Doc print(const Ann<T>& annotated) const {
    return annotate(print(annotated.node), annotated.annotations);
  }

  template <class Element>
  Doc print(const SequenceOf<Element>& sequence) const {
    return commaList("<", sequence.elements, ">");
  }

  template <class Element>
  Doc print(const TupleOf<Element>& tuple) const {
    return commaList("{", tuple.elements, "}");
  }

  template <class Element>
  Doc print(const ListOf<Element>& list) const {
    if (!list.tail) return commaList("[", list.elements, "]");
    return hcat({"[", Doc::hcat(punctuate(list.elements)), "|", print(*list.tail), "]"});
  }

  template <class MapKey, class Value>
  Doc print(const MapOf<MapKey, Value>& map) const {
    return commaList("~{", map.entries, "}~");
  }

  template <class Value>
  Doc print(const std::pair<Value, Value>& entry) const {
    return hcat({print(entry.first), "=>", print(entry.second)});
  }

  template <class Value>
  Doc print(const BinaryOf<Value>& binary) const {
    return commaList("#{", binary.segments, "}#");
  }

  template <class Value>
  Doc print(const Bitstring<Value>& segment) const {
    return hcat({"#<", print(segment.value), ">", arguments(segment.parameters)});
  }

  // Patterns, clauses and definitions.

  Doc print(const std::pair<Key, Pat>& entry) const { return hcat({print(entry.first), ":=", print(entry.second)}); }
  Doc print(const PAlias& alias) const { return hsep({print(alias.variable), "=", print(alias.pattern)}); }
  Doc print(const std::pair<Atom, Const>& attribute) const {
    return hsep({print(attribute.first), "=", print(attribute.second)});
  }

  Doc clause(Doc head, Expr body) const { return stack({head, nest(mode_.bodyIndent, print(body))}); }

  Doc print(const Alt& alternative) const {
    return clause(hanging(print(alternative.patterns), hsep({"when", print(alternative.guard), "->"})),
                  alternative.body);
  }

  Doc branch(Doc keyword, const TryBranch& handler) const {
    return clause(hsep({keyword, commaList("<", handler.variables, ">"), "->"}), handler.body);
  }

  Doc print(const FunDef& definition) const {
    return stack({hsep({print(definition.name), "="}), nest(mode_.defIndent, print(definition.function))});
  }

  // Expressions.

  Doc arguments(List<Expr> values) const { return commaList("(", values, ")"); }
  Doc block(Doc contents) const { return nest(mode_.blockIndent, contents); }

  static Doc print(const ExtFun& function) {
    return hcat({"fun ", print(function.module), ":", print(function.function)});
  }

  Doc print(const Lam& lambda) const {
    Doc head = commaList("fun(", lambda.parameters, ") ->");
    return sep({head, nest(hasLayout() ? mode_.funIndent : 0, print(lambda.body))});
  }

  Doc print(const App& call) const { return hcat({"apply ", print(call.function), arguments(call.arguments)}); }

  Doc print(const ModCall& call) const {
    return sep({hcat({"call ", print(call.module), ":", print(call.function)}), arguments(call.arguments)});
  }

  Doc print(const Seq& sequence) const { return sep({"do", print(sequence.first), print(sequence.second)}); }

  Doc print(const Let& let) const {
    return stack({hsep({commaList("let <", let.variables, "> ="), print(let.value)}), hsep({"in", print(let.body)})});
  }

  Doc print(const LetRec& let) const {
    return sep({hsep({"letrec", stackOf(let.definitions)}), "in", print(let.body)});
  }

  Doc print(const Case& match) const {
    return stack({sep({"case", print(match.scrutinee), "of"}), block(stackOf(match.alternatives)), "end"});
  }

  Doc print(const PrimOp& call) const { return hcat({"primop ", print(call.name), arguments(call.arguments)}); }

  Doc print(const Try& attempt) const {
    return stack(
        {"try", block(print(attempt.guarded)), branch("of", attempt.success), branch("catch", attempt.handler)});
  }

  Doc print(const Rec& receive) const {
    Doc timeOut = clause(hsep({print(receive.timeOut.limit), "->"}), receive.timeOut.body);
    return stack({"receive", block(stackOf(receive.alternatives)), "after", block(timeOut)});
  }

  Doc print(const Catch& attempt) const { return sep({"catch", print(attempt.guarded)}); }

  const PPMode& mode_;
};

}  // namespace

std::string pretty(const Module& module, const PPMode& mode) {
  Arena documents;
  ArenaScope scope(documents);
  return Printer(mode).print(module).render(kPage);
}

}  // namespace core_erlang
