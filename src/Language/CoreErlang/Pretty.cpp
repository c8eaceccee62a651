/*
 * Writes a module as Core Erlang text in two steps: `Printer` builds documents from the tree
 * through the overloads of `print`, and these are then rendered to fit a page. Sums and
 * annotations lead back into the same overloads, so the type of a node decides its form. Leaves
 * need the most care, because atoms, strings and variables must survive the way `erlc` reads them.
 * Atoms and respelled variables are remembered for the whole module, whereas under layout the
 * other documents of a definition last only until its text is written.
 */
#include "Language/CoreErlang/Pretty.h"

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>
#include <fmt/core.h>

#include "Support/Doc.h"
#include "Support/Quote.h"
#include "Support/Unicode.h"

namespace core_erlang {
namespace {

constexpr Doc::Page kPage{.lineLength = 100, .ribbonLength = 67, .maxIndentation = 200};

// `erlc` decodes the UTF-8 of an atom, and refuses octal escapes above 127.
bool needsEscapeInAtom(unsigned char byte) { return byte < ' ' || byte == 127 || byte == '\'' || byte == '\\'; }

// The octal code is padded to three digits, so that a digit which follows in the name cannot be
// read as part of it: a line break and then `1` become `\0121`.
std::string quoteAtom(std::string_view name) {
  std::string text = "'";
  for (char c : name) {
    if (!needsEscapeInAtom(c))
      text += c;
    else if (c == '\'' || c == '\\')
      text += {'\\', c};
    else
      text += fmt::format("\\{:03o}", static_cast<int>(c));
  }
  return text += '\'';
}

// In a string, on the other hand, `erlc` takes each byte for a character. These are the ones it reads back as we quote
// them.
bool isSafeInString(unsigned char byte) { return (byte >= ' ' && byte <= '~') || (byte >= '\b' && byte <= '\r'); }

Doc decimal(size_t number) { return Doc::copyOf(std::to_string(number)); }

// `erlc` reads a variable byte by byte, as Latin-1, so to it the UTF-8 of a letter beyond ASCII is no letter. A name
// with such a letter is spelled "_" and the name, with each character beyond ASCII, and each "@", written as "@", its
// code in hexadecimal and "@". Two such names are never spelled alike, but one may be spelled as a name in ASCII is.
std::string asciiSpelling(std::string_view name) {
  std::string spelling = "_";
  for (char32_t c : decodeUtf8(name)) {
    // For example, `Añ@` becomes `_A@F1@@40@`. Since `@` is escaped as well, each one in the
    // result belongs to an escape.
    if (isAscii(c) && c != '@')
      spelling += static_cast<char>(c);
    else
      spelling += fmt::format("@{:X}@", static_cast<uint32_t>(c));
  }
  return spelling;
}

// Gathers the names of the variables in a tree.
struct VariableNames {
  // This is a better match than the template below, so the walk does not enter a variable. Its
  // annotations are constants and name no others.
  void operator()(const Var& variable) { names.insert(variable.name); }

  template <class Part>
  void operator()(const Part& part) {
    // Constants, literals, atoms and function names hold no variables, so the walk need not enter
    // them.
    if constexpr (HasParts<Part> && !holdsAnyOf<Part, Const, Literal, Atom, FunName>()) visitParts(part, *this);
  }

  absl::flat_hash_set<Symbol> names;
};

// Serves a single module: the names taken and the spellings chosen stay in the printer, so a
// second module would be measured against the names of the first.
class Printer {
 public:
  explicit Printer(const PPMode& mode) : mode_(mode) {}

  std::string render(const Module& module) {
    // `spellingOf` reads the whole module to learn which names are taken, so this must be set
    // before anything is printed.
    module_ = &module;
    Doc header = hanging(hsep({"module", print(module.name), commaList("[", module.exports, "]")}),
                         hsep({"attributes", commaList("[", module.attributes, "]")}));
    // Without layout everything goes into one document, in the arena that `pretty` has set up.
    if (!hasLayout()) return hsep({header, stackOf(module.definitions), "end"}).render(kPage);

    // A document is many times larger than its text, and definitions that start their own lines need not share one.
    std::string text = header.render(kPage) + '\n';
    // Each definition gets an arena that is freed at the end of its turn. A document that is to
    // last longer, such as that of an atom, must be built in another one.
    for (const FunDef& definition : module.definitions) {
      Arena documents;
      ArenaScope scope(documents);
      text.append(print(definition).render(kPage)).push_back('\n');
    }
    text += "end";
    return text;
  }

 private:
  // Layouts.

  bool hasLayout() const { return mode_.layout == PPLayout::PPDefault; }

  Doc stack(Doc::Parts parts) { return hasLayout() ? Doc::vcat(parts) : Doc::hsep(parts); }
  Doc stack(std::initializer_list<Doc> parts) { return stack(Doc::Parts(parts)); }

