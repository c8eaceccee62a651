/*
 * Pins down how names are ordered, how strings behave as sequences of UTF-16 code units, and how
 * paths are shortened for display. Names and strings disagree on the order of the same two
 * characters, since one goes by code point and the other by unit.
 */
#include <gtest/gtest.h>

#include "Language/Orvanta/OVString.h"
#include "Language/Orvanta/SourcePos.h"

namespace orvanta {
namespace {

TEST(Names, Orders) {
  // Compared part by part, "A" comes before "A'"; as plain text the apostrophe would sort before
  // the dot.
  EXPECT_LT(moduleNameFromString("A.B"), moduleNameFromString("A'"));
  EXPECT_EQ(moduleNameFromString("..A..B."), ModuleName("A.B"_sym));
  EXPECT_LT(unqualified(Ident("z"_sym)), qualified(ModuleName("A"_sym), Ident("a"_sym)));
  // Code points decide between plain names, numbers between generated ones (9 before 10), and the
  // unused name comes last. No adjacent pair may be equal or descending.
  const Ident ascending[] = {Ident("\uFF41"_sym), Ident("\U0001D41A"_sym), Ident::generated(-1),
                             Ident::generated(9), Ident::generated(10),    Ident::generated("a"_sym, 0),
                             Ident::unused()};
  EXPECT_EQ(std::ranges::adjacent_find(ascending, std::ranges::greater_equal()), std::end(ascending));
}

TEST(OVString, IsASequenceOfCodeUnits) {
  // U+1D41A begins with the surrogate D835, which is below FF41.
  EXPECT_LT(OVString::fromUtf8("\U0001D41A"), OVString::fromUtf8("\uFF41"));
  EXPECT_EQ(OVString::fromString(std::u32string{0xD83D, 0xDE00}), OVString::fromUtf8("\U0001F600"));

  // A low surrogate before a high one forms no pair, so decoding must give nothing.
  std::u16string units{0xD7FF, 0xDC00, 0xD800, 0};
  OVString lone = OVString::fromUnits(units);
  EXPECT_EQ(lone.units(), units);
  EXPECT_EQ(lone.decodeString(), std::nullopt);
  EXPECT_EQ(prettyPrintString(lone), R"("\x00d7ff\x00dc00\x00d800\x000000")");
  EXPECT_EQ(prettyPrintString(OVString::fromUtf8("(é \U0001F600')")), "\"(é \U0001F600\\'\\x000029\"");
  // By general category: a modifier letter, a mark, a wide space, a format character and an unassigned one are escaped.
  EXPECT_EQ(prettyPrintString(OVString::fromUtf8("\u02B0e\u0301\u3000\u200B\u0378\u00BD")),
            R"("\x0002b0e\x000301\x003000\x00200b\x000378½")");
}

TEST(SourcePos, PathsAreShownRelativeToADirectory) {
  // "/pq/A" stays whole because "/p" has to end at a separator to count as its directory.
  const std::string_view cases[][3] = {{"/p", "/p/src/A.zt", "src/A.zt"},
                                       {"/p/", "/p/.", "."},
                                       {"/p", "/pq/A", "/pq/A"},
                                       {"/p", "src/A", "src/A"},
                                       {"", "src/A", "src/A"},
                                       {"", "", "."},
                                       {"/p", "", ""}};
  for (const auto& [directory, path, relative] : cases) EXPECT_EQ(makeRelative(directory, path), relative);
}

}  // namespace
}  // namespace orvanta
