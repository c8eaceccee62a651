#include "Cli/Console.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal {
namespace {

std::mutex writing;  // so that a text is written whole

void print(int stream, std::string_view name, std::string_view text) {
  std::lock_guard lock(writing);
  orvanta::writeAll(stream, name, text);
}

std::string_view printUntil(int stream, std::string_view name, std::string_view text, int stop) {
  std::lock_guard lock(writing);
  while (!text.empty()) {
    std::array<pollfd, 2> ready{{{stream, POLLOUT, 0}, {stop, POLLIN, 0}}};
    if (::poll(ready.data(), ready.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw orvanta::FileError(name, "poll", errno);
    }
    if (ready[0].revents == 0) break;
    // A pipe that polls as writable takes this much without waiting.
    ssize_t count = ::write(stream, text.data(), std::min(text.size(), size_t{PIPE_BUF}));
    if (count >= 0)
      text.remove_prefix(count);
    else if (errno != EAGAIN && errno != EINTR)
      throw orvanta::FileError(name, "writeFile", errno);
  }
  return text;
}

}  // namespace

void prepareConsole() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGCHLD, SIG_DFL);  // if it is inherited as ignored, the status of other programs is lost
  // Otherwise the next file to be opened would get the stream's number, and with it whatever is printed.
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) == -1) ::open("/dev/null", O_RDONLY);
  }
}

void printOutput(std::string_view text) { print(STDOUT_FILENO, "<stdout>", text); }

void printError(std::string_view text) { print(STDERR_FILENO, "<stderr>", text); }

std::string_view printOutputUntil(std::string_view text, int stop) {
  return printUntil(STDOUT_FILENO, "<stdout>", text, stop);
}

std::string_view printErrorUntil(std::string_view text, int stop) {
  return printUntil(STDERR_FILENO, "<stderr>", text, stop);
}

bool errorStreamHasColor() {
  const char* terminal = std::getenv("TERM");
  return ::isatty(STDERR_FILENO) == 1 && (terminal == nullptr || std::string_view(terminal) != "dumb");
}

}  // namespace zemtal
