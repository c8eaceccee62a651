/*
 * Makes a random change to a text, or gives a whole sample for an empty one. The text is cut into
 * tokens that are views into it, and the work is done on runs of these: one run is picked, a
 * replacement is found in the text itself or in a sample, and the parts are joined into a new
 * string. Except for single tokens, what a sample lends has its names adapted to the text. The
 * generator is seeded anew for each call, so with the same samples, text and seed determine the
 * result.
 */
#include "Mutator.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace zemtal::fuzzing {
namespace {

using Piece = std::span<const std::string_view>;

enum class Sort { Lower, Upper, Literal, Operator, Opening, Closing, Reserved, Space, LineBreak };

// These are compared with whole tokens, so = is reserved while == is an operator. They do not
// count as names, so borrow leaves them as they are.
constexpr std::string_view kReserved[] = {
    "ado",  "as",     "case",  "class", "data",   "derive", "do",       "else",  "forall", "foreign", "hiding",
    "if",   "import", "in",    "infix", "infixl", "infixr", "instance", "let",   "module", "newtype", "of",
    "then", "type",   "where", "fun",   "end",    "when",   "call",     "apply", "=",      "::",      "->",
    "<-",   "=>",     "|",     "\\",    ".",      ",",      "`",        "--",    "Main",   "zt",      "core"};

bool isIn(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }
bool isWordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '\''; }
bool isOperatorPart(char c) { return isIn(":!#$%&*+./<=>?@\\^|-~", c); }

Sort sortOf(std::string_view token) {
  char first = token.front();
  if (first == ' ') return Sort::Space;
  if (first == '\n') return Sort::LineBreak;
  if (isIn("([{", first)) return Sort::Opening;
  if (isIn(")]}", first)) return Sort::Closing;
  if (isIn("0123456789\"'", first)) return Sort::Literal;
  // This comes before the tests by letter, where Main or case would pass as a name.
  if (std::ranges::find(kReserved, token) != std::end(kReserved)) return Sort::Reserved;
  if (first >= 'A' && first <= 'Z') return Sort::Upper;
  return isWordPart(first) ? Sort::Lower : Sort::Operator;
}

bool isName(Sort sort) { return sort == Sort::Lower || sort == Sort::Upper || sort == Sort::Operator; }

size_t lengthOfToken(std::string_view text) {
  auto run = [&](auto isPart) -> size_t { return std::ranges::find_if_not(text, isPart) - text.begin(); };
  // A string runs through its closing quote, or through the line break or the last character if
  // that comes first: "ab" gives 4, and an unclosed "ab at the end gives 3.
  if (text.front() == '"') return std::min(text.find_first_of("\"\n", 1), text.size() - 1) + 1;
  // No character is in two of these classes, so at most one run is nonzero. The 1 covers brackets,
  // commas and line breaks, and keeps tokenize from looping on an empty token.
  return std::max({size_t{1}, run(isWordPart), run(isOperatorPart), run([](char c) { return c == ' '; })});
}

// Roughly those of Zemtal, of Core Erlang and of JSON alike. Together they are the text.
std::vector<std::string_view> tokenize(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (; !text.empty(); text.remove_prefix(tokens.back().size())) tokens.push_back(text.substr(0, lengthOfToken(text)));
  return tokens;
}

// The tokens must be neighbours in one buffer, since this copies from the start of the first to
// the end of the last.
std::string textOf(Piece piece) { return piece.empty() ? "" : std::string(piece.front().begin(), piece.back().end()); }

// The part must be a subspan of the text, which is split at its two ends.
std::string replace(Piece text, Piece part, const std::string& replacement) {
  return textOf({text.begin(), part.begin()}) + replacement + textOf({part.end(), text.end()});
}

// From `start` to the end of the line or of the brackets around it; a group that opens on the way is taken whole.
Piece restOfPhrase(Piece text, size_t start) {
  size_t end = start;
  for (int depth = 0; end < text.size(); ++end) {
    Sort sort = sortOf(text[end]);
    // Testing before counting keeps the depth from falling below 0. After the = in "= f (a, b), c"
    // this takes " f (a, b)": the first comma is at depth 1, the second at 0.
    if (depth == 0 && (sort == Sort::Closing || sort == Sort::LineBreak || text[end] == ",")) break;
    depth += sort == Sort::Opening ? 1 : sort == Sort::Closing ? -1 : 0;
  }
  return text.subspan(start, end - start);
}

}  // namespace

Mutator::Mutator(const std::vector<std::string>& samples) {
  for (const std::string& sample : samples) {
    // An empty sample would leave pick nothing to choose from, and below a modulus of 0.
    if (!sample.empty()) samples_.push_back(tokenize(sample));
  }
}

