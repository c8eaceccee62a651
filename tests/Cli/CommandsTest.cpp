// The program as its users run it, with the real `erlc`, `erl`, `git` and `make`.

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Cli/Program.h"
#include "Harness/TemporaryDirectory.h"
#include "Language/Orvanta/Make/Cache.h"
#include "Support/FunctionRef.h"

namespace zemtal::testing {
namespace {

using namespace orvanta;
using support::FunctionRef;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;

  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    return stream << "status " << outcome.status << "\n--- out\n" << outcome.out << "--- err\n" << outcome.err;
  }
};

// Waits until `condition` holds. A program on a busy machine may take long, but not this long.
template <class Condition>
bool eventually(Condition condition) {
  using namespace std::chrono_literals;
  for (auto deadline = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < deadline;
       std::this_thread::sleep_for(10ms)) {
    if (condition()) return true;
  }
  return false;
}

// One of the files that tell of a process; empty if the process has gone, even while it is read.
std::string readOfProcess(pid_t process, std::string_view name) {
  try {
    return readFile(fmt::format("/proc/{}/{}", process, name));
  } catch (const FileError&) {
    return "";
  }
}

// The fields of a process's `stat` from its state on, after its name, which may hold blanks and parentheses; none
// once it is gone.
std::vector<std::string> statusOf(pid_t process) {
  std::string text = readOfProcess(process, "stat");
  size_t name = text.rfind(") ");
  std::istringstream fields(name == std::string::npos ? "" : text.substr(name + 2));
  return {std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
}

// Where `statusOf` has them.
enum StatusField : size_t { kState = 0, kParent = 1, kUserTime = 11, kSystemTime = 12, kStartTime = 19 };

// A zombie has ended too: whoever inherited it may not reap it.
bool hasEnded(pid_t process) {
  std::vector<std::string> status = statusOf(process);
  return status.empty() || status[kState] == "Z" || status[kState] == "X";
}

// The processor time that it has had, in seconds.
double secondsOf(pid_t process) {
  std::vector<std::string> status = statusOf(process);
  if (status.size() <= kSystemTime) return 0;
  return (std::stod(status[kUserTime]) + std::stod(status[kSystemTime])) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// When it started, in the units of the system; empty once it is gone.
std::string startOf(pid_t process) {
  std::vector<std::string> status = statusOf(process);
  return status.size() > kStartTime ? status[kStartTime] : "";
}

// Each followed by a zero byte.
std::string argumentsOf(pid_t process) { return readOfProcess(process, "cmdline"); }

std::vector<pid_t> childrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const std::string& name : listDirectory("/proc")) {
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::vector<std::string> status = statusOf(std::stoi(name));
    if (status.size() > kParent && status[kParent] == std::to_string(parent)) children.push_back(std::stoi(name));
  }
  return children;
}

// The working directory has a name that would trip a shell or a pattern.
class Commands : public ::testing::Test {
 protected:
  Commands() { createDirectory(root); }
  // What a test started, and what those started, go with it, if they have not ended yet. A process is known by its
  // number and the time at which it started, since another can take the number of one that has gone.
  ~Commands() override {
    for (const auto& [process, startedAt] : started_) {
      if (!hasEnded(process) && startOf(process) == startedAt) ::kill(process, SIGKILL);
      ::waitpid(process, nullptr, WNOHANG);
    }
  }

  Outcome shell(const std::string& script) {
    scratch_.write("script", fmt::format("export DESTDIR='{}'; cd '{}' && zemtal() {{ '{}' \"$@\"; }}\n{}", destdir,
                                         root, program, script));
    int status = std::system(fmt::format("cd '{}' && bash script >out 2>err", scratch_.path()).c_str());
    return {WEXITSTATUS(status), readFile(scratch_ / "out"), readFile(scratch_ / "err")};
  }

  void write(const std::string& name, std::string_view text) { scratch_.write(root + '/' + name, text); }
  void writeModule(const std::string& path, const std::string& name, const std::string& body = "") {
    write(path, "module " + name + " where\n" + body);
  }
  std::vector<std::string> ebin() const { return listDirectory(root + "/ebin"); }

