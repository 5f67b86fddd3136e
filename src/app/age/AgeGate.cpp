#include "app/age/AgeGate.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kobble::app {
namespace {

constexpr std::int64_t kLargestYear = 1'000'000;

struct YearMonth {
    int year = 0;
    int month = 0; // 1 to 12
};

YearMonth yearMonth(core::Date date, const core::Calendar& calendar) {
    using namespace std::chrono;
    const auto local = sys_seconds(seconds(static_cast<long long>(std::floor(calendar.localSeconds(date)))));
    const year_month_day day{floor<days>(local)};
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month()))};
}

long long monthCount(long long year, long long month) {
    return year * 12 + month;
}

} // namespace

std::vector<int> AgeGate::years(core::Date now, const core::Calendar& calendar) {
    const int current = yearMonth(now, calendar).year;
    std::vector<int> result;
    for (int year = current; year >= current - oldestAgeYears; --year)
        result.push_back(year);
    return result;
}

bool AgeGate::isValid(int birthMonth, int birthYear, core::Date now, const core::Calendar& calendar) {
    const auto [year, month] = yearMonth(now, calendar);
    if (birthMonth < 1 || birthMonth > 12) return false;
    if (birthYear < year - oldestAgeYears) return false;
    return birthYear < year || (birthYear == year && birthMonth <= month);
}

bool AgeGate::isOldEnough(int birthMonth, int birthYear, core::Date now, const core::Calendar& calendar) {
    const auto [year, month] = yearMonth(now, calendar);
    return monthCount(year, month) - monthCount(birthYear, birthMonth) >= minimumAgeMonths;
}

AgeGate::Status AgeGate::status(const std::optional<AgeAnswer>& stored, core::Date now,
                                const core::Calendar& calendar) {
    if (!stored) return Status::notAnswered;
    // The stored numbers come from a file: a year beyond any real one would overflow the month
    // count, and is not old enough.
    const bool plausible = std::abs(stored->birthYear) <= kLargestYear && std::abs(stored->birthMonth) <= kLargestYear;
    const bool oldEnough = plausible && isOldEnough(static_cast<int>(stored->birthMonth),
                                                    static_cast<int>(stored->birthYear), now, calendar);
    return oldEnough ? Status::oldEnough : Status::tooYoung;
}

AgeGate::Answered AgeGate::answer(const std::optional<AgeAnswer>& stored, int birthMonth, int birthYear,
                                  core::Date now, const core::Calendar& calendar) {
    if (stored) return {status(stored, now, calendar)};
    if (!isValid(birthMonth, birthYear, now, calendar)) return {Status::notAnswered};
    AgeAnswer answer{birthYear, birthMonth, now};
    return {status(answer, now, calendar), answer};
}

} // namespace kobble::app
