#pragma once

// Diagnostics as the user reads them.

#include <optional>
#include <string>

#include "Language/Orvanta/Errors.h"

namespace orvanta {

enum class Level { Error, Warning };

/// In the order of the terminal's own numbers.
enum class Color { Black, Red, Green, Yellow, Blue, Magenta, Cyan, White };
enum class ColorIntensity { Dull, Vivid };

struct CodeColor {
  ColorIntensity intensity;
  Color color;
};

inline constexpr CodeColor defaultCodeColor{ColorIntensity::Dull, Color::Yellow};

struct PPEOptions {
  /// What sets fragments of code off. Without it a page holds no terminal escapes.
  std::optional<CodeColor> codeColor = defaultCodeColor;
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
