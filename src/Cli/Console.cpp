#include "Cli/Console.h"

#include <csignal>
#include <cstdlib>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal {
namespace {

void print(int stream, std::string_view name, std::string_view text) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  orvanta::writeAll(stream, name, text);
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

bool errorStreamHasColor() {
  const char* terminal = std::getenv("TERM");
  return ::isatty(STDERR_FILENO) == 1 && (terminal == nullptr || std::string_view(terminal) != "dumb");
}

}  // namespace zemtal