  // A project whose `Main` prints `tag`, with no library.
  void writeMain(std::string_view tag) {
    write(".deps/zemtal/lib/.keep", "");
    writeModule("src/Main.zt", "Main",
                fmt::format("foreign import say :: String -> String\nmain :: String\nmain = say \"{}\"\n", tag));
    write("src/Main.core",
          "module 'Main' ['say'/1] attributes []\n'say'/1 = fun (T) -> call 'io':'format'(\"~s~n\", [T])\nend\n");
  }

  // A module beside `Main`, with so many functions that `erlc` takes a while to compile it.
  void writeSlowModule(int functions) {
    std::string module = "foreign import id :: String -> String\n";
    for (int i = 0; i < functions; ++i) module += fmt::format("f{0} :: String -> String\nf{0} x = id (id x)\n", i);
    writeModule("src/Slow.zt", "Slow", module);
    write("src/Slow.core", "module 'Slow' ['id'/1] attributes []\n'id'/1 = fun (X) -> X\nend\n");
  }

  // A project whose program does `first`, a Core Erlang expression, and then runs until it is ended, as a server does.
  void writeServer(std::string_view first = "call 'io':'format'(\"ready~n\", [])") {
    write("src/Slow.zt", "module Slow where\nforeign import forever :: String\n");
    write("src/Slow.core", fmt::format("module 'Slow' ['forever'/0] attributes []\n'forever'/0 = fun () ->\n"
                                       "  do {} call 'timer':'sleep'('infinity')\nend\n",
                                       first));
    writeModule("src/Main.zt", "Main", "import Slow\nmain :: String\nmain = forever\n");
  }

  struct Started {
    pid_t process = 0;
    std::string out;
    std::string err;
  };

