/*
 * Keeps integers in a word where they fit and goes through GMP for the rest. `Big` loads either
 * form into GMP's memory, an operation changes it there, and `store` brings the result back, with
 * larger values placed in the current arena.
 */
#include "Support/Integer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <gmp.h>

#include "Support/Arena.h"

namespace support {

static_assert(std::is_same_v<mp_limb_t, uint64_t>);

// A value in GMP's own memory, for the length of one operation.
class Integer::Big {
 public:
  explicit Big(Integer integer = {}) {
    if (integer.limbs_ == nullptr) {
      mpz_init_set_si(value, integer.word_);
    } else {
      // The view only borrows the arena's limbs, so they are copied before an operation may write
      // to them. A negative `word_` makes the value negative.
      mpz_t view;
      mpz_init_set(value, mpz_roinit_n(view, integer.limbs_, integer.word_));
    }
  }
  Big(const Big&) = delete;
  Big& operator=(const Big&) = delete;
  ~Big() { mpz_clear(value); }

  Integer store() const {
    // Results that fit go back to a word, which keeps null limbs a sure sign of one: negating 2^63
    // leaves the limbs behind.
    if (mpz_fits_slong_p(value) != 0) return Integer(mpz_get_si(value));
    size_t size = mpz_size(value);
    auto* limbs = Arena::current().allocate<uint64_t>(size);
    std::copy_n(mpz_limbs_read(value), size, limbs);
    Integer integer(mpz_sgn(value) * static_cast<int64_t>(size));
    integer.limbs_ = limbs;
    return integer;
  }

  mpz_t value;
};

Integer Integer::parse(std::string_view digits, int base) {
  int64_t word = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), word, base).ec == std::errc()) return Integer(word);
  // Digits too large for a word end up here, as `from_chars` reports them as out of range.
  Big big;
  if (mpz_set_str(big.value, std::string(digits).c_str(), base) != 0) internalError("Integer::parse: not a number");
  return big.store();
}

Integer Integer::copy() const { return limbs_ == nullptr ? *this : Big(*this).store(); }

Integer Integer::operator-() const {
  // Even a word is negated in GMP, since the negative of -2^63 does not fit one.
  Big big(*this);
  mpz_neg(big.value, big.value);
  return big.store();
}

std::string Integer::toString() const {
  if (limbs_ == nullptr) return std::to_string(word_);
  Big big(*this);
  // Two extra characters leave room for a minus sign and the terminator. The digit count can be
  // one too high, hence the trim below.
  std::string text(mpz_sizeinbase(big.value, 10) + 2, '\0');
  mpz_get_str(text.data(), 10, big.value);
  text.resize(std::strlen(text.c_str()));
  return text;
}

std::strong_ordering Integer::operator<=>(const Integer& other) const {
  if (limbs_ == nullptr && other.limbs_ == nullptr) return word_ <=> other.word_;
  return mpz_cmp(Big(*this).value, Big(other).value) <=> 0;
}

}  // namespace support
