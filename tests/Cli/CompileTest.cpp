/*
 * Builds a one-module program in a temporary directory with JSON reporting, once with an unknown
 * name and once with only a missing type declaration, and checks what reaches standard error.
 */
#include <gmock/gmock.h>

#include "Cli/Compile.h"
#include "Harness/TemporaryDirectory.h"

namespace zemtal::testing {
namespace {

using ::testing::MatchesRegex;

TEST(Compile, AJsonReportIsOneLineInPlaceOfThePages) {
  TemporaryDirectory directory;
  auto report = [&](const std::string& body, bool succeeds) {
    directory.write("A.zt", "module A where\n" + body);
    ::testing::internal::CaptureStderr();
    bool built = compile({directory / "A.zt"}, directory.path(), driverOptions, ReportFormat::Json).has_value();
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(built, succeeds);
    return printed;
  };
  // MatchesRegex must match the whole text and `[^\n]*` cannot cross a line, so a page printed
  // beside the JSON fails the test.
  EXPECT_THAT(report("x = y\n", false),
              MatchesRegex("[{]\"warnings\":[[]],\"errors\":[^\n]*\"errorCode\":\"UnknownName\"[^\n]*\n"));
  EXPECT_THAT(report("x = 1\n", true),
              MatchesRegex("[{]\"warnings\":[^\n]*\"errorCode\":\"MissingTypeDeclaration\"[^\n]*\"errors\":[[]]}\n"));
}

}  // namespace
}  // namespace zemtal::testing