  // Starts the program in `root`, as from a shell of the user's own, with every signal as it is by default and then
  // with what `prepare` changes in the new process.
  Started start(std::string command, FunctionRef<void()> prepare = [] {}) {
    std::string name = scratch_ / fmt::format("started {}", ++startedCount_);
    Started started{0, name + ".out", name + ".err"};
    FileDescriptor input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    FileDescriptor output(::open(started.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    FileDescriptor errors(::open(started.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    std::array<char*, 3> words{program.data(), command.data(), nullptr};
    started.process = ::fork();
    if (started.process == 0) {
      sigset_t none;
      sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) ::signal(signal, SIG_DFL);
      rlimit noCore{0, 0};  // SIGQUIT would leave one
      ::setrlimit(RLIMIT_CORE, &noCore);
      if (::chdir(root.c_str()) == 0 && ::dup2(input.number(), 0) == 0 && ::dup2(output.number(), 1) == 1 &&
          ::dup2(errors.number(), 2) == 2) {
        prepare();
        ::execv(words[0], words.data());
      }
      ::_exit(127);
    }
    if (started.process < 0) throw FileError(program, "fork", errno);
    note(started.process);
    return started;
  }

  // The program that `parent` runs with `argument`, noted so that it ends with the test, once `ready` holds for it; 0
  // if there is none in time.
  template <class Ready>
  pid_t childOf(const Started& parent, std::string_view argument, Ready ready) {
    pid_t child = 0;
    eventually([&] {
      std::vector<pid_t> children = childrenOf(parent.process);
      child = children.empty() || argumentsOf(children[0]).find(argument) == std::string::npos ? 0 : children[0];
      if (child != 0) note(child);
      return (child != 0 && ready(child)) || hasEnded(parent.process);
    });
    return hasEnded(parent.process) ? 0 : child;
  }

  // Once it compiles, after a second of processor time. Caught sooner, an `erlc` that lost its `zemtal` would end by
  // itself: its virtual machine, as it starts, writes to the pipe that has lost its reader.
  pid_t erlcOf(const Started& build, std::string_view module) {
    return childOf(build, module, [](pid_t erlc) { return secondsOf(erlc) >= 1; });
  }

  // The `erl` of a run of `writeServer`'s program, once the program is ready.
  pid_t serverOf(const Started& run) {
    return childOf(run, "-noshell", [&](pid_t) { return readFile(run.out) == "ready\n"; });
  }

  // Its status as `waitpid` gives it, and what it printed.
  static std::pair<int, Outcome> finish(const Started& started) {
    int status = 0;
    ::waitpid(started.process, &status, 0);
    return {status, {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(started.out), readFile(started.err)}};
  }

 private:
  void note(pid_t process) { started_.try_emplace(process, startOf(process)); }

  TemporaryDirectory scratch_;
  std::map<pid_t, std::string> started_;
  int startedCount_ = 0;

 protected:
  const std::string root = scratch_ / "my [p]roject*";
  const std::string destdir = scratch_ / "staged root";
  std::string program = ZEMTAL_PROGRAM;
};

// The library comes from `.deps`. If this machine has one installed, only the staged program can overlook it.
class Project : public Commands {
 protected:
  Project() {
    if (isDirectory(zemtallib)) program = ZEMTAL_STAGED_PROGRAM;
  }
};

class Example : public Project, public ::testing::WithParamInterface<std::string> {};

// The staged program, installed below `destdir`.
class Installation : public Commands {
 protected:
  Installation() { program = destdir + "/usr/local/bin/zemtal"; }

  // The program is built already, and the `make` that runs these tests has nothing to say to this one.
  Outcome make(const std::string& target) {
    return shell("MAKEFLAGS= make -s -C '" ZEMTAL_SOURCE_DIR "' --old-file=all PROGRAM='" ZEMTAL_STAGED_PROGRAM "' " +
                 target);
  }
};

const std::string kUsage = "Usage: zemtal COMMAND\n  The zemtal compiler based on orvanta v0.13.6\n";

TEST_F(Commands, PrintHelpAndVersion) {
  std::string page = kUsage + R"(
Available options:
  --version                Show the version number
  -h,--help                Show this help text

Available commands:
  build                    Compile zemtal source files
  init                     init a zemtal project
  run                      run zemtal project

For help using each individual command, run `zemtal COMMAND --help`. For
example, `zemtal build --help` displays options specific to the `build` command.

zemtal 0.0.2
)";
  // With no command before it, a `--help` asks for this page.
  for (std::string arguments : {"", "-h", "--help", "--help build", "-h init --version", "--help biuld"})
    EXPECT_EQ(shell("zemtal " + arguments), (Outcome{0, page, ""})) << arguments;
  for (std::string arguments : {"--version", "build -l --version", "--version --help", "run --version run"})
    EXPECT_EQ(shell("zemtal " + arguments), (Outcome{0, "0.0.2\n", ""})) << arguments;
  EXPECT_THAT(shell("ln -s '" ZEMTAL_PROGRAM "' zt && ./zt").out, StartsWith("Usage: zt COMMAND\n"));
}

// The first `--help` or `-h` after a command asks for its page, and no command runs.
TEST_F(Commands, PrintEachCommandsOwnHelp) {
  const std::string helpRow = "  -h,--help                Show this help text\n";
  const std::string build =
      "Usage: zemtal build [-l|--libraries]\n  Compile zemtal source files\n\nAvailable options:\n"
      "  -l,--libraries           build the libraries to ebin\n" +
      helpRow;
  const std::string init = "Usage: zemtal init\n  init a zemtal project\n\nAvailable options:\n" + helpRow;
  const std::string run = "Usage: zemtal run\n  run zemtal project\n\nAvailable options:\n" + helpRow;
  const std::pair<std::string, std::string> cases[] = {
      {"build --help", build},
      {"build -h", build},
      {"build -h -x", build},
      {"build -l --help", build},
      {"build -lh", build},
      {"build --help extra", build},
      {"build --help --version", build},
      {"init --help", init},
      {"init -h --version", init},
      {"run -h", run},
      {"run --help run", run},
      {"--version run -h", "0.0.2\n"},
  };
  for (const auto& [arguments, page] : cases)
    EXPECT_EQ(shell("zemtal " + arguments), (Outcome{0, page, ""})) << arguments;
  EXPECT_THAT(listDirectory(root), ElementsAre());
  EXPECT_THAT(shell("ln -s '" ZEMTAL_PROGRAM "' zt && ./zt build -h").out,
              StartsWith("Usage: zt build [-l|--libraries]\n"));
}

TEST_F(Commands, RejectWordsThatHaveNoPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"biuld", "Invalid argument `biuld'\n\nDid you mean this?\n    build"},
      {"--vers", "Invalid option `--vers'"},
      {"--libraries build", "Invalid option `--libraries'"},
      {"build --libraries --libraries", "Invalid option `--libraries'"},
      {"build -x", "Invalid option `-x'\n\nDid you mean one of these?\n    -l\n    -h"},
      {"init run more", "Invalid argument `run'"},
      {"biuld --help", "Invalid argument `biuld'\n\nDid you mean this?\n    build"},  // parsing stops at `biuld'
      {"init run --version", "Invalid argument `run'"},
      {"--", "Missing: COMMAND"},
  };
  for (const auto& [arguments, complaint] : cases)
    EXPECT_EQ(shell("zemtal " + arguments), (Outcome{1, "", complaint + "\n\n" + kUsage}));
  EXPECT_THAT(listDirectory(root), ElementsAre());
}