  template <class Item>
  Doc stackOf(List<Item> items) {
    return stack(items.map([&](const Item& item) { return print(item); }));
  }

  // `fsep` keeps the second part beside the first if it fits there, and otherwise gives it a line
  // of its own, where the indentation counts.
  Doc hanging(Doc first, Doc second) {
    return hasLayout() ? fsep({first, nest(mode_.headIndent, second)}) : hsep({first, second});
  }

  template <class Item>
  List<Doc> punctuate(List<Item> items) {
    // The last item is told by its address and not by its value, so an equal item further ahead
    // still gets its comma.
    return items.map([&](const Item& item) { return &item == &items.back() ? print(item) : hcat({print(item), ","}); });
  }

  template <class Item>
  Doc commaList(Doc open, List<Item> items, Doc close) {
    List<Doc> parts = punctuate(items);
    return hcat({open, hasLayout() ? Doc::fsep(parts) : Doc::hsep(parts), close});
  }

  // An empty list of annotations is still written, as `-| []`. Only absent ones leave the node
  // without parentheses.
  Doc annotate(Doc node, const std::optional<List<Const>>& annotations) {
    return annotations ? hcat({"(", stack({node, commaList("-| [", *annotations, "]")}), ")"}) : node;
  }

  // Leaves.

  Doc print(Atom atom) {
    auto [entry, isNew] = atoms_.try_emplace(atom.name);
    if (isNew) {
      // The entry outlasts the definition in which the atom first occurs, so its document must not
      // be built in that definition's arena.
      ArenaScope scope(atomTexts_);
      entry->second = Doc::copyOf(quoteAtom(atom.name.view()));
    }
    return entry->second;
  }

  Doc print(const FunName& name) { return hcat({print(name.atom), "/", decimal(name.arity)}); }
  Doc print(const Var& variable) { return annotate(Doc::text(spellingOf(variable.name)), variable.annotations); }

  // A name is spelled alike throughout the module. A spelling that is a name of the module already gets "@" and a
  // number after it.
  std::string_view spellingOf(Symbol name) {
    if (isAsciiText(name.view())) return name.view();
    auto [entry, isNew] = spellings_.try_emplace(name);
    if (isNew) {
      if (!taken_) {
        taken_.emplace();
        (*taken_)(*module_);
      }
      std::string spelling = asciiSpelling(name.view());
      // `É` becomes `_@C9@`. If the module already has a variable of that name, `_@C9@@1` is
      // tried, then `_@C9@@2`, until one is free.
      Symbol chosen(spelling);
      for (size_t number = 1; taken_->names.contains(chosen); ++number)
        chosen = Symbol(fmt::format("{}@{}", spelling, number));
      // Names that are respelled later must avoid this spelling too.
      taken_->names.insert(chosen);
      entry->second = chosen;
    }
    return entry->second.view();
  }

  static Doc print(char32_t codePoint) { return decimal(codePoint); }
  static Doc print(const LInt& integer) { return Doc::copyOf(integer.value.toString()); }
  static Doc print(LFloat number) { return Doc::copyOf(showDouble(number.value)); }
  Doc print(LAtom atom) { return print(atom.value); }
  static Doc print(LNil) { return "[]"; }

  static Doc print(LChar character) {
    // To Erlang a character is its code, so one that cannot stand plainly after `$` is written as
    // a number: `A` gives `$A`, but a space gives `32`.
    if (character.value <= ' ' || character.value > '~' || character.value == '\\') return print(character.value);
    return Doc::copyOf(std::string{'$', static_cast<char>(character.value)});
  }

  Doc print(LString string) {
    std::string_view text = string.value.view();
    // Any other string becomes the list of its characters. The UTF-8 is decoded first, so `é`
    // gives `[233]` and not the numbers of its two bytes.
    if (std::ranges::all_of(text, isSafeInString)) return Doc::copyOf(quoteText(text));
    return commaList("[", List<char32_t>::copyOf(decodeUtf8(text)), "]");
  }

  // The shapes that constants, patterns and expressions share.

  template <IsSum Tree>
  Doc print(const Tree& tree) {
    return tree.match([&](const auto& alternative) { return this->print(alternative); });
  }

  template <class T>
  Doc print(const Ann<T>& annotated) {
    return annotate(print(annotated.node), annotated.annotations);
  }

  template <class Element>
  Doc print(const SequenceOf<Element>& sequence) {
    return commaList("<", sequence.elements, ">");
  }

  template <class Element>
  Doc print(const TupleOf<Element>& tuple) {
    return commaList("{", tuple.elements, "}");
  }

  template <class Element>
  Doc print(const ListOf<Element>& list) {
    if (!list.tail) return commaList("[", list.elements, "]");
    // With a tail, as in `[1,2|T]`, the elements are joined directly, so the line cannot break
    // between them.
    return hcat({"[", Doc::hcat(punctuate(list.elements)), "|", print(*list.tail), "]"});
  }

