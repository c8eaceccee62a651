#pragma once

// Diagnostics as the user reads them.

#include <string>

#include "Language/Orvanta/Errors.h"

namespace orvanta {

enum class Level { Error, Warning };

struct PPEOptions {
  bool codeColor = true;       ///< whether fragments of code are set off by terminal escapes
  bool fullHints = false;      ///< whether redundant hints and deeply nested parts are shown too
  Level level = Level::Error;  ///< what the link to the documentation calls the diagnostic
  bool showDocs = true;        ///< whether that link is there
  std::string relativeDir;     ///< the directory to which file names are relative
};

/// The address of the documentation for the message's code.
std::string errorDocUri(const ErrorMessage& message);

/// The page of one message, without a heading.
std::string prettyPrintSingleError(const PPEOptions& options, const ErrorMessage& message);

/// A page for each message, under a heading that counts them.
std::string prettyPrintMultipleErrors(const PPEOptions& options, MultipleErrors errors);
std::string prettyPrintMultipleWarnings(const PPEOptions& options, MultipleErrors warnings);

}  // namespace orvanta