TEST_F(Project, IsLaidOutBuiltAndRun) {
  Outcome init = shell("zemtal init");
  ASSERT_EQ(init.status, 0) << init;
  EXPECT_EQ(init.out, "\"zemtal init finish!\"\n");
  EXPECT_THAT(listDirectory(root), ElementsAre(".deps", "Makefile", "ebin", "src", "test"));
  EXPECT_EQ(readFile(root + "/src/Main.zt").size(), 110U);
  EXPECT_EQ(readFile(root + "/Makefile").size(), 73U);
  EXPECT_EQ(shell("zemtal init"),
            (Outcome{1, "", "zemtal: " + root + "/ebin: createDirectory: already exists (File exists)\n"}));

  Outcome build = shell("zemtal build");
  EXPECT_EQ(build.status, 0);
  EXPECT_EQ(build.err, "");
  EXPECT_THAT(ebin(), ElementsAre("Main.beam", "System.IO.beam", "cache-db.json"));
  EXPECT_EQ(shell("zemtal run"), (Outcome{0, "Let there be Zemtal, running on Erlang VM!\n", ""}));

  // Both the module and its foreign file are UTF-8, whatever the locale.
  write("src/Main.zt",
        "module Main where\r\nimport System.IO\r\nforeign import after :: String -> String\r\n"
        "main :: String\r\nmain = print (after \"λ\")\r\n");
  write("src/Main.core",
        "module 'Main' ['after'/1] attributes []\n'after'/1 = fun (T) -> call 'erlang':'++'(T, \" é\")\nend\n");
  EXPECT_EQ(shell("export LC_ALL=C; zemtal build >/dev/null && zemtal run"), (Outcome{0, "λ é\n", ""}));
}

TEST_F(Project, KeepsAMakefileThatIsThereEvenIfGitIsMissing) {
  write("Makefile", "mine");
  Outcome init = shell("PATH=/nowhere zemtal init");
  EXPECT_EQ(init.status, 1);
  EXPECT_EQ(init.out, "");
  EXPECT_THAT(init.err,
              StartsWith("zemtal init: Makefile already exists and is left as it is.\nzemtal: \nRan commands: \n"));
  EXPECT_THAT(init.err, HasSubstr("which git\n\nException: user error (did not find git in the PATH: /nowhere)\n"));
  EXPECT_EQ(readFile(root + "/Makefile"), "mine");
}

TEST_F(Project, GetsBeamsForItsOwnModulesAndForWhatTheyImport) {
  for (std::string name : {"Deep", "Unused"}) writeModule(".deps/zemtal/lib/" + name + ".zt", name);
  writeModule(".deps/zemtal/lib/Used.zt", "Used", "import Deep\n");
  writeModule("src/some dir/[x].zt", "Other.Name", "import Used\nimport Prim.Row\n");
  writeModule("src/Main.zt", "Main");
  write("spy/erlc", "#!/bin/sh\nshift 2; echo erlc $(basename -a \"$@\"); PATH=${PATH#*:} erlc -o ebin \"$@\"\n");

  Outcome build = shell("chmod +x spy/erlc; ln -s .. 'src/some dir/up'; PATH=spy:$PATH zemtal build | grep erlc");
  EXPECT_EQ(build.out, "erlc Deep.core Used.core\nerlc Main.core\nerlc Other.Name.core\n") << build;
  EXPECT_THAT(ebin(), ElementsAre("Deep.beam", "Main.beam", "Other.Name.beam", "Used.beam", "cache-db.json"));
  CacheDb database = decodeCacheDb(readFile(root + "/ebin/cache-db.json")).value();
  EXPECT_EQ(database.at(moduleNameFromString("Main")).at(root + "/src/Main.zt").contentHash,
            hash("module Main where\n"));
}

