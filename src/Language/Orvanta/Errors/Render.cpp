/*
 * Lays messages out as pages and turns the pages into text. The three printing functions share
 * page, which prunes and renumbers the message, explains its body, and then adds the hints, the
 * list of variables and the link. renderWithScratch runs that layout inside an arena and returns a
 * plain string, which can outlast it. listing adds the headings and sets the level, while a single
 * message is printed with the level it is given.
 */
#include "Language/Orvanta/Errors/Render.h"

#include <algorithm>

#include "Language/Orvanta/Errors/Context.h"
#include "Language/Orvanta/Errors/MessageTypes.h"
#include "Language/Orvanta/Errors/Renumbering.h"
#include "Language/Orvanta/Errors/Texts/Explain.h"
#include "Support/Unicode.h"

namespace orvanta {
namespace {

std::string_view withoutTrailingWhitespace(std::string_view text) {
  size_t kept = 0;
  for (std::string_view rest = text; !rest.empty();) {
    // `rest` has already lost the code point just read, so this is the offset right after it. For
    // "a b  " the result is 3.
    if (!isWhitespace(takeCodePoint(rest))) kept = text.size() - rest.size();
  }
  return text.substr(0, kept);
}

// No line ends in white space, and neither the first nor the last is blank. Line feeds inside a row count from here on.
std::string renderBox(Box box) {
  std::string text;
  for (std::string_view row : box.lines()) {
    // Less or equal, so that an empty row still counts as a line and becomes a blank one between
    // others.
    for (size_t start = 0; start <= row.size();) {
      size_t end = std::min(row.find('\n', start), row.size());
      text += withoutTrailingWhitespace(row.substr(start, end - start));
      // Nothing is added while the text is empty, which drops the blank lines at the start.
      if (!text.empty()) text += '\n';
      start = end + 1;
    }
  }
  while (text.ends_with("\n\n")) text.pop_back();
  return text;
}

Box docLinkParagraph(const PPEOptions& options, const ErrorMessage& message) {
  if (!options.showDocs) return {};
  return vcat(
      {"", line("See {} for more information, ", errorDocUri(message)),
       line("or to contribute content related to this {}.", options.level == Level::Error ? "error" : "warning")});
}

// Pruning comes first, so that the variables of a hint that is not shown get no number.
Box page(const PPEOptions& options, const ErrorMessage& original) {
  // Made anew for each page, so the numbers start at 0 again.
  Renumbering renumbering;
  ErrorMessage renumbered = onTypesInErrorMessage(options.fullHints ? original : pruneHints(original),
                                                  [&](Type type) { return renumbering.replaceUnknowns(type); });
  // Comes after all types are renumbered, because it needs the names they are now shown with; the
  // where block below relies on the same record.
  ErrorMessage message = renumbering.withQuantifiersApart(renumbered);
  Style style(options);
  Box text = message.body.match([&](const auto& body) { return explain(style, body); });
  return vcat({withHints(style, message.hints, indent(text)), renumbering.whereBlock(style),
               docLinkParagraph(options, message)});
}

std::string renderWithScratch(FunctionRef<Box()> layOut) {
  Arena scratch;
  ArenaScope scope(scratch);
  return renderBox(layOut());
}

std::string listing(PPEOptions options, Level level, MultipleErrors messages) {
  // Makes the word in the documentation link agree with the heading.
  options.level = level;
  std::string_view word = level == Level::Error ? "Error" : "Warning";
  if (messages.size() == 1)
    return renderWithScratch([&] { return vcat({line("{} found:", word), page(options, messages[0])}); }) + '\n';

  std::string text;
  for (size_t i = 0; i < messages.size(); ++i) {
    // Three errors are headed "Error 1 of 3:" and so on; no messages at all give an empty text.
    text += fmt::format("{} {} of {}:\n\n{}\n", word, i + 1, messages.size(),
                        renderWithScratch([&] { return moveRight(2, page(options, messages[i])); }));
  }
  return text;
}

}  // namespace

std::string errorDocUri(const ErrorMessage& message) {
  return fmt::format("https://{}/orvanta/documentation/blob/master/errors/{}.md", ZEMTAL_DOCUMENTATION_HOST,
                     errorCode(message));
}

std::string prettyPrintSingleError(const PPEOptions& options, const ErrorMessage& message) {
  return renderWithScratch([&] { return page(options, message); });
}

std::string prettyPrintMultipleErrors(const PPEOptions& options, MultipleErrors errors) {
  return listing(options, Level::Error, errors);
}

std::string prettyPrintMultipleWarnings(const PPEOptions& options, MultipleErrors warnings) {
  return listing(options, Level::Warning, warnings);
}

}  // namespace orvanta
