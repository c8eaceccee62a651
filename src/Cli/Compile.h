#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Language/Orvanta/Options.h"
#include "Language/Zemtal/Make.h"

namespace zemtal {

/// Diagnostics are pages for people, or one line of JSON for programs.
enum class ReportFormat { Pages, Json };

/// Builds the source files that the inputs name or match into the output directory, and prints the warnings and the
/// errors. Gives nothing if there was an error, or nothing to build.
std::optional<Interfaces> compile(const std::vector<std::string>& inputs, const std::string& outputDirectory,
                                  const Options& options, ReportFormat format = ReportFormat::Pages);

}  // namespace zemtal
