/*
 * Runs programs by laying them out in a scratch directory and starting a single escript process,
 * which is given one numbered directory for each program. The answers are then read from the
 * `value` and `output` files in those same directories. Both steps have to happen before the
 * function returns, because the scratch directory is removed with it.
 */
#include "Harness/ErlangVm.h"

#include "Cli/External.h"
#include "Harness/TemporaryDirectory.h"

namespace zemtal::testing {

std::vector<Execution> runOnErlangVm(const std::vector<Program>& programs, ErlcWarnings warnings) {
  if (programs.empty()) return {};
  TemporaryDirectory scratch;
  auto fileOf = [&](size_t program, const std::string& name) {
    return scratch / (std::to_string(program) + '/' + name);
  };

  std::vector<std::string> arguments{ZEMTAL_SOURCE_DIR "/tests/Harness/run_programs.escript"};
  if (warnings == ErlcWarnings::UnreadTermsAllowed) arguments.emplace_back("--allow-unread-terms");
  std::map<std::string_view, std::string> coreFiles;  // by their texts, most of which many programs share
  for (size_t i = 0; i < programs.size(); ++i) {
    scratch.write(fileOf(i, "expected"), programs[i].expectedValue);
    std::string paths;
    for (const auto& [name, core] : programs[i].modules) {
      // The keys are views into `programs`, which outlives the map. A text met before is not
      // written again: the program lists the path below the earlier program's directory.
      auto [file, isNew] = coreFiles.try_emplace(core, fileOf(i, name + ".core"));
      if (isNew) scratch.write(file->second, core);
      paths += file->second + '\n';
    }
    scratch.write(fileOf(i, "modules"), paths);
    arguments.push_back(fileOf(i, ""));
  }
  runExternal("escript", arguments);

  std::vector<Execution> executions;
  for (size_t i = 0; i < programs.size(); ++i)
    executions.push_back({orvanta::readFile(fileOf(i, "value")), orvanta::readFile(fileOf(i, "output"))});
  return executions;
}

}  // namespace zemtal::testing
