/*
 * Converts between timestamps, file times and text by civil-time arithmetic. `timestampOf` and the
 * reader both end in `timestampAt`, which splits a moment into days since the epoch and
 * picoseconds since midnight. The reader consumes its text from the front and records any mismatch
 * in one flag, so its methods must run in the order of the text, and their results count only if
 * the flag still holds at the end.
 */
#include "Language/Orvanta/Make/Timestamp.h"

#include <algorithm>
#include <cstdlib>

#include <absl/time/civil_time.h>
#include <fmt/core.h>

#include "Support/Unicode.h"

namespace orvanta {
namespace {

constexpr absl::CivilDay kEpoch(1970, 1, 1);
constexpr int64_t kSecond = 1'000'000'000'000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kLastMinuteOfDay = 24 * 60 - 1;
constexpr int kWesternmostOffset = -12 * 60;
constexpr int kEasternmostOffset = 14 * 60;

// Far beyond any file's time, and near enough for its days to be counted.
constexpr int64_t kLastYear = 1'000'000'000'000'000;

// The seconds are added after the minute has been normalised, so 23:59:60 stays on its day with
// 86,400 seconds' worth of picoseconds instead of becoming the next midnight.
Timestamp timestampAt(absl::CivilMinute minute, int64_t picoseconds) {
  return {absl::CivilDay(minute) - kEpoch, (minute.hour() * 60 + minute.minute()) * kMinute + picoseconds};
}

// A mismatch is only noted; the reading goes on to its end.
class TimestampReader {
 public:
  explicit TimestampReader(std::string_view text) : rest_(text) {}

  std::optional<Timestamp> read() {
    absl::CivilDay day = date();
    require(accept('T') || accept(' '));
    int64_t hour = twoDigits(23);
    require(accept(':'));
    int64_t minute = twoDigits(59);
    int64_t picoseconds = accept(':') ? seconds() : 0;
    accept(' ');
    int64_t offset = accept('Z') ? 0 : offsetInMinutes();
    if (!matches_ || !rest_.empty()) return std::nullopt;
    // Subtracting the offset gives UTC and can change the day: 00:30 at +01:00 is minute -30,
    // hence 23:30 on the day before.
    return timestampAt(absl::CivilMinute(day) + (hour * 60 + minute - offset), picoseconds);
  }

 private:
  absl::CivilDay date() {
    int64_t sign = acceptSign().value_or(1);
    // The loop stops once the year passes `kLastYear`, which keeps the product within 64 bits;
    // digits left over then fail the check for `-`.
    int64_t year = digit();
    while (atDigit() && year <= kLastYear) year = year * 10 + digit();
    require(accept('-'));
    int64_t month = twoDigits(12);
    require(accept('-'));
    int64_t dayOfMonth = twoDigits(31);
    absl::CivilDay day(sign * year, month, dayOfMonth);
    // `CivilDay` normalises impossible dates, so 2021-02-30 comes back as 2 March and fails here,
    // as does month 00.
    require(day.month() == month && day.day() == dayOfMonth);
    return day;
  }

  int64_t seconds() {
    int64_t picoseconds = twoDigits(60) * kSecond;
    if (!accept('.')) return picoseconds;
    require(atDigit());
    // `unit` reaches 0 after twelve digits, so further ones are consumed but add nothing.
    for (int64_t unit = kSecond / 10; atDigit(); unit /= 10) picoseconds += digit() * unit;
    return picoseconds;
  }

  int64_t offsetInMinutes() {
    std::optional<int64_t> sign = acceptSign();
    int64_t minutes = twoDigits(14) * 60;
    // Takes `+05:30`, `+0530` and `+05`.
    if (accept(':') || atDigit()) minutes += twoDigits(59);
    int64_t offset = sign.value_or(0) * minutes;
    require(sign && offset >= kWesternmostOffset && offset <= kEasternmostOffset);
    return offset;
  }

  int64_t twoDigits(int64_t largest) {
    int64_t tens = digit();
    int64_t value = tens * 10 + digit();
    require(value <= largest);
    return value;
  }

  int64_t digit() {
    require(atDigit());
    if (!atDigit()) return 0;
    int64_t value = rest_.front() - '0';
    rest_.remove_prefix(1);
    return value;
  }

  std::optional<int64_t> acceptSign() {
    if (accept('-')) return -1;
    return accept('+') ? std::optional<int64_t>(1) : std::nullopt;
  }

  bool accept(char c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  bool atDigit() const { return !rest_.empty() && support::isDigit(rest_.front()); }
  void require(bool condition) { matches_ &= condition; }

  std::string_view rest_;
  bool matches_ = true;
};

}  // namespace

Timestamp timestampOf(std::timespec sinceEpoch) {
  absl::CivilSecond time = absl::CivilSecond(kEpoch) + sinceEpoch.tv_sec;
  return timestampAt(absl::CivilMinute(time), time.second() * kSecond + sinceEpoch.tv_nsec * 1000);
}

std::string showTimestamp(Timestamp timestamp) {
  absl::CivilDay day = kEpoch + timestamp.day;
  // The cap keeps a leap second in the last minute: 86,400 seconds give 23:59 and 60 seconds, not
  // 24:00:00.
  int64_t minutes = std::min(timestamp.picoseconds / kMinute, kLastMinuteOfDay);
  int64_t picoseconds = timestamp.picoseconds - minutes * kMinute;
  std::string fraction = fmt::format(".{:012}", picoseconds % kSecond);
  // `.500000000000` becomes `.5`. For a zero fraction the search finds nothing, `npos + 1` wraps
  // to 0, and the whole text goes, dot included.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return fmt::format("{}{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", day.year() < 0 ? "-" : "", std::abs(day.year()),
                     day.month(), day.day(), minutes / 60, minutes % 60, picoseconds / kSecond, fraction);
}

std::optional<Timestamp> parseTimestamp(std::string_view text) { return TimestampReader(text).read(); }

}  // namespace orvanta
