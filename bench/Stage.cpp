// The part of the compiler that is measured, as a process of its own.
//
//   stage parse SOURCES            reads the `.zt` files in a directory into surface trees
//   stage compile SOURCES OUTPUT   compiles them and the library as `zemtal build` does, up to the `.core` files

#include <cstdlib>

#include <fmt/core.h>

#include "Cli/Compile.h"
#include "Cli/Discovery.h"
#include "Language/Orvanta/CST/Parse.h"
#include "Language/Orvanta/Make/Sources.h"

namespace zemtal::bench {
namespace {

bool parseAll(const std::string& sources) {
  return std::ranges::all_of(readUTF8FilesT(findSourceFiles(sources)), [](const SourceFile& file) {
    Arena arena;
    ArenaScope scope(arena);
    return cst::parseModule(file.path, file.text).has_value();
  });
}

bool compileAll(const std::string& sources, const std::string& output) {
  std::vector<std::string> paths = findSourceFiles(ZEMTAL_SOURCE_DIR "/lib");
  for (std::string& path : findSourceFiles(sources)) paths.push_back(std::move(path));
  return compile(paths, output, driverOptions).has_value();
}

bool runStage(const std::vector<std::string>& arguments) {
  Arena arena;
  ArenaScope scope(arena);
  if (arguments.size() == 2 && arguments[0] == "parse") return parseAll(arguments[1]);
  if (arguments.size() == 3 && arguments[0] == "compile") return compileAll(arguments[1], arguments[2]);
  fmt::print(stderr, "usage: stage parse SOURCES | stage compile SOURCES OUTPUT\n");
  return false;
}

}  // namespace
}  // namespace zemtal::bench

int main(int argc, char** argv) {
  bool succeeded = false;
  support::runOnLargeStack([&] { succeeded = zemtal::bench::runStage({argv + 1, argv + argc}); });
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