std::string Mutator::mutate(std::string_view text, unsigned seed) {
  random_.seed(seed);
  return text.empty() ? textOf(samples_[below(samples_.size())]) : mutateOnce(tokenize(text));
}

std::string Mutator::mutateOnce(Piece text) {
  bool isLocal = below(2) == 0;
  Piece lender = isLocal ? text : samples_[below(samples_.size())];
  auto lend = [&](Piece piece) { return isLocal ? textOf(piece) : borrow(piece, text); };
  Piece term = pickTerm(text);
  Piece lines = pickLines(text);

  // Of the 12 outcomes, 4 change a term, 3 change lines, 2 change a single token, and 3 work with
  // a phrase.
  switch (below(12)) {
    case 0: return replace(text, term, "");
    case 1: return replace(text, term, textOf(term) + ' ' + lend(pickTerm(lender)));
    case 2:
    case 3: return replace(text, term, lend(pickTerm(lender)));
    case 4: return replace(text, lines, "");
    case 5:
    case 6: return replace(text, lines, textOf(lines) + lend(pickLines(lender)));
    case 7:
    case 8: {  // a token, for another of its sort
      size_t own = pick(text, [](std::string_view token) { return token.front() > ' '; });
      size_t other = pick(lender, [&](std::string_view token) { return sortOf(token) == sortOf(text[own]); });
      return replace(text, text.subspan(own, 1), std::string(lender[other]));
    }
    default: {  // what follows `=`, `::`, a bracket or the like, for what follows it elsewhere
      auto leads = [](std::string_view token) {
        return sortOf(token) == Sort::Reserved || sortOf(token) == Sort::Opening;
      };
      size_t own = pick(text, leads);
      size_t other = pick(lender, [&](std::string_view token) { return token == text[own]; });
      std::string phrase = lend(restOfPhrase(lender, other + 1));
      return below(3) == 0 ? replace(text, term, '(' + phrase + ')')
                           : replace(text, restOfPhrase(text, own + 1), phrase);
    }
  }
}

// Most names that the text does not know give way to ones that it does.
std::string Mutator::borrow(Piece piece, Piece text) {
  std::map<std::string_view, std::string_view> renamed;
  std::string borrowed;
  for (std::string_view token : piece) {
    Sort sort = sortOf(token);
    // The first sight of a token settles its replacement, so a name that recurs in the piece stays
    // one name.
    auto [entry, isNew] = renamed.try_emplace(token, token);
    if (isNew && isName(sort) && below(4) != 0 && std::ranges::find(text, token) == text.end())
      entry->second = text[pick(text, [&](std::string_view own) { return sortOf(own) == sort; })];
    borrowed += entry->second;
  }
  return borrowed;
}

template <class Wanted>
size_t Mutator::pick(Piece text, Wanted wanted) {
  size_t position = below(text.size());
  // After 100 more draws any position will do, so callers cannot count on a match. If 1 token in
  // 50 is wanted, about 13% of the calls miss it.
  for (int tries = 0; tries < 100 && !wanted(text[position]); ++tries) position = below(text.size());
  return position;
}

// A name, a literal or a bracketed group.
Mutator::Piece Mutator::pickTerm(Piece text) {
  size_t start = pick(text, [](std::string_view token) {
    Sort sort = sortOf(token);
    return sort == Sort::Lower || sort == Sort::Upper || sort == Sort::Literal || sort == Sort::Opening;
  });
  size_t end = start;
  // The first token is taken even at depth 0, so a plain name gives one token. An opening bracket
  // runs on until the depth is 0 again, whatever the kinds of bracket, or to the end of the text.
  for (int depth = 0; end < text.size() && (end == start || depth > 0); ++end)
    depth += sortOf(text[end]) == Sort::Opening ? 1 : sortOf(text[end]) == Sort::Closing ? -1 : 0;
  return text.subspan(start, end - start);
}

// A line and those that are indented below it, from the line break before them.
Mutator::Piece Mutator::pickLines(Piece text) {
  auto indentAfter = [&](size_t lineBreak) {
    return lineBreak + 1 < text.size() && sortOf(text[lineBreak + 1]) == Sort::Space ? text[lineBreak + 1].size() : 0;
  };
  size_t start = pick(text, [](std::string_view token) { return token == "\n"; });
  // If the first line is at the margin, a next line indented by 2 is taken in, as 2 > 0. A blank
  // line counts as indent 0 and ends the piece.
  size_t end = start + 1;
  while (end < text.size() && (text[end] != "\n" || indentAfter(end) > indentAfter(start))) ++end;
  return text.subspan(start, end - start);
}

}  // namespace zemtal::fuzzing
