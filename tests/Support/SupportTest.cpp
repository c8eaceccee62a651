/*
 * Exercises the support library piece by piece: copying shared trees between arenas, stopping
 * runaway recursion, internal error reports, big integers, graph components, quoting and character
 * categories. The first two tests use the small Tip and Fork tree declared at the top, and the
 * others stand alone. Expected texts are spelled out exactly, so a change in order or formatting
 * fails here.
 */
#include <gmock/gmock.h>

#include "Support/CopyOut.h"
#include "Support/Crash.h"
#include "Support/Graph.h"
#include "Support/Quote.h"
#include "Support/Unicode.h"

namespace support {
namespace {

using testing::ElementsAre;

// Fork holds Trees by value, so Tree must be complete before it; Tree's base needs only the two
// names.
struct Tip;
struct Fork;
struct Tree : Node<Tip, Fork> {
  using Node::Node;
};
struct Tip {
  Integer value;
  DESCRIBE(Tip, value);
};
struct Fork {
  Tree left;
  Tree right;
  DESCRIBE(Fork, left, right);
};

TEST(CopyOut, OutlivesTheArenaAndKeepsSharing) {
  const std::string digits(60, '7');
  Arena kept;
  Chain<Tree> copy;
  {
    // The job arena dies at the closing brace, so everything read after it must come from kept.
    Arena job;
    ArenaScope scope(job);
    Tree tree = Tip{Integer::parse(digits)};
    // Both sides are the same tree, so 200 steps make 200 forks but 2^200 paths. A copy that lost
    // the sharing would never finish.
    for (int i = 0; i < 200; ++i) tree = Fork{tree, tree};
    copy = copyOut(Chain<Tree>().prepend(tree).prepend(tree), kept);
  }
  Tree tree = copy.front();
  EXPECT_TRUE(same(tree, copy.rest().front()));
  while (const auto* fork = tree.as<Fork>()) tree = fork->right;
  EXPECT_EQ(tree.get<Tip>().value.toString(), digits);
}

TEST(NativeStack, EndlessRecursionThrows) {
  struct Walk {
    static int down(Tree tree) {
      // The xor needs both results after the calls return, so neither is a tail call that could
      // become a loop.
      return tree.match([&](const Tip&) { return down(tree) ^ down(tree); }, [](const Fork&) { return 0; });
    }
  };
  EXPECT_THROW(Walk::down(Tip{}), NestingTooDeep);
}

TEST(InternalError, ReportsItsDetailUnchangedAndTheTwoCallsThatRaisedIt) {
  try {
    // With an empty detail, the first line of the report must end in the space after the colon.
    internalError("");
  } catch (const InternalError& error) {
    EXPECT_THAT(
        error.report(),
        testing::MatchesRegex(R"(An internal error occurred during compilation: )"
                              "\n"
                              R"(Please report this at [^ ]+)"
                              "\nCall stack:\n"
                              R"(  error, called at src/Support/Crash\.cpp:[0-9]+:[0-9]+ in zemtal:Support\.Crash)"
                              "\n"
                              R"(  internalError, called at tests/Support/SupportTest\.cpp:[0-9]+:[0-9]+ )"
                              R"(in zemtal:tests\.Support\.SupportTest)"));
    return;
  }
  ADD_FAILURE() << "internalError returned";
}

TEST(Integer, CrossesTheWordBoundary) {
  // Hexadecimal 2^63 is one more than INT64_MAX, while its negation is exactly INT64_MIN and still
  // fits.
  Integer big = Integer::parse("8000000000000000", 16);
  EXPECT_EQ(big.toString(), "9223372036854775808");
  EXPECT_EQ(big.toInt64(), std::nullopt);
  EXPECT_EQ((-big).toInt64(), INT64_MIN);
  EXPECT_EQ(-Integer(INT64_MIN), big);
  EXPECT_LT(Integer(INT64_MAX), big);
  EXPECT_LT(Integer::parse("-99999999999999999999"), -big);
}

TEST(Graph, ComponentsComeInTheirFixedOrder) {
  auto order = [](const Graph& graph) {
    std::vector<std::string> texts;
    for (const auto& [vertices, cyclic] : stronglyConnectedComponents(graph)) {
      // A cyclic component is marked with a star, and its vertices follow in the order returned.
      texts.emplace_back(cyclic ? "*" : "");
      for (size_t vertex : vertices) texts.back() += std::to_string(vertex);
    }
    return texts;
  };
  EXPECT_THAT(order({{}, {}, {}}), ElementsAre("2", "1", "0"));
  EXPECT_THAT(order({{1}, {2}, {}}), ElementsAre("2", "1", "0"));
  EXPECT_THAT(order({{}, {0}, {0}}), ElementsAre("0", "1", "2"));
  // Vertex 3 is cyclic through its edge to itself and comes first because 2 points to it; 0, 2 and
  // 1 form the cycle 0→2→1→0.
  EXPECT_THAT(order({{2}, {0}, {1, 3}, {3}}), ElementsAre("*3", "*021"));
}

TEST(Quote, EscapesAndNumbers) {
  // The \& keeps an escape from absorbing what follows: \233 before the digit 1, and \SO before H,
  // which would read as \SOH.
  EXPECT_EQ(quoteText("é1\x0eH\"'\\\n\x7f"), R"("\233\&1\SO\&H\"'\\\n\DEL")");
  EXPECT_EQ(quoteCharacter('\''), R"('\'')");
  // Values from 0.1 up to but excluding 10^7 print without an exponent, and negative zero keeps
  // its sign.
  const std::pair<double, const char*> numbers[] = {
      {0, "0.0"},     {-0.0, "-0.0"},           {0.1, "0.1"},        {0.01, "1.0e-2"}, {9999999, "9999999.0"},
      {1e7, "1.0e7"}, {-1.25e300, "-1.25e300"}, {5e-324, "5.0e-324"}};
  for (auto [value, text] : numbers) EXPECT_EQ(showDouble(value), text);
}

// Each range's first and last code point, beside characters whose category changed after 7.0 and ones assigned later.
TEST(Unicode, CategoriesAreThoseOfUnicode7) {
  using enum Category;
  const std::pair<char32_t, Category> categories[] = {
      {0x0000, Cc},   {0x001F, Cc},   {0x0020, Zs},   {0x0041, Lu},    {0x005A, Lu},  {0x005B, Ps},  {0x13A0, Lo},
      {0x13F4, Lo},   {0x13F5, Cn},   {0x13F8, Cn},   {0x180E, Cf},    {0x08B2, Lo},  {0x08B3, Cn},  {0x20BD, Sc},
      {0x20BE, Cn},   {0xAB65, Ll},   {0xAB70, Cn},   {0xD800, Cs},    {0xDFFF, Cs},  {0xE000, Co},  {0xFFFD, So},
      {0xFFFF, Cn},   {0x1F321, So},  {0x1F910, Cn},  {0x2A6D6, Lo},   {0x2A6D7, Cn}, {0xE01EF, Mn}, {0xE01F0, Cn},
      {0x10FFFD, Co}, {0x10FFFF, Cn}, {0x110000, Cn}, {0xFFFFFFFF, Cn}};
  for (auto [c, category] : categories) EXPECT_EQ(categoryInUnicode7(c), category) << std::hex << uint32_t(c);
}

}  // namespace
}  // namespace support