TEST_F(Project, EmptiesEbinWithoutFollowingLinks) {
  write("outside/precious", "");
  write("ebin/old/Old.beam", "");
  EXPECT_EQ(shell("zemtal build"),
            (Outcome{1, "",
                     "zemtal: " + root +
                         "/.deps/zemtal/lib: getDirectoryContents: does not exist (No such file or directory)\n"}));
  EXPECT_THAT(ebin(), ElementsAre("old"));

  const Outcome noInput{1, "",
                        "zemtal compile: No input files.\nUsage: For basic information, try the `--help' option.\n"};
  EXPECT_EQ(shell("mkdir -p src .deps/zemtal/lib; ln -s ../outside ebin/link; zemtal build"), noInput);
  EXPECT_THAT(ebin(), ElementsAre());
  EXPECT_EQ(shell("rmdir ebin; ln -s outside ebin; zemtal build"), noInput);
  EXPECT_THAT(listDirectory(root + "/outside"), ElementsAre("precious"));
}

TEST_P(Example, BuildsWithoutAWarningAndPrintsWhatItPromises) {
  Outcome outcome =
      shell("cp -RL '" ZEMTAL_SOURCE_DIR "/examples/" + GetParam() + "/.' . && zemtal build >/dev/null && zemtal run");
  EXPECT_EQ(outcome, (Outcome{0, readFile(root + "/output.txt"), ""}));
}

INSTANTIATE_TEST_SUITE_P(Each, Example, ::testing::ValuesIn(listDirectory(ZEMTAL_SOURCE_DIR "/examples")),
                         [](const auto& example) { return example.param; });

TEST_F(Installation, ServesEveryProjectUntilItIsRemoved) {
  shell(R"(mkdir -p "$DESTDIR/usr/local/lib/zemtal/lib" && echo stale > "$_/Older.zt")");
  Outcome install = make("install");
  ASSERT_EQ(install.status, 0) << install;
  EXPECT_EQ(install.err, "");

  EXPECT_EQ(shell("zemtal init"), (Outcome{0, "\"zemtal init finish!\"\n", ""}));
  EXPECT_THAT(listDirectory(root + "/.deps"), ElementsAre());
  write(".deps/zemtal/lib/Passed/Over.zt", "not a module");
  writeModule("src/Main.zt", "Main", "import Prelude\nmain :: String\nmain = print (show (Just (6 * 7)))\n");
  EXPECT_EQ(shell("zemtal build >/dev/null"), Outcome{});
  EXPECT_THAT(ebin(), ElementsAre("Main.beam", "cache-db.json"));

  // Without DESTDIR, this is the directory that `erl` searches by itself.
  EXPECT_EQ(shell(R"sh(ERL_LIBS=$DESTDIR$(erl -noshell -eval 'io:put_chars(code:lib_dir()), halt().') zemtal run)sh"),
            (Outcome{0, "(Just 42)\n", ""}));

  EXPECT_EQ(make("uninstall"), Outcome{});
  EXPECT_EQ(shell(R"(find "$DESTDIR" -mindepth 1 ! -type d -o -name zemtal)"), Outcome{});
}

TEST_F(Commands, BuildALibraryOverWhatAnEarlierBuildLeft) {
  writeModule("lib/Data/A.zt", "Data.A", "foreign import one :: Integer\n");
  write("lib/Data/A.core", "module 'a' [] attributes [] 'one'/0 = fun () -> 1 end");
  for (std::string name : {"ebin/Gone.core", "ebin/Gone.beam", "ebin/notes.txt", "ebin/cache-db.json", "precious"})
    write(name, "{ not what it seems");
  EXPECT_EQ(
      shell("for end in core info 'bea#'; do ln -s ../precious ebin/Data.A.$end; done; ln -s nothing lib/.#A.zt\n"
            "zemtal build -l"),
      (Outcome{0, "Compiling Data.A\n", "zemtal compile: No files found using pattern: " + root + "/lib/.#A.zt\n"}));
  EXPECT_THAT(ebin(), ElementsAre("Data.A.beam", "notes.txt"));
  EXPECT_EQ(readFile(root + "/precious"), "{ not what it seems");
}

