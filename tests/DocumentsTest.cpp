// The programs in the documents. A program is a run of fenced blocks: `zemtal` modules, each with its foreign file in
// a `core` block if it has one, and last the `output` that it prints, the `errors` that it draws or, for a program
// that builds, its `warnings`.

#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "Harness/ErlangVm.h"
#include "Harness/Library.h"
#include "Harness/TestFile.h"
#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal::testing {
namespace {

// A block's name is whatever follows the three backquotes, so a bare fence gives an empty name.
// The inner loop also consumes the closing fence; otherwise the outer loop would take it for the
// start of another block.
std::vector<Section> fencedBlocks(const std::string& document) {
  std::vector<Section> blocks;
  std::istringstream lines(document);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("```")) continue;
    Section& block = blocks.emplace_back(Section{line.substr(3)});
    while (std::getline(lines, line) && line != "```") block.text += line + '\n';
  }
  return blocks;
}

// `module Data.Tree where` gives `src/Data.Tree`, to which the caller adds `.zt` or `.core`.
std::string stemOf(const std::string& source) {
  std::smatch header;
  EXPECT_TRUE(std::regex_search(source, header, std::regex(R"(^module (\S+))"))) << source;
  return "src/" + header.str(1);
}

struct Sample {
  Files files;
  Section expected;
};

std::vector<Sample> samplesOf(const std::string& document) {
  std::vector<Sample> samples;
  Files files;
  std::string stem;
  for (const Section& block : fencedBlocks(document)) {
    if (block.name == "zemtal") {
      stem = stemOf(block.text);
      // emplace refuses a path that is already there, so giving a module twice with no result
      // between the two fails here.
      EXPECT_TRUE(files.emplace(stem + ".zt", block.text).second) << "no result stands before\n" << block.text;
    } else if (block.name == "core") {
      // The stem is that of the latest `zemtal` block, so a `core` block has to follow its own
      // module.
      files[stem + ".core"] = block.text;
    } else {
      EXPECT_TRUE(block.name == "output" || block.name == "errors" || block.name == "warnings") << block.name;
      // A result ends the program: the exchange hands over the files gathered so far and leaves an
      // empty map for the next one.
      samples.push_back({std::exchange(files, {}), block});
    }
  }
  EXPECT_TRUE(files.empty()) << "the last program has no result";
  return samples;
}

Program programOf(const MemoryBuild& built) {
  Program program;
  for (const auto& [name, module] : built.generated) program.modules[runModuleName(name)] = module.core;
  return program;
}

void checkProgramsIn(const std::string& path) {
  Library library;
  std::vector<Program> programs;
  std::vector<std::string> outputs;
  for (auto& [files, expected] : samplesOf(readFile(path))) {
    // merge keeps the program's own file where a path is in both maps.
    files.merge(library.neededBy(files));
    MemoryBuild built = buildInMemory(files);
    // A result of another kind counts as empty text here. A program with `output` must therefore
    // draw neither warnings nor errors, and one with `warnings` no errors.
    auto shown = [&](const char* name) { return expected.name == name ? withoutFinalLineBreaks(expected.text) : ""; };
    EXPECT_EQ(withoutFinalLineBreaks(built.warnings), shown("warnings"));
    EXPECT_EQ(withoutFinalLineBreaks(built.errors), shown("errors"));
    bool runs = expected.name == "output";
    if (!runs) continue;
    // Both vectors grow together, so that an index means the same program in each when the
    // executions come back.
    programs.push_back(programOf(built));
    outputs.push_back(expected.text);
  }

  // Without this, a document in which no runnable program is recognised could pass with nothing
  // run.
  ASSERT_FALSE(programs.empty());
  std::vector<Execution> executions = runOnErlangVm(programs);
  for (size_t i = 0; i < outputs.size(); ++i) EXPECT_EQ(executions[i].output, outputs[i]) << executions[i].value;
}

TEST(Documents, TheReadmeIsTrue) { checkProgramsIn(ZEMTAL_SOURCE_DIR "/README.md"); }

TEST(Documents, TheTourIsTrue) { checkProgramsIn(ZEMTAL_SOURCE_DIR "/docs/language.md"); }

}  // namespace
}  // namespace zemtal::testing
