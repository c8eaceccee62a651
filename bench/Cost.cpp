/*
 * Starts a program, waits for its end, and turns the clock and the kernel's account of it into
 * seconds and MiB. A repeated measurement keeps the smallest figures. A failure to start, to wait
 * or to succeed is thrown, so no cost comes from a failed run.
 */
#include "Cost.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zemtal::bench {
namespace {

pid_t spawnQuietly(std::vector<std::string>& command) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int error = ::posix_spawnp(&child, words.front(), &streams, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // posix_spawnp returns the error number instead of setting errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());
  return child;
}

double seconds(timeval time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; }

}  // namespace

Cost measure(std::vector<std::string> command) {
  auto start = std::chrono::steady_clock::now();
  int status = 0;
  rusage usage{};
  // A nonzero status covers both a failing exit code and death by a signal.
  if (::wait4(spawnQuietly(command), &status, 0, &usage) < 0 || status != 0)
    throw std::runtime_error(command.front() + " failed");
  // Linux gives ru_maxrss in KiB, so 204800 becomes 200 MiB.
  return {.clockSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          .processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime),
          .residentMiB = static_cast<double>(usage.ru_maxrss) / 1024};
}

Cost leastOf(int runs, const std::function<Cost()>& run) {
  Cost least = run();
  while (--runs > 0) {
    Cost next = run();
    // Each figure has its own minimum, so the three may stem from different runs.
    least = {std::min(least.clockSeconds, next.clockSeconds), std::min(least.processorSeconds, next.processorSeconds),
             std::min(least.residentMiB, next.residentMiB)};
  }
  return least;
}

}  // namespace zemtal::bench
