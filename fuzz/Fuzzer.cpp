// Fuzzes one target. It is named in a flag that libFuzzer passes over, and hands on to the processes that it starts.
//
//   fuzzer --TARGET --sow CORPUS        writes the target's seeds into a directory
//   fuzzer --TARGET [FLAG]... CORPUS    goes on from the inputs there; `-help=1` lists the flags
//   fuzzer --TARGET FILE...             runs some inputs once, such as one that was saved for a fault

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <tbb/global_control.h>

#include "Language/Orvanta/Make/FileSystem.h"
#include "Mutator.h"
#include "Support/Arena.h"
#include "Support/NativeStack.h"
#include "Targets.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const uint8_t* data, size_t size));
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace zemtal::fuzzing {
namespace {

using namespace support;

const Target* target;
Mutator* mutator;

int runInput(const uint8_t* data, size_t size) {
  Arena arena;
  ArenaScope scope(arena);
  try {
    target->run({reinterpret_cast<const char*>(data), size});
  } catch (const InternalError& error) {
    fmt::print(stderr, "{}\n", error.report());
    std::abort();
  }
  return 0;
}

void sow(const std::string& corpus, const std::vector<std::string>& seeds) {
  std::filesystem::create_directories(corpus);
  for (size_t i = 0; i < seeds.size(); ++i) orvanta::writeFile(fmt::format("{}/seed-{}", corpus, i), seeds[i]);
}

// libFuzzer notices a hang only if its alarm goes to the thread that runs the input.
void maskAlarm(int how) {
  sigset_t alarm;
  sigemptyset(&alarm);
  sigaddset(&alarm, SIGALRM);
  pthread_sigmask(how, &alarm, nullptr);
}

int fuzz(int argc, char** argv) {
  maskAlarm(SIG_UNBLOCK);
  // On one thread, an input takes the same path every time.
  tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
  Arena arena;
  ArenaScope scope(arena);
  std::vector<std::string> seeds = target->seeds();
  if (argc == 4 && argv[2] == std::string_view("--sow")) {
    sow(argv[3], seeds);
    return EXIT_SUCCESS;
  }
  Mutator byTokens(seeds);
  mutator = &byTokens;
  return LLVMFuzzerRunDriver(&argc, &argv, runInput);
}

}  // namespace
}  // namespace zemtal::fuzzing

using namespace zemtal::fuzzing;

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  if (seed % 6 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  char* text = reinterpret_cast<char*>(data);
  return mutator->mutate({text, size}, seed).copy(text, maxSize);
}

int main(int argc, char** argv) {
  auto flagOf = [](const Target& candidate) { return fmt::format("--{}", candidate.name); };
  auto named = std::ranges::find(targets(), argc > 1 ? argv[1] : "", flagOf);
  if (named == targets().end()) {
    fmt::print(stderr, "usage: fuzzer --TARGET [FLAG]... CORPUS\n");
    return EXIT_FAILURE;
  }
  target = &*named;

  int status = EXIT_FAILURE;
  maskAlarm(SIG_BLOCK);
  support::runOnLargeStack([&] { status = fuzz(argc, argv); });
  return status;
}
