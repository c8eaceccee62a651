// Measures the compiler on generated programs, and prints what it found as two Markdown tables: the costs, and the
// marks that they are held to. The marks are ratios within one run, so they mean the same on any machine.
//
//   benchmark             measures
//   benchmark DIRECTORY   only writes the programs there, for a profiler to run `stage` on

#include <cstdlib>

#include <fmt/core.h>

#include "Cli/Discovery.h"
#include "Cost.h"
#include "Harness/TemporaryDirectory.h"
#include "Workload.h"

namespace zemtal::bench {
namespace {

// This holds for the stage program only; erlc is run once.
constexpr int kRuns = 5;

// A section counts as 50 lines, so the first has 10 * 20 * 10 * 50 = 100,000 lines in 200 modules,
// and the last two have 150 * 50 = 7,500 and 1200 * 50 = 60,000. Each long form is 8 times its
// short one, which the marks on growth rely on. The names become directories, which measureAll
// finds by the same strings.
constexpr std::pair<const char*, Workload> kWorkloads[] = {
    {"layers", {.layers = 10, .modulesPerLayer = 20, .sectionsPerModule = 10}},
    {"short-chain", {.layers = 250}},
    {"long-chain", {.layers = 2000}},
    {"short-module", {.sectionsPerModule = 150}},
    {"long-module", {.sectionsPerModule = 1200}},
};

void writeWorkloads(const std::string& directory) {
  for (const auto& [name, workload] : kWorkloads) writeWorkload(workload, orvanta::joinPath(directory, name));
}

// Hands the cost back, so that a caller can print a row and keep its figures for the marks.
Cost printCost(std::string_view work, Cost cost) {
  fmt::print("| {:<52} | {:7.3f} s | {:7.3f} s | {:4.0f} MiB |\n", work, cost.clockSeconds, cost.processorSeconds,
             cost.residentMiB);
  // Without this, finished rows would sit in the buffer while later work runs, if the output goes
  // to a file or a pipe.
  std::fflush(stdout);
  return cost;
}

// A measure equal to the limit still meets it. The outcome is only printed and leaves the exit
// status alone.
void printMark(std::string_view what, double measured, double limit) {
  fmt::print("| {:<52} | {:8.3g} | {:7} | {:<6} |\n", what, measured, limit, measured <= limit ? "met" : "MISSED");
}

Cost measureCompiling(const std::string& sources, const std::string& output) {
  return leastOf(kRuns, [&] {
    // Each run starts from an empty directory, so it cannot reuse what the run before left there.
    // The output of the last run stays for measureAll to hand to erlc.
    orvanta::removeDirectoryRecursive(output);
    orvanta::createDirectory(output);
    return measure({STAGE_PROGRAM, "compile", sources, output});
  });
}

Cost measureParsing(const std::string& sources) {
  return leastOf(kRuns, [&] { return measure({STAGE_PROGRAM, "parse", sources}); });
}

// One run of `erlc` on all the files of a kind in a directory.
Cost measureErlc(const std::string& directory, std::string_view suffix, std::vector<std::string> command) {
  command.insert(command.end(), {"-o", directory});
  for (const std::string& name : listFilesWithSuffix(suffix, directory))
    command.push_back(orvanta::joinPath(directory, name));
  return measure(command);
}

void measureAll() {
  testing::TemporaryDirectory directory;
  writeWorkloads(directory.path());
  auto compile = [&](const std::string& name) {
    return measureCompiling(directory / name, directory / (name + ".out"));
  };

  // An empty string padded with dashes draws the rule: 54 is the column's 52 and a space on each
  // side. A colon at the right end makes Markdown align the column to the right.
  fmt::print("| {:<52} | {:>9} | {:>9} | {:>8} |\n|{:-<54}|{:->11}|{:->11}|{:->10}|\n", "Work", "Clock", "Processor",
             "Resident", "", ":", ":", ":");
  Cost ours = printCost("100,000 lines in 200 modules, to Core Erlang", compile("layers"));
  Cost parsing = printCost("... only to surface trees, on one core", measureParsing(directory / "layers"));
  Cost theirs = printCost("... written in Erlang, with `erlc +to_core`",
                          measureErlc(directory / "layers", ".erl", {"erlc", "+to_core"}));
  Cost shortChain = printCost("a chain of 250 small modules", compile("short-chain"));
  Cost longChain = printCost("a chain of 2,000 small modules", compile("long-chain"));
  Cost shortModule = printCost("one module of 7,500 lines", compile("short-module"));
  Cost longModule = printCost("one module of 60,000 lines", compile("long-module"));
  // This reads the .core files that compiling the layers left behind, so it must come after that.
  printCost("the 100,000 lines from Core Erlang to BEAM (`erlc`)",
            measureErlc(directory / "layers.out", ".core", {"erlc"}));

  fmt::print("\n| {:<52} | Measured | At most | {:<6} |\n|{:-<54}|{:->10}|{:->9}|{:-<8}|\n", "Mark", "", "", ":", ":",
             "");
  printMark("clock time, against `erlc +to_core`", ours.clockSeconds / theirs.clockSeconds, 0.1);
  printMark("processor time, against `erlc +to_core`", ours.processorSeconds / theirs.processorSeconds, 0.5);
  printMark("processor time of parsing, against `erlc +to_core`", parsing.processorSeconds / theirs.processorSeconds,
            0.1);
  printMark("resident MiB for the 100,000 lines", ours.residentMiB, 300);
  // Linear growth would give about 8 and quadratic growth about 64, so 12 passes the first and
  // fails the second.
  printMark("processor time of a chain 8 times as long", longChain.processorSeconds / shortChain.processorSeconds, 12);
  printMark("processor time of a module 8 times as long", longModule.processorSeconds / shortModule.processorSeconds,
            12);
}

}  // namespace
}  // namespace zemtal::bench

int main(int argc, char** argv) try {
  if (argc > 1)
    zemtal::bench::writeWorkloads(argv[1]);
  else
    zemtal::bench::measureAll();
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  fmt::print(stderr, "benchmark: {}\n", failure.what());
  return EXIT_FAILURE;
}
