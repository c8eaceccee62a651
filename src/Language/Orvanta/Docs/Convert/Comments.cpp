/*
 * Gathers the documentation text from a list of comments: each comment is cut into lines, and
 * those marked with `|` are joined into one text.
 */
#include "Language/Orvanta/Docs/Convert/Comments.h"

#include <ranges>

namespace orvanta::docs {
namespace {

std::optional<std::string_view> docLineContent(std::string_view line) {
  size_t mark = line.find_first_not_of(' ');
  // Spaces alone may stand before the mark; a tab there makes the line an ordinary comment.
  if (mark == std::string_view::npos || line[mark] != '|') return std::nullopt;
  line.remove_prefix(mark + 1);
  // One space after the mark is dropped, so `|   x` gives `  x` and deeper indentation survives.
  return line.starts_with(' ') ? line.substr(1) : line;
}

}  // namespace

std::optional<Symbol> convertComments(List<Comment> comments) {
  std::string text;
  auto addLine = [&](std::string_view line) {
    if (std::optional<std::string_view> content = docLineContent(line)) text.append(*content) += '\n';
  };
  for (const Comment& comment : comments) {
    comment.match([&](const LineComment& line) { addLine(line.text.view()); },
                  [&](const BlockComment& block) {
                    for (auto line : std::views::split(block.text.view(), '\n')) addLine({line.begin(), line.end()});
                  });
  }
  // A bare `|` still adds a line feed, so the text is empty just when no line had the mark.
  return text.empty() ? std::nullopt : std::optional(Symbol(text));
}

}  // namespace orvanta::docs
