/*
 * Checks JSON in both directions: parseJson turns text into a tree, parseJSON decodes a tree into
 * a type, and toJSON with renderJson writes it back. Most tests are tables of Reading rows, whose
 * reader is an instance of read; expectReadings runs them and compares the value written back, or
 * the failure with its path. Inputs are written with apostrophes and converted to real quotes
 * before parsing.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Language/Orvanta/Forms/FromJson.h"
#include "Language/Orvanta/Forms/ToJson.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

// JSON with apostrophes for its quotes.
std::string requoted(std::string text) {
  // Replaces each apostrophe without regard to context, so JSON passed through here cannot contain
  // a literal one.
  std::ranges::replace(text, '\'', '"');
  return text;
}

// Takes the value without a check, so it is for well-formed text; malformed text is given to
// parseJson directly.
Json json(const std::string& text) { return parseJson(requoted(text)).value(); }

// The failure as `/path: message`; else the value written back, if it has a writer.
template <class T>
std::string read(Json value) {
  // Decoding failures are the subject of many rows, so they become text to compare and do not end
  // the test.
  Decoded<T> decoded = parseJSON<T>(value);
  if (decoded) {
    // A type without a toJSON overload has nothing to compare, so success is reported as `ok`.
    // Lists take this way too, whatever their elements.
    if constexpr (!IsList<T> && requires { toJSON(*decoded); }) return renderJson(toJSON(*decoded));
    return "ok";
  }
  // A step is either a key or an index, and both print as they are: `args`, 0, 1 become
  // `/args/0/1`. A failure at the root has no steps and starts with `/: `.
  auto stepText = [](const JsonStep& step) {
    return std::visit([](auto part) { return fmt::format("{}", part); }, step);
  };
  return '/' + join(decoded.error().path, "/", stepText) + ": " + decoded.error().message;
}

struct Reading {
  // A plain function pointer, so that one table can mix rows for different types: read<Ident> and
  // read<Kind> have the same signature.
  std::string (*reader)(Json);
  std::string input;
  std::string outcome;
};

void expectReadings(std::initializer_list<Reading> readings) {
  // Result and expectation are both requoted. Messages that contain apostrophes themselves, such
  // as `invalid type: 'Data'`, therefore still match, but the test cannot tell which of the two
  // quotes was used. The input is printed on failure to identify the row.
  for (const auto& [reader, input, outcome] : readings)
    EXPECT_EQ(requoted(reader(json(input))), requoted(outcome)) << input;
}

// Doubled braces are literal braces for the formatter. Contents must already be JSON, so a string
// brings its own apostrophes: `'a'`, not `a`.
std::string node(std::string_view tag, std::string_view contents) {
  return fmt::format("{{'tag':'{}','annotation':[],'contents':{}}}", tag, contents);
}

// The order of keys matters: this text is also the expected output when a span is written back.
const std::string kSpan = "{'start':[1,2],'name':'A.zt','end':[3,4]}";
const std::string kVar = node("TypeVar", "'a'");
const std::string kKind = node("NamedKind", "[['Prim'],'Type']");
// Common start of the range failures; the offending number follows in a normalised spelling, not
// as it was typed.
const std::string kOutOfRange = "Int is either floating or will cause over or underflow: ";

// Numbers keep their spelling, so 30 digits survive and `-1.50e400`, beyond the range of a double,
// keeps even its trailing zero. Of the two `b` keys the first stays and the later object is
// dropped.
TEST(Json, KeepsNumbersExactAndTheFirstOfRepeatedKeys) {
  EXPECT_EQ(renderJson(json(" {'b':[123456789012345678901234567890, -1.50e400, true], 'a':null, 'b':{'c':'\\b'}} ")),
            requoted("{'b':[123456789012345678901234567890,-1.50e400,true],'a':null}"));
  // Refused are, among others, a trailing comma, a second value after the first, a byte order
  // mark, a byte that is not UTF-8, a lone surrogate escape and a leading zero.
  for (const char* bad : {"", "{", "[1,]", "1 2", "\xEF\xBB\xBF{}", "\"\xFF\"", R"("\ud800")", "01"})
    EXPECT_FALSE(parseJson(bad)) << bad;
}

TEST(Json, IsReadOrRefusedAtAnyDepth) {
  // Builds exactly `depth` nested objects: depth - 1 wrappers around an innermost `REmpty`. A
  // depth of 3 gives two ParensInType and the empty row.
  auto nested = [](size_t depth) {
    std::string text;
    for (size_t i = 1; i < depth; ++i) text += R"({"tag":"ParensInType","contents":)";
    return parseJson(text + R"({"tag":"REmpty"})" + std::string(depth - 1, '}'));
  };
  // The deepest text that parses must also decode, so the type reader has to cope with the full
  // limit. One level more is refused by the parser, before any decoding.
  EXPECT_TRUE(parseJSON<Type>(nested(kMaxJsonDepth).value()));
  EXPECT_FALSE(nested(kMaxJsonDepth + 1));
  // A million open brackets must give an ordinary failure; a parser descending without a limit
  // could exhaust its stack here. The limit thus holds for arrays as well as objects.
  EXPECT_FALSE(parseJson(std::string(1'000'000, '[') + std::string(1'000'000, ']')));
}

// What counts is the value, not the spelling: `70e-1` is 7. A zero is accepted for int64_t with a
// huge exponent, whereas Integer rejects a written exponent above 1024 even for zero. At the
// limit, `10e1024` is a 1 followed by 1025 zeros. Failures print the number normalised: `-2.50` as
// -2.5, `0.05` as 5.0e-2.
TEST(FromJson, ReadsWholeNumbersHoweverTheyAreWritten) {
  expectReadings({
      {read<int64_t>, "70e-1", "7"},
      {read<int64_t>, "0.7E+1", "7"},
      {read<int64_t>, "-0.0e99999999999999999999", "0"},
      {read<int64_t>, "-9223372036854775808", "-9223372036854775808"},
      {read<int64_t>, "9223372036854775808", "/: " + kOutOfRange + "9.223372036854775808e18"},
      {read<int64_t>, "-2.50", "/: " + kOutOfRange + "-2.5"},
      {read<int64_t>, "0.5", "/: " + kOutOfRange + "0.5"},
      {read<int64_t>, "0.05", "/: " + kOutOfRange + "5.0e-2"},
      {read<int64_t>, "1e30", "/: " + kOutOfRange + "1.0e30"},
      {read<Integer>, "10e1024", '1' + std::string(1025, '0')},
      {read<Integer>, "0e1025", "/: expected a number with exponent <= 1024, encountered Number"},
      {read<Integer>, "1.5", "/: expected Integer, encountered floating number 1.5"},
      {read<Integer>, "'7'", "/: expected Integer, encountered String"},
  });
}

// Input and expected output are the same text, so each form must survive decoding and encoding
// with its key order unchanged.
TEST(FromJson, ReadsWhatIsWritten) {
  std::string constraint = "{'constraintAnn':[],'constraintClass':[null,'C'],'constraintArgs':[" + kVar +
                           "],'constraintData':{'contents':[[['_','B'],[]],true]}}";
  // Near neighbours must stay distinct: a generated name with null and one with an empty string,
  // or ForAll with three elements and with four, where the kind is put second. The units 56832 and
  // 55357 are the halves of a surrogate pair in the wrong order. They form no character, so they
  // are written as an array, while proper text stays a string.
  const std::pair<std::string (*)(Json), std::string> forms[] = {
      {read<Ident>, "{'Ident':'main'}"},
      {read<Ident>, "{'GenIdent':[null,3]}"},
      {read<Ident>, "{'GenIdent':['',-2]}"},
      {read<Ident>, "{'UnusedIdent':[]}"},
      {read<ModuleName>, "[]"},
      {read<ValueAlias>, "[['A','B'],{'Left':{'Ident':'f'}}]"},
      {read<ValueAlias>, "[null,{'Right':'C'}]"},
      {read<OVString>, "'é😀'"},
      {read<OVString>, "[56832,55357]"},
      {read<SourceSpan>, kSpan},
      {read<DataDeclType>, "'newtype'"},
      {read<Associativity>, "'infixr'"},
      {read<Kind>, node("FunKind", '[' + node("Row", kKind) + ',' + node("KUnknown", "-1") + ']')},
      {read<Type>, "{'tag':'REmpty','annotation':[]}"},
      {read<Type>, node("TypeWildcard", "null")},
      {read<Type>, node("Skolem", "['a',1,2]")},
      {read<Type>, node("ForAll", "['a'," + kVar + ",null]")},
      {read<Type>, node("ForAll", "['a'," + kKind + ',' + kVar + ",5]")},
      {read<Type>, node("RCons", "['l'," + node("TypeOp", "[null,'+']") + ',' + node("ParensInType", kVar) + ']')},
      {read<Type>,
       node("ConstrainedType", '[' + constraint + ',' + node("KindedType", '[' + kVar + ',' + kKind + ']') + ']')},
  };
  for (const auto& [reader, text] : forms) expectReadings({{reader, text, text}});
  // This precedence is 2 to the power of 70, beyond 64 bits, and is written out digit for digit.
  // Fixity is checked in the writing direction alone.
  EXPECT_EQ(renderJson(toJSON(Fixity{Associativity::Infix, Integer::parse("1180591620717411303424")})),
            requoted("{'associativity':'infix','precedence':1180591620717411303424}"));
}

TEST(FromJson, KeepsGoodAnnotationsAndDropsBadOnes) {
  // The outer annotation has a good span but a comment that is the number 1. One bad comment costs
  // the whole annotation, span included, yet the type still decodes. The inner one is kept,
  // although its key comes after the contents.
  Type type = parseJSON<Type>(json("{'tag':'ParensInType','annotation':[" + kSpan +
                                   ",[1]],'contents':" + "{'tag':'TypeWildcard','contents':5,'annotation':[" + kSpan +
                                   ",[{'BlockComment':' c'}]]}}"))
                  .value();
  // Reduces an annotation to its span name and number of comments, enough to tell a kept one,
  // `['A.zt',1]`, from a dropped one, `['',0]`. The wildcard's contents, 5 in the input, come back
  // as null, so they are not stored.
  auto write = [](const SourceAnn& ann) { return jsonArray(ann.span.spanName, ann.comments.size()); };
  EXPECT_EQ(renderJson(typeToJSON(write, type)),
            requoted("{'tag':'ParensInType','annotation':['',0],'contents':"
                     "{'tag':'TypeWildcard','annotation':['A.zt',1],'contents':null}}"));
}

TEST(FromJson, SaysWhatIsWrongWithASumOrARecord) {
  std::string ident = "Language.Orvanta.Names.Ident";
  std::string onePair = "/: When parsing " + ident + " expected an Object with a single tag/contents pair";
  // These messages have an empty path in front, so the helper suits failures at the root of the
  // value alone.
  auto mismatch = [](std::string_view constructor, std::string_view type, std::string_view rest) {
    return fmt::format("/: When parsing the constructor {} of type {} expected {}.", constructor, type, rest);
  };
  std::string declarations = "Language.Orvanta.AST.Declarations.";
  // Paths do not always lead to the full depth. A bad alias gives `/Right`, but a bad GenIdent
  // stays at the root, and `/1` for the TypeRef is the index in its constructor list, not in the
  // outer array. Unknown keys such as `x` are ignored. A missing exportSourceImportedFrom is
  // accepted, but when present it is checked before the required exportSourceDefinedIn.
  expectReadings({
      {read<List<Ident>>, "[{'Ident':''},1]", "/1: When parsing " + ident + " expected Object but got Number."},
      {read<Ident>, "{'Ident':'a','UnusedIdent':[]}", onePair + " but got 2 pairs."},
      {read<Ident>, "{'ident':'a'}",
       onePair + " where the tag is one of [Ident, GenIdent, UnusedIdent], but got ident."},
      {read<Ident>, "{'UnusedIdent':null}", mismatch("UnusedIdent", ident, "Array but got Null")},
      {read<Ident>, "{'UnusedIdent':[1]}", mismatch("UnusedIdent", ident, "an empty Array but got Array of length 1")},
      {read<Ident>, "{'GenIdent':[1,'a']}", "/: expected Text, encountered Number"},
      {read<Qualified<OpName>>, "[]",
       mismatch("Qualified", "Language.Orvanta.Names.Qualified", "Array of length 2 but got Array of length 0")},
      {read<Qualified<OpName>>, "[['A',1],2]", "/1: expected Text, encountered Number"},
      {read<ValueAlias>, "[null,{'Right':1}]", "/Right: expected Text, encountered Number"},
      {read<DeclarationRef>, "{'TypeRef':[" + kSpan + ",'T',['A',1]]}", "/1: expected Text, encountered Number"},
      {read<DeclarationRef>, "{'KindRef':[[],1]}", "/: expected SourceSpan, encountered Array"},
      {read<DeclarationRef>,
       "{'ReExportRef':[" + kSpan + ",{'exportSourceDefinedIn':['A'],'x':1},{'ModuleRef':[" + kSpan + ",['A']]}]}",
       "ok"},
      {read<ImportDeclarationType>, "{'Hiding':null}", "/: expected [a], encountered Null"},
      {read<ExportSource>, "null", mismatch("ExportSource", declarations + "ExportSource", "Object but got Null")},
      {read<ExportSource>, "{'exportSourceImportedFrom':true}",
       "/exportSourceImportedFrom: expected [a], encountered Boolean"},
      {read<ExportSource>, "{}",
       "/: When parsing the record ExportSource of type " + declarations +
           "ExportSource the key exportSourceDefinedIn was not present."},
  });
}

TEST(FromJson, SaysWhatIsWrongWithATypeAndWhere) {
  // Takes the length found first and the length wanted second; swapping them still compiles.
  auto length = [](int found, int wanted) {
    return fmt::format("/contents: cannot unpack array of length {} into a tuple of length {}", found, wanted);
  };
  // Stops right after the key, so each row supplies the arguments and closes the object itself.
  std::string constraint = "{'constraintClass':[null,'C'],'constraintArgs':";
  // A ForAll that fails as four elements is tried as three, and the last failure is reported: with
  // null for the kind, the message asks for length 3. With three elements a bad scope is reported
  // before the bad body `{}`. Failures inside a nested type lose the inner steps, so the bad
  // second argument of TypeApp shows up as `/0`, its place in the outer list.
  expectReadings({
      {read<Kind>, "{'tag':1}", "/tag: expected String, encountered Number"},
      {read<Kind>, "{'tag':'Star'}", "/: Unrecognised tag: Star"},
      {read<Kind>, node("Row", "5"), "/: expected Kind, encountered Number"},
      {read<Kind>, node("FunKind", "{}"), "/contents: expected (a, b), encountered Object"},
      {read<Type>, "{'tag':'TypeVar'}", "/: key 'contents' not present"},
      {read<Type>, node("TypeVar", "1"), "/contents: expected Text, encountered Number"},
      {read<Type>, node("Skolem", "['a',1]"), length(2, 3)},
      {read<Type>, node("Skolem", "['a',1,2.5]"), "/contents/2: " + kOutOfRange + "2.5"},
      {read<Type>, node("ForAll", "['a',null," + kVar + ",null]"), length(4, 3)},
      {read<Type>, node("ForAll", "['a',{},'scope']"), "/contents/2: expected Int, encountered String"},
      {read<List<Type>>, '[' + node("TypeApp", '[' + kVar + ",{}]") + ']', "/0: key 'tag' not present"},
      {read<Constraint>, constraint + "{}}", "/constraintArgs: expected [a], encountered Object"},
      {read<Constraint>, constraint + "[1]}", "/: expected Type, encountered Number"},
      {read<Constraint>, constraint + "[]}", "/: key 'constraintData' not present"},
      {read<Constraint>, constraint + "[],'constraintData':{'contents':[[],1]}}",
       "/contents/1: expected Bool, encountered Number"},
  });
}

TEST(FromJson, SaysWhatIsWrongWithTheOtherForms) {
  // Code units 104, 105 and 0 spell `hi` and a null character, with 105 written as `1.05e2`; 65536
  // is the first value too large for two bytes. A position holds 32-bit numbers, so 2147483648
  // fails. Its surplus element is refused for its type, not for the length. A span's name is read
  // before its start, which is why an empty name leads to the complaint about `start`. The source
  // location in the short-position message is fixed text.
  expectReadings({
      {read<OVString>, "[104,1.05e2,0e400]", "'hi\\u0000'"},
      {read<OVString>, "[1,65536]", "/: expected two-byte non-negative integer, encountered Number"},
      {read<OVString>, "42", "/: expected array of UTF-16 code units, encountered Number"},
      {read<SourcePos>, "[3,7,'x']", "/2: expected Int, encountered String"},
      {read<SourcePos>, "[3,2147483648]", "/1: " + kOutOfRange + "2.147483648e9"},
      {read<SourcePos>, "[3]",
       "/: Pattern match failure in do expression at src/Language/Orvanta/AST/SourcePos:47:5-15"},
      {read<SourceSpan>, "{'name':5}", "/name: expected String, encountered Number"},
      {read<SourceSpan>, "{'name':''}", "/: key 'start' not present"},
      {read<FunctionalDependency>, "{'determiners':[0],'determined':[1,null]}",
       "/determined/1: expected Int, encountered Null"},
      {read<TypeKind>, "'ExternData'", "ok"},
      {read<TypeKind>, "'DataType'", "/: Unknown TypeKind"},
      {read<TypeKind>, "[]", "/: Invalid TypeKind"},
      {read<TypeKind>, "{'DataType':5}", "/: expected args, encountered Number"},
      {read<TypeKind>, "{'DataType':{'args':[['a',1]]}}", "/args/0/1: expected Kind, encountered Number"},
      {read<DataDeclType>, "'Data'", "/: invalid type: 'Data'"},
      {read<Associativity>, "'left'", "/: readAssoc: no parse"},
  });
}

}  // namespace
}  // namespace orvanta