// A folder is walked wherever a link leads to it, so a module reached twice is one too many; only a cycle is cut.
TEST_F(Commands, WalkAFolderAtEveryLinkButRoundNoCycle) {
  writeModule("lib/A/Foo.zt", "Foo");
  EXPECT_EQ(shell("ln -s A lib/B; zemtal build -l"),
            (Outcome{1, "",
                     "Error found:\nat lib/A/Foo.zt:1:1 - 1:17 (line 1, column 1 - line 1, column 17)\n\n"
                     "  Module Foo has been defined multiple times\n\n\n"
                     "See https://zemtal.example/orvanta/documentation/blob/master/errors/DuplicateModule.md for more "
                     "information,\nor to contribute content related to this error.\n\n\n"}));

  Outcome cycle = shell("rm lib/B; ln -s .. lib/A/up; ln -s ../A lib/A/again; zemtal build -l");
  EXPECT_EQ(cycle, (Outcome{0, "Compiling Foo\n", ""}));
  EXPECT_THAT(ebin(), ElementsAre("Foo.beam"));
}

TEST_F(Commands, PrintWarningsThenErrorsAndKeepWhatWasWritten) {
  writeModule("lib/A.zt", "A", "id x = x\n");
  writeModule("lib/B.zt", "B", "import A\nb = missing\n");
  writeModule("lib/C.zt", "C", "import B\n");
  Outcome build = shell("zemtal build --libraries");
  EXPECT_EQ(build.status, 1);
  EXPECT_EQ(build.out, "Compiling A\nCompiling B\n");
  EXPECT_THAT(build.err, StartsWith("Warning found:\nin module A\nat lib/A.zt:2:1"));
  EXPECT_THAT(build.err, HasSubstr("\n\n\nError found:\nin module B\nat lib/B.zt:3:5"));
  EXPECT_THAT(ebin(), ElementsAre("A.core", "A.info", "cache-db.json"));
  EXPECT_EQ(readFile(root + "/ebin/A.info"), R"([("module_info",1),("module_info",0),("id",1)])");
}

TEST_F(Commands, EndWithAReportWhenThePlatformFails) {
  const std::pair<std::string, std::string> cases[] = {
      {"printf 'a\\xC3(' > lib/B.zt; zemtal build -l",
       "lib/B.zt: readFile: invalid argument (cannot decode byte '\\xc3'"},
      {"mkfifo lib/B.zt; zemtal build -l", "lib/B.zt: openFile: invalid argument (not a regular file)"},
      {"printf '\\xFF' > lib/A.core; zemtal build -l", "I/O error while trying to read Main.core\n"},
      {"touch ebin; zemtal build -l", "ebin: createDirectory: already exists"},
      {"mkdir -p ebin/cache-db.json; zemtal build -l", "I/O error while trying to read JSON file: "},
      {"mkdir -p ebin/A.core; zemtal build -l", "I/O error while trying to Write core erlang file\n"},
      {"set -o pipefail; (ulimit -f 0; zemtal build -l 2>&1) | cat >&2", "I/O error while trying to write JSON file: "},
      {"zemtal build -l >/dev/full", "zemtal: <stdout>: writeFile: resource exhausted"},
      {"zemtal build -l >&-", "zemtal: <stdout>: writeFile: invalid argument"},
      {"exec 3> >(true); wait $!; zemtal build -l >&3", "zemtal: <stdout>: writeFile: resource vanished"},
      {"PATH= zemtal build -l", "Exception: user error (did not find erlc in the PATH: )\n"},
      {"PATH= zemtal run", "Exception: user error (did not find erl in the PATH: )\n"},
  };
  for (const auto& [script, report] : cases) {
    Outcome outcome = shell("rm -rf lib ebin; mkdir lib; echo 'module A where' > lib/A.zt\n" + script);
    EXPECT_EQ(outcome.status, 1) << script;
    EXPECT_THAT(outcome.err, HasSubstr(report)) << script;
  }
}

