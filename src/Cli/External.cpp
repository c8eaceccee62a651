#include "Cli/External.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <ranges>
#include <vector>

#include <absl/cleanup/cleanup.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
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

Pipe createPipe(int flags = 0) {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC | flags) != 0) throw FileError("<pipe>", "createPipe", errno);
  return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

// The signals by which users stop a program. While another program runs, each of them that would end this one is
// caught: that program is killed and waited for, and then this one ends as by the signal. Killed, because the Erlang VM
// puts off SIGTERM until `main` or the compilation has returned.
constexpr std::array kStopSignals{SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// Safe in a signal handler, and so in a new process before it becomes another program.
void actByDefault(int signal) {
  struct sigaction byDefault{};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(signal, &byDefault, nullptr);
}

std::atomic<int> stopSignal{0};
std::atomic<int> stopPipeWriting{-1};

extern "C" void noteStopSignal(int signal) {
  int savedErrno = errno;
  stopSignal.store(signal);
  char byte = 0;
  [[maybe_unused]] ssize_t written = ::write(stopPipeWriting.load(), &byte, 1);
  errno = savedErrno;
}

// Catches the stop signals for as long as one lives. Programs may run on several threads at once; the first of these
// to be made starts catching and the last to go stops it. Once a stop signal has come, the reading end of the pipe
// stays readable, so that every thread that waits on a program sees it.
class StopSignals {
 public:
  StopSignals() {
    Catching& catching = state();
    std::lock_guard lock(catching.mutex);
    if (catching.users++ > 0) return;
    struct sigaction caught{};
    caught.sa_handler = noteStopSignal;
    caught.sa_flags = SA_RESTART;
    sigemptyset(&caught.sa_mask);
    for (int signal : kStopSignals) {
      struct sigaction previous{};
      ::sigaction(signal, nullptr, &previous);
      // One that is ignored, as `nohup` and a shell's `&` leave some, or that has a handler of its own, stays so.
      if ((previous.sa_flags & SA_SIGINFO) != 0 || previous.sa_handler != SIG_DFL) continue;
      ::sigaction(signal, &caught, nullptr);
      catching.replaced.push_back({signal, previous});
    }
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The program has ended by now; if a stop signal came meanwhile, this one ends as by it.
  ~StopSignals() {
    Catching& catching = state();
    {
      std::lock_guard lock(catching.mutex);
      if (--catching.users == 0) {
        for (const auto& [signal, previous] : catching.replaced) ::sigaction(signal, &previous, nullptr);
        catching.replaced.clear();
      }
    }
    if (int signal = stopSignal.load(); signal != 0) endAsBy(signal);
  }

  static int pipe() { return state().pipe.reading.number(); }

  // Run in a new process before it becomes another program, where only what is safe in a signal handler may be done.
  static void forgetInNewProcess() {
    for (int signal : kStopSignals) {
      struct sigaction current{};
      ::sigaction(signal, nullptr, &current);
      if (current.sa_handler == noteStopSignal) actByDefault(signal);
    }
  }

 private:
  struct Catching {
    std::mutex mutex;
    int users = 0;
    std::vector<std::pair<int, struct sigaction>> replaced;
    Pipe pipe = createPipe(O_NONBLOCK);  // a handler must never wait
    Catching() { stopPipeWriting.store(pipe.writing.number()); }
  };

  static Catching& state() {
    static Catching catching;
    return catching;
  }

  [[noreturn]] static void endAsBy(int signal) {
    actByDefault(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal);  // not reached
  }
};

// One of a program's two output streams.
struct Relay {
  // Gives back what it did not write, which it leaves only once a stop signal has come.
  std::function<std::string_view(std::string_view)> print;
  Pipe pipe = createPipe();
  std::string held;  // read but not written: the line until it is finished, and what a stop signal held up

  void passOn() {
    std::array<char, 1 << 16> buffer;
    ssize_t count = ::read(pipe.reading.number(), buffer.data(), buffer.size());
    if (count <= 0) {
      pipe.reading.close();
      passOnTheRest();
      return;
    }
    held.append(buffer.data(), count);
    size_t wholeLines = held.rfind('\n') + 1;  // 0 when there is no newline, as npos + 1 wraps round
    held.erase(0, wholeLines - print(std::string_view(held).substr(0, wholeLines)).size());
  }

  // Once the stream has closed or the program has been killed, with the last line finished.
  void passOnTheRest() {
    if (!held.empty() && held.back() != '\n') held += '\n';
    held.erase(0, held.size() - print(held).size());
  }
};

// A program that a signal ended has the negated number of the signal as its status.
int waitFor(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) < 0) throw FileError("<process>", "waitForProcess", errno);
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// Passes on what the program prints until it has closed both streams and ended, or until a stop signal comes, which
// kills it; what had been read by then is passed on as far as the streams take it at once. Gives its status. Without a
// handle on the process, which old kernels lack, the end is only waited for.
int relayUntilEnded(pid_t child, Relay& output, Relay& errors) {
  FileDescriptor running(static_cast<int>(::syscall(SYS_pidfd_open, child, 0)));  // readable once it has ended
  while (output.pipe.reading.isOpen() || errors.pipe.reading.isOpen() || running.isOpen()) {
    std::array<pollfd, 4> ready{{{output.pipe.reading.number(), POLLIN, 0},
                                 {errors.pipe.reading.number(), POLLIN, 0},
                                 {StopSignals::pipe(), POLLIN, 0},
                                 {running.number(), POLLIN, 0}}};
    if (::poll(ready.data(), ready.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw FileError("<pipe>", "poll", errno);
    }
    if (ready[2].revents != 0) {
      ::kill(child, SIGKILL);
      break;
    }
    if (ready[0].revents != 0) output.passOn();
    if (ready[1].revents != 0) errors.passOn();
    if (ready[3].revents != 0) running.close();
  }
  int status = waitFor(child);
  output.passOnTheRest();
  errors.passOnTheRest();
  return status;
}

bool isIgnored(int signal) {
  struct sigaction current{};
  ::sigaction(signal, nullptr, &current);
  return (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN;
}

// This one's, for the program. The Erlang VM catches SIGINT and SIGQUIT even where they are ignored, and on SIGINT it
// shows its break menu, reads the end of its input and exits with status 0: `erlc` would stop with nothing written and
// pass. `+Bd`, ahead of any flags of the user's, has the VM leave both as it found them.
std::vector<std::string> environmentForProgram() {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
  if (!isIgnored(SIGINT) && !isIgnored(SIGQUIT)) return variables;
  constexpr std::string_view kFlags = "ERL_AFLAGS=";
  auto flags =
      std::ranges::find_if(variables, [&](const std::string& variable) { return variable.starts_with(kFlags); });
  if (flags == variables.end())
    variables.push_back(std::string(kFlags) + "+Bd");
  else
    flags->insert(kFlags.size(), "+Bd ");
  return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// What a new process does to become the program, where only what is safe in a signal handler may be done. On a failure
// it reports the error through `failures`.
[[noreturn]] void becomeProgram(const std::string& path, char* const* words, char* const* environment, pid_t parent,
                                const sigset_t& signalMask, Pipe& output, Pipe& errors, Pipe& failures) {
  // The program ends with this one, even if this one is killed.
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
  StopSignals::forgetInNewProcess();
  // The signals that `prepareConsole` ignores would stay ignored.
  for (int signal : {SIGPIPE, SIGXFSZ}) actByDefault(signal);
  ::pthread_sigmask(SIG_SETMASK, &signalMask, nullptr);

  int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (input >= 0 && ::dup2(input, STDIN_FILENO) >= 0 && ::dup2(output.writing.number(), STDOUT_FILENO) >= 0 &&
      ::dup2(errors.writing.number(), STDERR_FILENO) >= 0)
    ::execve(path.c_str(), words, environment);
  int error = errno;
  [[maybe_unused]] ssize_t written = ::write(failures.writing.number(), &error, sizeof error);
  ::_exit(127);
}

pid_t spawn(const std::string& path, std::vector<std::string> words, Pipe& output, Pipe& errors) {
  std::vector<char*> arguments = pointersTo(words);
  std::vector<std::string> variables = environmentForProgram();
  std::vector<char*> environment = pointersTo(variables);
  Pipe failures = createPipe();
  pid_t parent = ::getpid();

  // Until the new process has set its handlers back, a stop signal must not reach it.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (int signal : kStopSignals) sigaddset(&stopSignals, signal);
  sigset_t signalMask;
  ::pthread_sigmask(SIG_BLOCK, &stopSignals, &signalMask);
  pid_t child = ::fork();
  if (child == 0)
    becomeProgram(path, arguments.data(), environment.data(), parent, signalMask, output, errors, failures);
  int forkError = errno;
  ::pthread_sigmask(SIG_SETMASK, &signalMask, nullptr);
  if (child < 0) throw FileError(path, "createProcess", forkError);

  output.writing.close();
  errors.writing.close();
  failures.writing.close();
  int error = 0;
  ssize_t count = 0;
  do {
    count = ::read(failures.reading.number(), &error, sizeof error);
  } while (count < 0 && errno == EINTR);
  if (count <= 0) return child;
  ::waitpid(child, nullptr, 0);
  throw FileError(path, "createProcess", error);
}

void run(const std::vector<std::string>& words, const std::vector<std::string>& made) {
  std::string errorText;
  Relay output{[](std::string_view lines) { return printOutputUntil(lines, StopSignals::pipe()); }};
  Relay errors{[&](std::string_view lines) {
    errorText += lines;
    return printErrorUntil(lines, StopSignals::pipe());
  }};
  StopSignals stopSignals;
  pid_t child = spawn(findProgram(words.front()), words, output.pipe, errors.pipe);
  absl::Cleanup abandon = [child] { ::kill(child, SIGKILL); };
  int status = relayUntilEnded(child, output, errors);
  std::move(abandon).Cancel();

  std::string failure;
  if (status != 0) {
    failure =
        fmt::format("exit status: {}{}", status,
                    status == 127 ? ". exit code 127 usually means the command does not exist (in the PATH)" : "");
  } else if (auto missing = std::ranges::find_if_not(made, pathExists); missing != made.end()) {
    failure = fmt::format("exit status: 0, but it did not write {}", *missing);
  } else {
    return;
  }
  throw std::runtime_error(fmt::format("error running: {}\n{}\nstderr: {}", showCommand(words), failure, errorText));
}

}  // namespace

void runExternal(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& made) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  try {
    run(words, made);
  } catch (const std::runtime_error& failure) {
    throw std::runtime_error(
        fmt::format("\nRan commands: \n{}\nwhich {}\n\nException: {}", showCommand(words), program, failure.what()));
  }
}

}  // namespace zemtal
