/*
 * Converts between clock text such as "09:30", minutes since midnight and dates. `minutes` reports
 * no errors: text it cannot use gives 0, the same as "00:00", and `date` builds on that result.
 * `string` goes the other way, from a date to padded text.
 */
#include "helpers/plans/SchoolPlanTime.hpp"

#include "helpers/options/LocalDay.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace kobble::helpers::SchoolPlanTime {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The two failures are kept apart because `minutes` skips a piece that is no number but gives up
// on one too large.
struct Piece {
    enum class Kind { number, notNumber, tooLarge } kind = Kind::notNumber;
    std::int64_t value = 0;
};

// An optional sign, then one or more ASCII digits and nothing else.
Piece readPiece(std::string_view text) {
    const bool signed_ = !text.empty() && (text.front() == '+' || text.front() == '-');
    const std::string_view digits = text.substr(signed_ ? 1 : 0);
    // With only digits let through, `from_chars` can fail only by overflow, the one error checked
    // below.
    if (digits.empty() || !std::ranges::all_of(digits, isDigit)) return {};
    // from_chars reads a leading minus itself but refuses a plus.
    const std::string_view number = text.front() == '+' ? digits : text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) return {.kind = Piece::Kind::tooLarge};
    return {.kind = Piece::Kind::number, .value = value};
}

std::string twoDigits(int value) {
    return {char('0' + value / 10), char('0' + value % 10)};
}

} // namespace

std::int64_t minutes(std::string_view time) {
    std::array<std::int64_t, 2> numbers{};
    std::size_t count = 0;
    while (!time.empty()) {
        const auto colon = std::min(time.find(':'), time.size());
        // Empty pieces are skipped, so "9::30" reads like "9:30".
        if (colon > 0) {
            const Piece piece = readPiece(time.substr(0, colon));
            if (piece.kind == Piece::Kind::tooLarge) return 0;
            if (piece.kind == Piece::Kind::number) {
                // A third number makes the whole text unusable.
                if (count == numbers.size()) return 0;
                numbers[count++] = piece.value;
            }
        }
        // The last piece has no colon after it, and removing more than the text's size is not
        // allowed.
        time.remove_prefix(std::min(colon + 1, time.size()));
    }
    std::int64_t hours = 0;
    std::int64_t sum = 0;
    // "09:30" gives 9 * 60 + 30 = 570. Neither part is checked for range, so "9:75" gives 615,
    // which `date` reads as 10:15.
    if (count != 2 || __builtin_mul_overflow(numbers[0], 60, &hours) || __builtin_add_overflow(hours, numbers[1], &sum))
        return 0;
    return sum;
}

core::Date date(std::string_view time, core::Date now, const core::Calendar& calendar) {
    const std::int64_t total = minutes(time);
    const std::int64_t hour = total / 60;
    const std::int64_t minute = total % 60;
    // "24:00" gives hour 24 and falls back to `now`, while unreadable text gives 0 and so means
    // midnight. The minute needs its own check: "0:-30" totals -30, which divides to hour 0 and
    // minute -30.
    if (hour < 0 || hour > 23 || minute < 0) return now;
    return calendar.atTime(now, int(hour), int(minute), 0).value_or(now);
}

std::string string(core::Date date, const core::Calendar& calendar) {
    // A stored date past the calendar's years has no wall clock to read: it reads as midnight.
    if (!LocalDay::countable(date)) return "00:00";
    // The clamp keeps the text within "00:00" to "23:59" and each part within the two digits
    // `twoDigits` can write.
    const int minuteOfDay = std::clamp(LocalDay::of(date, calendar).minuteOfDay, 0, 24 * 60 - 1);
    return twoDigits(minuteOfDay / 60) + ":" + twoDigits(minuteOfDay % 60);
}

} // namespace kobble::helpers::SchoolPlanTime
