#include "Harness/ErlangVm.h"

#include "Cli/External.h"
#include "Harness/TemporaryDirectory.h"

namespace zemtal::testing {

std::vector<Execution> runOnErlangVm(const std::vector<Program>& programs) {
  if (programs.empty()) return {};
  TemporaryDirectory scratch;
  auto fileOf = [&](size_t program, const std::string& name) {
    return scratch / (std::to_string(program) + '/' + name);
  };

  std::vector<std::string> arguments{ZEMTAL_SOURCE_DIR "/tests/Harness/run_programs.escript"};
  for (size_t i = 0; i < programs.size(); ++i) {
    scratch.write(fileOf(i, "expected"), programs[i].expectedValue);
    for (const auto& [name, core] : programs[i].modules) scratch.write(fileOf(i, name + ".core"), core);
    arguments.push_back(fileOf(i, ""));
  }
  runExternal("escript", arguments);

  std::vector<Execution> executions;
  for (size_t i = 0; i < programs.size(); ++i)
    executions.push_back({orvanta::readFile(fileOf(i, "value")), orvanta::readFile(fileOf(i, "output"))});
  return executions;
}

}  // namespace zemtal::testing