TEST_F(Commands, PassOnTheLinesOfAProgramAndReportItsFailure) {
  write("fake/erl", "#!/bin/sh\nread line || printf 'no input'\nprintf 'one\\ntwo' >&2\nexit 127\n");
  std::string command = "erl -pa '" + root + "/ebin' -noshell -s Main main -s init stop";
  EXPECT_EQ(
      shell("chmod +x fake/erl; echo text | PATH=:fake zemtal run"),
      (Outcome{1, "no input\n",
               fmt::format("one\ntwo\nzemtal: \nRan commands: \n{0}\nwhich erl\n\nException: error running: {0}\n"
                           "exit status: 127. exit code 127 usually means the command does not exist (in the PATH)\n"
                           "stderr: one\ntwo\n\n",
                           command)}));

  write("fake/erl", "#!/bin/sh\nkill -PIPE $$\n");
  EXPECT_THAT(shell("chmod +x fake/erl; PATH=fake zemtal run").err, HasSubstr("\nexit status: -13\nstderr: \n"));
}

// Whatever ends the program while `erlc` or `erl` runs ends that first, and then the program as by the same signal.
TEST_F(Commands, EndTheProgramThatRunsBeforeEndingAsBySignal) {
  auto endAndCheck = [](int signal, const Started& started, pid_t program) {
    ::kill(started.process, signal);
    auto [status, outcome] = finish(started);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal) << ": " << outcome;
    EXPECT_TRUE(hasEnded(program)) << strsignal(signal);
  };
  writeMain("old");
  writeSlowModule(8000);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    Started build = start("build");
    pid_t erlc = erlcOf(build, "Slow.core");
    ASSERT_NE(erlc, 0) << finish(build).second;
    endAndCheck(signal, build, erlc);
  }

  writeServer();
  ASSERT_EQ(shell("zemtal build").status, 0);
  for (int signal : {SIGTERM, SIGINT}) {
    Started run = start("run");
    pid_t erl = serverOf(run);
    ASSERT_NE(erl, 0) << finish(run).second;
    endAndCheck(signal, run, erl);
  }
}

// A stop signal ends the program at once even while what it prints cannot be written, and it passes on what it had read
// of the program's output where it still can.
TEST_F(Commands, EndARunPromptlyAndPassOnWhatItHadRead) {
  writeMain("unused");
  writeServer("call 'io':'put_chars'(call 'lists':'duplicate'(200000, [108, 105, 110, 101, 10]))");  // "line\n"
  ASSERT_EQ(shell("zemtal build").status, 0);
  for (int signal : {SIGTERM, SIGINT}) {
    std::array<int, 2> ends{};
    ASSERT_EQ(::pipe2(ends.data(), O_CLOEXEC), 0);
    FileDescriptor reading(ends[0]);
    FileDescriptor writing(ends[1]);
    Started run = start("run", [&] { ::dup2(writing.number(), STDOUT_FILENO); });
    ASSERT_TRUE(eventually([&] {
      pollfd full{writing.number(), POLLOUT, 0};
      return (::poll(&full, 1, 0) == 0) || hasEnded(run.process);
    }));
    pid_t erl = childOf(run, "-noshell", [](pid_t) { return true; });
    ASSERT_NE(erl, 0) << finish(run).second;
    ::kill(run.process, signal);
    EXPECT_TRUE(eventually([&] { return hasEnded(run.process); })) << strsignal(signal);
    ::kill(run.process, SIGKILL);
    EXPECT_EQ(WTERMSIG(finish(run).first), signal);
    EXPECT_TRUE(hasEnded(erl)) << strsignal(signal);
  }

  writeServer("call 'io':'format'(\"started~n50% done\", [])");
  ASSERT_EQ(shell("zemtal build").status, 0);
  Started run = start("run");
  ASSERT_TRUE(eventually([&] { return readFile(run.out) == "started\n" || hasEnded(run.process); }));
  ::kill(run.process, SIGTERM);
  auto [status, outcome] = finish(run);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(outcome, (Outcome{-1, "started\n50% done\n", ""}));
}

