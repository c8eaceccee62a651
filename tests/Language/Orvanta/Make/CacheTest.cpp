/*
 * Checks the build cache from the text of a timestamp up to the verdict on a module. A CacheDb
 * keeps a time and a content hash for each file of a module; the tests write such a database as
 * text, read it back and then hold it against fresh stamps with checkChanged. A fresh stamp
 * carries its hash as a function, so a function that fails shows whether the contents were asked
 * for.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Make/Cache.h"

namespace orvanta {
namespace {

// Serves both as the expected text of hash("") and as raw material for damaged entries.
const std::string kHashOfNothing =
    "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
    "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e";

TEST(Timestamp, IsWrittenInOneFormAndReadInMany) {
  // Offsets are subtracted to reach UTC, so 01:04:05-02:30 becomes 03:34:05. A fraction loses its
  // trailing zeros and what follows its twelfth digit. Second 60 survives in 23:59:60.25, but
  // 10:30:60 rolls over to 10:31:00.
  const std::pair<const char*, const char*> cases[] = {
      {"2020-01-02T03:04:05.050Z", "2020-01-02T03:04:05.05Z"},
      {"+02020-01-02 03:04:10 Z", "2020-01-02T03:04:10Z"},
      {"2020-01-02T03:04Z", "2020-01-02T03:04:00Z"},
      {"2020-01-02T05:04:05+0200", "2020-01-02T03:04:05Z"},
      {"2020-01-01T00:30:00+01", "2019-12-31T23:30:00Z"},
      {"2020-01-02T01:04:05-02:30", "2020-01-02T03:34:05Z"},
      {"2020-01-02T03:04:05.1234567890129Z", "2020-01-02T03:04:05.123456789012Z"},
      {"2016-12-31T23:59:60.25Z", "2016-12-31T23:59:60.25Z"},
      {"2020-01-02T10:30:60Z", "2020-01-02T10:31:00Z"},
      {"-5-03-09T00:00Z", "-0005-03-09T00:00:00Z"},
      {"10000-02-29T00:00Z", "10000-02-29T00:00:00Z"},
  };
  for (auto [text, written] : cases) EXPECT_EQ(showTimestamp(parseTimestamp(text).value()), written);
  // Nanoseconds count forward even before 1970: -1 s plus half a second is 23:59:59.5.
  EXPECT_EQ(showTimestamp(timestampOf({-1, 500'000'000})), "1969-12-31T23:59:59.5Z");

  for (const char* text : {"", "2020-01-02T03:04:05", "2020-01-02t03:04:05z", "2020-1-02T03:04:05Z",
                           "2019-02-29T00:00Z", "2020-00-10T00:00Z", "2020-01-02T24:00Z", "2020-01-02T03:04:61Z",
                           "2020-01-02T03:04:05.Z", "2020-01-02T03:04+14:01", "2020-01-02T03:04-12:01",
                           "2020-01-02T03:04+01:60", "2020-01-02T03:04Z ", "99999999999999999999999-01-02T03:04Z"})
    EXPECT_FALSE(parseTimestamp(text)) << text;
}

TEST(CacheDb, IsWrittenCompactlyInKeyOrderAndReadBack) {
  CacheDb database;
  database[moduleNameFromString("A'")] = {};
  database[moduleNameFromString("A.B")]["é/\"\b\t.zt"] = {timestampOf({86400, 0}), hash("")};
  std::string text = encodeCacheDb(database);
  EXPECT_EQ(text, R"({"A.B":{"é/\"\u0008\t.zt":["1970-01-02T00:00:00Z",")" + kHashOfNothing + R"("]},"A'":{}})");
  EXPECT_EQ(decodeCacheDb(text), database);
}

TEST(CacheDb, IsDamagedIfAnyPartIs) {
  std::string good = fmt::format(R"(["2020-01-02T03:04Z","{}"])", kHashOfNothing);
  auto withFiles = [](const std::string& members) { return R"({"A":{)" + members + "}}"; };
  // Of two equal keys the first counts and the second is not even checked; below, with the bad
  // entry first, the text is refused.
  EXPECT_TRUE(decodeCacheDb(withFiles(R"("a":)" + good + R"(,"a":[{"b":1}])")));

  const std::string damaged[] = {
      "",
      "[]",
      "{} x",
      "\xEF\xBB\xBF{}",
      std::string("{}\0", 3),
      R"({"A":3})",
      std::string(200'000, '['),
      withFiles(R"("a":[1],"a":)" + good),
      withFiles(fmt::format(R"("a":["2020-01-02T03:04Z","{}g"])", kHashOfNothing.substr(1))),
  };
  // The long run of brackets must come back as a failure too, not exhaust the stack.
  for (const std::string& text : damaged) EXPECT_FALSE(decodeCacheDb(text)) << text.substr(0, 60);
}

TEST(CheckChanged, TrustsTimesFirstAndContentsSecond) {
  ModuleName module = moduleNameFromString("M");
  Timestamp then{1}, now{2};
  CacheDb database{{module, {{"M.zt", {then, hash("old")}}}}};
  auto holding = [](const char* text) { return [=]() -> Result<ContentHash> { return hash(text); }; };
  auto unreadable = []() -> Result<ContentHash> { return fail(FileIOError{}); };
  auto check = [&](const InputStamps& inputs) { return checkChanged(database, module, inputs); };

  // Equal times settle the matter: had the hash been asked for, its failure would have come back.
  EXPECT_TRUE(check({{"M.zt", {then, unreadable}}}).value().unchanged);
  // A new time makes the hash necessary, so its failure becomes the result.
  EXPECT_FALSE(check({{"M.zt", {now, unreadable}}}));

  CacheCheck touched = check({{"M.zt", {now, holding("old")}}}).value();
  EXPECT_TRUE(touched.unchanged);
  // The new time is handed back, so that storing it spares the next check the hashing.
  EXPECT_EQ(touched.updated.at("M.zt").modified, now);

  EXPECT_FALSE(check({{"M.zt", {now, holding("new")}}}).value().unchanged);
  // Paths are compared as written, so "./M.zt" is another file than "M.zt". An added or a missing
  // file counts as a change as well.
  EXPECT_FALSE(check({{"./M.zt", {then, holding("old")}}}).value().unchanged);
  EXPECT_FALSE(check({{"M.zt", {then, unreadable}}, {"M.core", {then, holding("")}}}).value().unchanged);
  EXPECT_FALSE(check({}).value().unchanged);
}

}  // namespace
}  // namespace orvanta
