/*
 * Cuts the text of a file test into cases and sections and joins them again. Lines that are not
 * headings are kept as they stand, so an unchanged test is written back as it was read, except
 * that a missing final line break is added. This lets an update alter only the sections that
 * differ.
 */
#include "Harness/TestFile.h"

#include <algorithm>
#include <optional>

namespace zemtal::testing {
namespace {

// `name` of `-- name --`.
std::optional<std::string> between(const std::string& mark, std::string_view line) {
  size_t margin = mark.size() + 1;
  // For `-- a --` the margin is 3 and the length 7, which leaves one character. The length test
  // refuses an empty name, and also `-- --`, where one blank would serve both ends.
  if (line.size() <= 2 * margin || !line.starts_with(mark + ' ') || !line.ends_with(' ' + mark)) return std::nullopt;
  return std::string(line.substr(margin, line.size() - 2 * margin));
}

// Any other line of this shape is a comment in a source.
bool isSectionName(const std::string& name) {
  return Section{name}.isFile() || name == "value" || name == "output" || name == "errors" || name == "warnings";
}

}  // namespace

Files TestCase::files() const {
  Files files;
  for (const Section& section : sections) {
    if (section.isFile()) files[section.name] = std::string(withoutFinalLineBreaks(section.text)) + '\n';
  }
  return files;
}

// The first section of that name is found. The pointer leads into `sections`, so adding a section
// may invalidate it.
Section* TestCase::find(std::string_view sectionName) {
  auto section = std::ranges::find(sections, sectionName, &Section::name);
  return section == sections.end() ? nullptr : &*section;
}

std::vector<TestCase> parseTestFile(std::string_view text) {
  // The unnamed first case takes whatever precedes the first `==` heading, and it means that
  // `cases.back()` exists from the first line on.
  std::vector<TestCase> cases(1);
  for (size_t number = 1; !text.empty(); ++number) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may have no line break, and then there is one character less to remove.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // Adding a case may move the others, so this reference is taken anew for each line.
    TestCase& current = cases.back();
    if (std::optional<std::string> caseName = between("==", line))
      cases.push_back({*caseName, number});
    else if (std::optional<std::string> name = between("--", line); name && isSectionName(*name))
      current.sections.push_back({*name});
    else
      (current.sections.empty() ? current.comment : current.sections.back().text).append(line) += '\n';
  }
  return cases;
}

std::string showTestFile(const std::vector<TestCase>& cases) {
  std::string text;
  for (const TestCase& test : cases) {
    if (!test.name.empty()) text += "== " + test.name + " ==\n";
    text += test.comment;
    for (const Section& section : test.sections) text += "-- " + section.name + " --\n" + section.text;
  }
  return text;
}

std::string_view withoutFinalLineBreaks(std::string_view text) {
  // If there is nothing but line breaks, the search gives npos, and npos + 1 wraps to 0, which
  // leaves an empty text.
  return text.substr(0, text.find_last_not_of('\n') + 1);
}

}  // namespace zemtal::testing