// An interrupt that the caller ignores leaves the build as it was; and one that reaches `erlc` alone makes no build
// pass that lacks a `.beam`.
TEST_F(Commands, BuildEveryBeamThroughAnInterruptThatIsIgnored) {
  writeMain("main");
  writeSlowModule(8000);
  const std::vector<std::string> built{"Main.beam", "Slow.beam", "cache-db.json"};

  // As in a shell at a terminal, where the user presses Ctrl-C.
  int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_TRUE(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
  FileDescriptor held(terminal);
  std::string terminalName = ::ptsname(terminal);
  Started build = start("build", [&] {
    ::setsid();
    int own = ::open(terminalName.c_str(), O_RDWR);
    ::ioctl(own, TIOCSCTTY, 0);
    ::dup2(own, STDIN_FILENO);
    ::signal(SIGINT, SIG_IGN);
  });
  ASSERT_NE(erlcOf(build, "Slow.core"), 0) << finish(build).second;
  char interrupt = 3;
  ASSERT_EQ(::write(terminal, &interrupt, 1), 1);
  Outcome outcome = finish(build).second;
  EXPECT_EQ(outcome, (Outcome{0, "Compiling Main\nCompiling Slow\n", ""}));
  EXPECT_EQ(ebin(), built);

  // Sent to `erlc` by hand, by a caller that ignores it or not.
  for (bool ignored : {true, false}) {
    build = start("build", [&] { ::signal(SIGINT, ignored ? SIG_IGN : SIG_DFL); });
    pid_t erlc = erlcOf(build, "Slow.core");
    ASSERT_NE(erlc, 0) << finish(build).second;
    ::kill(erlc, SIGINT);
    outcome = finish(build).second;
    if (ignored) {
      EXPECT_EQ(outcome.status, 0) << outcome;
      EXPECT_EQ(ebin(), built);
    } else {
      // The virtual machine shows its break menu and ends with status 0, having written nothing.
      EXPECT_EQ(outcome.status, 1) << outcome;
      EXPECT_THAT(outcome.err, HasSubstr("exit status: 0, but it did not write")) << outcome;
    }
  }
}

// A killed build leaves nothing running that could write into a later build's `ebin`.
TEST_F(Commands, RebuildOverWhatAKilledBuildLeft) {
  writeMain("old");
  writeSlowModule(8000);
  Started build = start("build");
  pid_t erlc = erlcOf(build, "Slow.core");
  ASSERT_NE(erlc, 0) << finish(build).second;
  ::kill(build.process, SIGKILL);
  EXPECT_EQ(WTERMSIG(finish(build).first), SIGKILL);

  writeMain("new");
  EXPECT_EQ(shell("rm src/Slow.*; zemtal build >/dev/null && zemtal run"), (Outcome{0, "new\n", ""}));
  ASSERT_TRUE(eventually([&] { return hasEnded(erlc); }));
  EXPECT_EQ(shell("zemtal run"), (Outcome{0, "new\n", ""}));
  EXPECT_THAT(ebin(), ElementsAre("Main.beam", "cache-db.json"));
}

// Builds of one folder take turns, and a run waits for the build under way; but a program that runs holds nothing.
TEST_F(Commands, LetBuildsOfAFolderTakeTurns) {
  const std::string buildWaits = "zemtal build: waiting for another build of this folder to end\n";
  const std::string runWaits = "zemtal run: waiting for a build of this folder to end\n";
  auto compiling = [](pid_t) { return true; };
  writeMain("old");
  writeSlowModule(3000);
  Started first = start("build");
  ASSERT_NE(childOf(first, "Slow.core", compiling), 0) << finish(first).second;
  EXPECT_EQ(shell("zemtal run"), (Outcome{0, "old\n", runWaits}));
  EXPECT_EQ(finish(first).second.status, 0);

  first = start("build");
  ASSERT_NE(childOf(first, "Slow.core", compiling), 0) << finish(first).second;
  writeMain("new");
  shell("rm src/Slow.*");
  Started second = start("build");
  Outcome firstOutcome = finish(first).second;
  EXPECT_EQ(firstOutcome.status, 0) << firstOutcome;
  EXPECT_EQ(firstOutcome.err, "");
  EXPECT_EQ(finish(second).second, (Outcome{0, "Compiling Main\n", buildWaits}));
  EXPECT_THAT(ebin(), ElementsAre("Main.beam", "cache-db.json"));
  EXPECT_EQ(shell("zemtal run"), (Outcome{0, "new\n", ""}));

  writeServer();
  ASSERT_EQ(shell("zemtal build").status, 0);
  Started server = start("run");
  ASSERT_NE(serverOf(server), 0);
  EXPECT_EQ(shell("zemtal build"), (Outcome{0, "Compiling Slow\nCompiling Main\n", ""}));
  ::kill(server.process, SIGTERM);
  EXPECT_EQ(WTERMSIG(finish(server).first), SIGTERM);
}

}  // namespace
}  // namespace zemtal::testing