  template <class MapKey, class Value>
  Doc print(const MapOf<MapKey, Value>& map) {
    return commaList("~{", map.entries, "}~");
  }

  // The type of a pair picks its sign. This one, with equal halves, serves the map entries of
  // constants and expressions, while a key with a pattern takes `:=` and an attribute takes `=`,
  // each in an overload of its own.
  template <class Value>
  Doc print(const std::pair<Value, Value>& entry) {
    return hcat({print(entry.first), "=>", print(entry.second)});
  }

  template <class Value>
  Doc print(const BinaryOf<Value>& binary) {
    return commaList("#{", binary.segments, "}#");
  }

  template <class Value>
  Doc print(const Bitstring<Value>& segment) {
    return hcat({"#<", print(segment.value), ">", arguments(segment.parameters)});
  }

  // Patterns, clauses and definitions.

  Doc print(const std::pair<Key, Pat>& entry) { return hcat({print(entry.first), ":=", print(entry.second)}); }
  Doc print(const PAlias& alias) { return hsep({print(alias.variable), "=", print(alias.pattern)}); }
  Doc print(const std::pair<Atom, Const>& attribute) {
    return hsep({print(attribute.first), "=", print(attribute.second)});
  }

  Doc clause(Doc head, Expr body) { return stack({head, nest(mode_.bodyIndent, print(body))}); }

  Doc print(const Alt& alternative) {
    return clause(hanging(print(alternative.patterns), hsep({"when", print(alternative.guard), "->"})),
                  alternative.body);
  }

  // The parser reads `X` and `<X>` alike, so the brackets are written even for a single variable.
  Doc branch(Doc keyword, const TryBranch& handler) {
    return clause(hsep({keyword, commaList("<", handler.variables, ">"), "->"}), handler.body);
  }

  Doc print(const FunDef& definition) {
    return stack({hsep({print(definition.name), "="}), nest(mode_.defIndent, print(definition.function))});
  }

  // Expressions.

  Doc arguments(List<Expr> values) { return commaList("(", values, ")"); }
  Doc block(Doc contents) { return nest(mode_.blockIndent, contents); }

  Doc print(const ExtFun& function) { return hcat({"fun ", print(function.module), ":", print(function.function)}); }

  Doc print(const Lam& lambda) {
    Doc head = commaList("fun(", lambda.parameters, ") ->");
    return sep({head, nest(hasLayout() ? mode_.funIndent : 0, print(lambda.body))});
  }

  Doc print(const App& call) { return hcat({"apply ", print(call.function), arguments(call.arguments)}); }

  Doc print(const ModCall& call) {
    return sep({hcat({"call ", print(call.module), ":", print(call.function)}), arguments(call.arguments)});
  }

  // Nothing stands between the two expressions of a `do`; their order alone tells them apart.
  Doc print(const Seq& sequence) { return sep({"do", print(sequence.first), print(sequence.second)}); }

  Doc print(const Let& let) {
    return stack({hsep({commaList("let <", let.variables, "> ="), print(let.value)}), hsep({"in", print(let.body)})});
  }

  Doc print(const LetRec& let) { return sep({hsep({"letrec", stackOf(let.definitions)}), "in", print(let.body)}); }

  Doc print(const Case& match) {
    return stack({sep({"case", print(match.scrutinee), "of"}), block(stackOf(match.alternatives)), "end"});
  }

  Doc print(const PrimOp& call) { return hcat({"primop ", print(call.name), arguments(call.arguments)}); }

  Doc print(const Try& attempt) {
    return stack(
        {"try", block(print(attempt.guarded)), branch("of", attempt.success), branch("catch", attempt.handler)});
  }

  Doc print(const Rec& receive) {
    // The time-out has the shape of a clause, with the limit in place of the patterns and no
    // guard.
    Doc timeOut = clause(hsep({print(receive.timeOut.limit), "->"}), receive.timeOut.body);
    return stack({"receive", block(stackOf(receive.alternatives)), "after", block(timeOut)});
  }

  Doc print(const Catch& attempt) { return sep({"catch", print(attempt.guarded)}); }

  // Refers to the caller's settings, so the printer must not outlive them.
  const PPMode& mode_;
  const Module* module_ = nullptr;
  std::optional<VariableNames> taken_;  // every variable of the module, once a name needs spelling
  absl::flat_hash_map<Symbol, Symbol> spellings_;
  // Holds the documents kept in `atoms_`, so it has to last as long as they are used.
  Arena atomTexts_;
  absl::flat_hash_map<Symbol, Doc> atoms_;
};

}  // namespace

std::string pretty(const Module& module, const PPMode& mode) {
  // The scope has to be open before the first `Doc` is built. The result is a string of its own
  // and outlives the arena.
  Arena documents;
  ArenaScope scope(documents);
  return Printer(mode).render(module);
}

}  // namespace core_erlang
