#pragma once

#include <map>
#include <string>
#include <vector>

namespace zemtal::testing {

struct Program {
  std::map<std::string, std::string> modules;  ///< Core Erlang, by the module's name
  std::string expectedValue;
};

struct Execution {
  /// The expected text if that denotes the same term; otherwise the term, printed on one line.
  std::string value;
  std::string output;
};

/// Which of `erlc`'s warnings make a module count as refused.
enum class ErlcWarnings {
  Refused,
  /// All but that of a term built and never read, which generated code cannot always prevent.
  UnreadTermsAllowed,
};

/// Compiles each program as `erlc` does and calls its `Main.main`, all on one VM. An exception is the value
/// `{exception,Class,Reason}`.
std::vector<Execution> runOnErlangVm(const std::vector<Program>& programs,
                                     ErlcWarnings warnings = ErlcWarnings::Refused);

}  // namespace zemtal::testing
