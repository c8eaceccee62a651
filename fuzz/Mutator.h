#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zemtal::fuzzing {

/// Changes a text by whole tokens, bracketed groups and lines. What comes out usually still parses, and mostly uses
/// names that the text declares, so it gets as far as the type checker, which changing bytes seldom does.
class Mutator {
 public:
  /// The samples lend their pieces, and must outlive the mutator.
  explicit Mutator(const std::vector<std::string>& samples);

  std::string mutate(std::string_view text, unsigned seed);

 private:
  using Tokens = std::vector<std::string_view>;
  using Piece = std::span<const std::string_view>;

  std::string mutateOnce(Piece text);
  std::string borrow(Piece piece, Piece text);

  size_t below(size_t bound) { return random_() % bound; }

  /// The position of some token that is wanted, or of any token if that proves hard to find.
  template <class Wanted>
  size_t pick(Piece text, Wanted wanted);

  Piece pickTerm(Piece text);
  Piece pickLines(Piece text);

  std::vector<Tokens> samples_;
  std::minstd_rand random_;
};

}  // namespace zemtal::fuzzing
