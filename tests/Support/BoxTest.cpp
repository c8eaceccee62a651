/*
 * Checks how text boxes stack and join, in padded render() output and in lines(), which drops
 * trailing spaces.
 */
#include <gmock/gmock.h>

#include "Support/Box.h"

namespace support {
namespace {

TEST(Box, JoinsAlignAtTheTopAndTheLeftAndCountCodePoints) {
  Box box = hsep({vcat({"é𝄞", "x"}), moveDown(1, vsep({"a", "bcd"})), "|"});
  EXPECT_EQ(box.render(),
            "é𝄞     |\n"
            "x  a    \n"
            "        \n"
            "   bcd  \n");
  EXPECT_THAT(box.lines(), testing::ElementsAre("é𝄞     |", "x  a", "", "   bcd"));
}

TEST(Box, EmptyTextHasARowButTheEmptyBoxHasNone) {
  // A newline inside a text starts no new row: "a\nb" is one row, three code points wide, so ""
  // pads to three spaces.
  EXPECT_EQ(vcat({Box(), "", moveRight(2, Box()), "a\nb"}).render(), "   \na\nb\n");
  EXPECT_EQ(hsep({}).render(), "");
}

}  // namespace
}  // namespace support
