#include "Cli/External.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <ranges>

#include <absl/cleanup/cleanup.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Cli/Console.h"
#include "Language/Orvanta/Make/FileSystem.h"
#include "Support/Join.h"

namespace zemtal {
namespace {

using namespace orvanta;

std::string showCommand(const std::vector<std::string>& words) {
  return support::join(words, " ", [](const std::string& word) {
    bool quoted = word.find_first_of(" \t\n\v\f\r") != std::string::npos && word.find('\'') == std::string::npos;
    return quoted ? '\'' + word + '\'' : word;
  });
}

std::string findProgram(const std::string& program) {
  const char* variable = std::getenv("PATH");
  std::string_view searchPath = variable != nullptr ? variable : "";
  for (auto directory : std::views::split(searchPath, ':')) {
    std::string path = joinPath({directory.begin(), directory.end()}, program);
    if (!directory.empty() && ::access(path.c_str(), X_OK) == 0 && !isDirectory(path)) return path;
  }
  throw std::runtime_error(fmt::format("user error (did not find {} in the PATH: {})", program, searchPath));
}

struct Pipe {
  FileDescriptor reading;
  FileDescriptor writing;
};

Pipe createPipe() {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw FileError("<pipe>", "createPipe", errno);
  return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

// One of a program's two output streams.
struct Relay {
  std::function<void(std::string_view)> print;
  Pipe pipe = createPipe();
  std::string unfinishedLine;

  void passOn() {
    std::array<char, 1 << 16> buffer;
    ssize_t count = ::read(pipe.reading.number(), buffer.data(), buffer.size());
    if (count <= 0) {
      pipe.reading.close();
      if (!unfinishedLine.empty()) print(unfinishedLine + '\n');
      return;
    }
    std::string_view text(buffer.data(), count);
    size_t wholeLines = text.rfind('\n') + 1;  // 0 when there is no newline, as npos + 1 wraps round
    if (wholeLines > 0) print(std::exchange(unfinishedLine, {}).append(text.substr(0, wholeLines)));
    unfinishedLine += text.substr(wholeLines);
  }
};

void relayUntilClosed(Relay& output, Relay& errors) {
  while (output.pipe.reading.isOpen() || errors.pipe.reading.isOpen()) {
    std::array<pollfd, 2> ready{{{output.pipe.reading.number(), POLLIN, 0}, {errors.pipe.reading.number(), POLLIN, 0}}};
    if (::poll(ready.data(), ready.size(), -1) < 0) throw FileError("<pipe>", "poll", errno);
    if (ready[0].revents != 0) output.passOn();
    if (ready[1].revents != 0) errors.passOn();
  }
}

pid_t spawn(const std::string& path, std::vector<std::string> words, Pipe& output, Pipe& errors) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&streams, output.writing.number(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, errors.writing.number(), STDERR_FILENO);

  // The signals that `prepareConsole` ignores would stay ignored.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  sigaddset(&signals, SIGXFSZ);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  int error = ::posix_spawn(&child, path.c_str(), &streams, &attributes, pointers.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw FileError(path, "createProcess", error);
  output.writing.close();
  errors.writing.close();
  return child;
}

// A program that a signal ended has the negated number of the signal as its status.
int waitFor(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) < 0) throw FileError("<process>", "waitForProcess", errno);
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

void run(const std::vector<std::string>& words) {
  std::string errorText;
  Relay output{printOutput};
  Relay errors{[&](std::string_view lines) {
    printError(lines);
    errorText += lines;
  }};
  pid_t child = spawn(findProgram(words.front()), words, output.pipe, errors.pipe);
  absl::Cleanup abandon = [child] { ::kill(child, SIGKILL); };
  relayUntilClosed(output, errors);
  std::move(abandon).Cancel();

  int status = waitFor(child);
  if (status == 0) return;
  throw std::runtime_error(fmt::format(
      "error running: {}\nexit status: {}{}\nstderr: {}", showCommand(words), status,
      status == 127 ? ". exit code 127 usually means the command does not exist (in the PATH)" : "", errorText));
}

}  // namespace

void runExternal(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  try {
    run(words);
  } catch (const std::runtime_error& failure) {
    throw std::runtime_error(
        fmt::format("\nRan commands: \n{}\nwhich {}\n\nException: {}", showCommand(words), program, failure.what()));
  }
}

}  // namespace zemtal
