/*
 * Works out whether the user is old enough from a month and year of birth, in whole calendar
 * months. A new answer passes isValid and then status; a stored one goes straight to status, which
 * bounds its numbers before isOldEnough counts the months. Nothing is kept here: the caller stores
 * what answer hands back.
 */
#include "app/age/AgeGate.hpp"

#include "app/dates/CivilDay.hpp"

#include <cstdint>
#include <cstdlib>

namespace kobble::app {
namespace {

// A million still fits the int that isOldEnough takes.
constexpr std::int64_t kLargestYear = 1'000'000;

long long monthCount(long long year, long long month) {
    return year * 12 + month;
}

} // namespace

std::vector<int> AgeGate::years(core::Date now, const core::Calendar& calendar) {
    const int current = CivilDay::local(now, calendar).year;
    std::vector<int> result;
    // Both ends are offered, so 111 years: in 2024 the list runs from 2024 down to 1914.
    for (int year = current; year >= current - oldestAgeYears; --year)
        result.push_back(year);
    return result;
}

bool AgeGate::isValid(int birthMonth, int birthYear, core::Date now, const core::Calendar& calendar) {
    const CivilDay today = CivilDay::local(now, calendar);
    if (birthMonth < 1 || birthMonth > 12) return false;
    if (birthYear < today.year - oldestAgeYears) return false;
    return birthYear < today.year || (birthYear == today.year && birthMonth <= today.month);
}

bool AgeGate::isOldEnough(int birthMonth, int birthYear, core::Date now, const core::Calendar& calendar) {
    const CivilDay today = CivilDay::local(now, calendar);
    // Born in June 2010, the count is 24126; June 2023 gives 24282, 156 months later and still too
    // young, and July 2023 reaches 157.
    return monthCount(today.year, today.month) - monthCount(birthYear, birthMonth) >= minimumAgeMonths;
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
    // A too-young answer is handed back for storing as well, since later reads judge it anew.
    return {status(answer, now, calendar), answer};
}

} // namespace kobble::app
