#pragma once

// The text of a file test, cut into its parts and put together again. tests/FileTests.cpp describes the format.

#include <string>
#include <string_view>
#include <vector>

#include "Harness/MemoryBuild.h"

namespace zemtal::testing {

struct Section {
  std::string name;
  std::string text;

  /// Whether it is part of the program, and not something expected of it.
  bool isFile() const { return name.ends_with(".zt") || name.ends_with(".core"); }
};

struct TestCase {
  std::string name;  ///< empty for what stands before the first heading
  size_t line = 1;
  std::string comment;
  std::vector<Section> sections;

  /// Each ends in one line break, whatever blank lines follow it.
  Files files() const;

  /// Null if the case has no such section.
  Section* find(std::string_view sectionName);
};

std::vector<TestCase> parseTestFile(std::string_view text);

std::string showTestFile(const std::vector<TestCase>& cases);

std::string_view withoutFinalLineBreaks(std::string_view text);

}  // namespace zemtal::testing
