/*
 * Checks the lexer through the text of its results: lex prints the tokens, or the position and
 * message of the error, and expectLexed compares that with a table. valueOf reads the first
 * token's value where the printed form does not show it. The last test covers layout, where the
 * lexer adds braces and semicolons by indentation. printToken writes these like the ones in the
 * source, so the expected text does not tell them apart.
 */
#include <gtest/gtest.h>

#include "Language/Orvanta/CST/Lexer.h"
#include "Language/Orvanta/CST/Lexer/Characters.h"

namespace orvanta::cst {
namespace {

using Table = std::vector<std::pair<std::string, std::string>>;

// The tokens with blanks between them, or else the error.
std::string lex(std::string_view text) {
  Lexer lexer(text);
  std::string printed;
  // at gives null where the lexer has failed, so the loop ends either in the return at TokEof or
  // with error() ready to be read below.
  for (size_t index = 0; lexer.at(index) != nullptr; ++index) {
    Token token = lexer.at(index)->tokValue;
    if (token.is<TokEof>()) return printed;
    printed += (index > 0 ? " " : "") + printToken(token);
  }
  return displayStartEndPosShort({{}, lexer.error().errRange.srcStart, lexer.error().errRange.srcEnd}) + ' ' +
         prettyPrintErrorMessage(lexer.error());
}

void expectLexed(const Table& table) {
  for (const auto& [text, expected] : table) EXPECT_EQ(lex(text), expected) << text;
}

// Literal has to be the kind of the first token, since get is called without asking for the kind.
template <class Literal>
auto valueOf(std::string_view text) {
  return Lexer(text).at(0)->tokValue.get<Literal>().value;
}

TEST(Lexer, CutsTextIntoTokens) {
  // A qualified name is one token, but r.a.b is cut at its dots. Outside (--), two dashes open a
  // comment only at the start of an operator, so |-- and <-- stay whole and `--> d` vanishes.
  // Block comments do not nest, and one left open runs to the end without error. A number stops
  // where a character does not fit: 1E5 gives 1 and E5.
  expectLexed({
      {"A.B.c A.B.C A.+ A.(<>) M.. M.forall r.a.b", "A.B.c A.B.C A.+ A.(<>) M.. M.forall r . a . b"},
      {"x'_1 _x _ ?hole ?+ λx Ǆa", "x'_1 _x _ ?hole ?+ λx Ǆa"},
      {"(+)(->)(→)(--)(+ 1)(-1)", "(+) (->) (→) (--) ( + 1 ) ( - 1 )"},
      {"a∷b a←b ∀a.a⇒b=>>c", "a ∷ b a ← b ∀ a . a ⇒ b =>> c"},
      {"1._ 1__0_ 1E5 0X1 0x1_0 1.e 1..2", "1._ 1__0_ 1 E5 0 X1 0x1 _0 1 . e 1 .. 2"},
      {R"('''"a\   "'\n'"")", R"(''' "a\   " '\n' "")"},
      {"a |-- b <-- c --> d", "a |-- b <-- c"},
      {"a {- {- -} b {-} c --} d {- e", "a b d"},
  });
}

TEST(Lexer, ReportsAnErrorOneColumnWide) {
  // A number out of range is reported at its first column, behind the leading blank. The exponent
  // 18446744073709551617 is 2^64 + 1, which would look like 1 if it wrapped around in 64 bits. The
  // texts with \0 need an explicit length, as a C string would end there.
  expectLexed({
      {"a;", "1:2 - 1:3 Unexpected ;"},
      {"a\n\tb", "2:1 - 2:2 Illegal whitespace character U+0009"},
      {"é\u00a0", "1:2 - 1:3 Illegal whitespace character U+00A0"},
      {"\ufeffa", "1:1 - 1:2 Unexpected \ufeff"},
      {std::string("a\0", 2), std::string("1:2 - 1:3 Unexpected \0", 22)},
      {"Foo. bar", "1:5 - 1:6 Illegal whitespace character U+0020"},
      {"Foo.", "1:5 - 1:6 Unexpected end of input"},
      {"M._", "1:4 - 1:5 Unexpected _"},
      {"M.(a)", "1:4 - 1:5 Unexpected a"},
      {"M.(+a)", "1:5 - 1:6 Unexpected a"},
      {"M.(->)", "1:4 - 1:5 Unexpected reserved symbol"},
      {"(::)", "1:2 - 1:3 Unexpected reserved symbol"},
      {"007", "1:2 - 1:3 Unexpected leading zeros"},
      {"1e0_", "1:4 - 1:5 Unexpected leading zeros"},
      {"1else", "1:3 - 1:4 Expected exponent"},
      {"1e+-1", "1:4 - 1:5 Expected exponent"},
      {"0xg", "1:3 - 1:4 Expected hex digit"},
      {" 1e-325", "1:2 - 1:3 Number literal is out of range"},
      {" 1.8e308", "1:2 - 1:3 Number literal is out of range"},
      {" 1e18446744073709551617", "1:2 - 1:3 Number literal is out of range"},
      {"'ab'", "1:3 - 1:4 Unexpected b"},
      {"'a", "1:3 - 1:4 Unexpected end of input"},
      {"'😀'", "1:3 - 1:4 Illegal astral code point in character literal"},
      {R"('\q')", "1:3 - 1:4 Illegal character escape code"},
      {R"("\x110000")", "1:4 - 1:5 Illegal character escape code"},
      {"\"a\\", "1:4 - 1:5 Illegal character escape code"},
      {"\"a\nb\"", "1:3 - 1:4 Unexpected line feed in string literal"},
      {"\"a\\\n  b\"", "2:3 - 2:4 Unexpected character 'b' in gap"},
      {"\"\"\"a\n\"\"", "2:3 - 2:4 Unexpected end of input"},
  });
}

// Names and operators are made of the characters that Unicode 7.0 gives as letters, marks and numbers, or as symbols,
// with the categories of that edition: a character assigned later has none of them.
TEST(Lexer, ClassifiesCharactersAsUnicode7) {
  // Many rejected characters follow an a or a +: the name or operator is then already open, so the
  // error is about the character's category, not its place. U+13A0 shows the difference, since it
  // may continue a name but not begin one.
  expectLexed({
      {"\u00e9 \uab65 \ua7b0 \u01c5", "\u00e9 \uab65 \ua7b0 \u01c5"},  // Ll, Ll, Lu, Lt; the 2nd and 3rd new in 7.0
      // Lo Lm Mn Mc Me Nd Nl No Lu, then Lo twice
      {"a\u08b2\ua69c\u1ab0\u0903\u1abe\u0661\u2160\u00b2\U0001d400 a\u13a0\u10d0",
       "a\u08b2\ua69c\u1ab0\u0903\u1abe\u0661\u2160\u00b2\U0001d400 a\u13a0\u10d0"},
      {"+\u2192\u20bd\u00b4\uab5b\u00b0\U0001f321", "+\u2192\u20bd\u00b4\uab5b\u00b0\U0001f321"},  // Sm Sc Sk So
      {"\uab70", "1:1 - 1:2 Unexpected \uab70"},                                                   // Ll since 8.0
      {"\ua7af", "1:1 - 1:2 Unexpected \ua7af"},                                                   // Ll since 11.0
      {"\ua7b2", "1:1 - 1:2 Unexpected \ua7b2"},                                                   // Lu since 8.0
      {"\U0001e900", "1:1 - 1:2 Unexpected \U0001e900"},                                           // Lu since 9.0
      {"\u13a0", "1:1 - 1:2 Unexpected \u13a0"},           // Lo in 7.0, Lu since 8.0
      {"\u10d0", "1:1 - 1:2 Unexpected \u10d0"},           // Lo in 7.0, Ll since 11.0
      {"+\u166d", "1:2 - 1:3 Unexpected \u166d"},          // Po in 7.0, So today
      {"x a\u08b3", "1:4 - 1:5 Unexpected \u08b3"},        // Lo since 8.0
      {"a\u0860", "1:2 - 1:3 Unexpected \u0860"},          // Lo since 10.0
      {"a\u08e3", "1:2 - 1:3 Unexpected \u08e3"},          // Mn since 8.0
      {"a\U00016fe4", "1:2 - 1:3 Unexpected \U00016fe4"},  // Mn since 13.0
      {"a\U0001e950", "1:2 - 1:3 Unexpected \U0001e950"},  // Nd since 9.0
      {"a\U000109bc", "1:2 - 1:3 Unexpected \U000109bc"},  // No since 8.0
      {"a\u0378", "1:2 - 1:3 Unexpected \u0378"},          // unassigned
      {"1 +\u20be 2", "1:4 - 1:5 Unexpected \u20be"},      // Sc since 8.0
      {"+\u20bf", "1:2 - 1:3 Unexpected \u20bf"},          // Sc since 10.0
      {"+\U0001f3fb", "1:2 - 1:3 Unexpected \U0001f3fb"},  // Sk since 8.0
      {"+\U0001f910", "1:2 - 1:3 Unexpected \U0001f910"},  // So since 8.0
      {"+\U0001fa70", "1:2 - 1:3 Unexpected \U0001fa70"},  // So since 12.0
      {"+\U0001fae8", "1:2 - 1:3 Unexpected \U0001fae8"},  // So since 15.0
  });
  // Keys keep to the same edition: U+AB70 and U+08B3 are letters only since 8.0.
  EXPECT_TRUE(isUnquotedKey("\uab65\u08b2"));
  EXPECT_FALSE(isUnquotedKey("\uab70"));
  EXPECT_FALSE(isUnquotedKey("a\u08b3"));
}

TEST(Lexer, CountsLinesOverTheTextThatItReads) {
  expectLexed({
      {"'\n' ;", "2:3 - 2:4 Unexpected ;"},
      {"a\r\n\r;", "3:1 - 3:2 Unexpected ;"},
      {"{-\r😀-};", "1:7 - 1:8 Unexpected ;"},
      {R"(""""a"""" """""";)", "1:17 - 1:18 Unexpected ;"},
  });
}

TEST(Lexer, GivesNumbersTheirValues) {
  EXPECT_EQ(valueOf<TokInt>("1_000"), Integer(1000));
  // Eighteen hex digits make 2^72 - 1, more than 64 bits hold.
  EXPECT_EQ(valueOf<TokInt>("0xFFffFFffFFffFFffFF").toString(), "4722366482869645213695");
  // 2e-324 is less than half of the smallest double, 5e-324, and becomes 0, although 1e-325 is
  // refused above. 0e999999 is accepted, since its value stays zero.
  for (auto [text, value] : {std::pair{"1._", 1.0},
                             {"0.05", 0.05},
                             {"1_2.5e-1", 1.25},
                             {"2e-324", 0.0},
                             {"5e-324", 5e-324},
                             {"0e999999", 0.0},
                             {"1.7976931348623157e308", 1.7976931348623157e308}})
    EXPECT_EQ(valueOf<TokNumber>(text), value) << text;
}

TEST(Lexer, GivesStringsTheirValues) {
  using namespace std::string_literals;
  // \x without digits gives a NUL, and \x takes at most six digits, so \x0000414 is A followed by
  // 4. The gap between two backslashes vanishes. The suffix s keeps the text beyond the NUL.
  EXPECT_EQ(valueOf<TokString>(R"("é\t\"\'\\\x\x0000414\ \z")").units(), u"é\t\"'\\\0A4z"s);
  // Values are UTF-16 units, so an unpaired surrogate is kept, and a pair of escapes equals the
  // emoji.
  EXPECT_EQ(valueOf<TokString>(R"("\xD800")").units(), std::u16string(1, 0xD800));
  EXPECT_EQ(valueOf<TokString>(R"("\xD83D\xDE00")"), valueOf<TokString>("\"😀\""));
  // Three quotes at each end are the delimiters and further ones belong to the content, so seven
  // quotes hold one. Escapes stay as written.
  for (auto [text, content] :
       {std::pair{R"("""""")", ""}, {R"(""""""")", "\""}, {R"(""""a"""")", "\"a\""}, {R"("""a""\n""")", R"(a""\n)"}})
    EXPECT_EQ(Lexer(text).at(0)->tokValue.get<TokRawString>().raw.view(), content) << text;
}

TEST(Layout, MakesBlocksExplicit) {
  // A token in the block's column starts a new item and one further right continues the old one:
  // `+ 2` stays with a = 1, while b gets a semicolon. `do` opens no block if the next token is not
  // indented beyond the enclosing block, as in the second text. `then` and `else` in the block's
  // column get no semicolon, and an operator there closes the block: do { a } >>= b. Closing
  // brackets, `in` and `of` end the blocks opened inside them. As record labels, do and let open
  // nothing.
  expectLexed({
      {"where\na = 1\n  + 2\nb", "where { a = 1 + 2 ; b }"},
      {"where\na = do\nb", "where { a = do ; b }"},
      {"let a = 1\n    b = 2 in c", "let { a = 1 ; b = 2 } in c"},
      {"M.ado let a = 1\n      in a", "M.ado { let { a = 1 } } in a"},
      {"(do a, [do b], {x: do c})", "( do { a } , [ do { b } ] , { x : do { c } } )"},
      {"do if a\n   then do b\n   else c\n   d", "do { if a then do { b } else c ; d }"},
      {"do a\n   >>= b", "do { a } >>= b"},
      {"do f :: A -> B", "do { f :: A } -> B"},
      {"do a `do f` b\n   c `g` d", "do { a ` do { f } ` b ; c ` g ` d }"},
      {"case do a of\n  b, c | d, e -> f\n  g -> \\x -> h", "case do { a } of { b , c | d , e -> f ; g -> \\ x -> h }"},
      {"where\nf | a, b = do c\n  where\n  d\ne", "where { f | a , b = do { c } where { d } ; e }"},
      // The first `=` outside brackets ends the guard of a definition, even if it belongs to a `let`.
      {"where\nf | let a = 1", "where { f | let { a } = 1 }"},
      {"where\nf | (let a = 1\n         b = 2 in c) = d", "where { f | ( let { a = 1 ; b = 2 } in c ) = d }"},
      {"where\ndata T\n  = A\n  | B\nclass C a | a -> a, a where\n  m\nx",
       "where { data T = A | B ; class C a | a -> a , a where { m } ; x }"},
      {"where\ninstance A where\n  a\nelse instance B", "where { instance A where { a } else instance B }"},
      {"do {let: r.do, where: 1}\n   forall a. b", "do { { let : r . do , where : 1 } ; forall a . b }"},
      {"do r.\"\"\"a\"\"\"\n   g", "do { r . \"\"\"a\"\"\" ; g }"},
  });
}

}  // namespace
}  // namespace orvanta::cst
