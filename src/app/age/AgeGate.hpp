#pragma once

#include "app/age/AgeAnswer.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <vector>

namespace kobble::app {

// Friends, visits, deliveries and the nearby features are for people aged 13 and over. The user
// gives month and year of birth once; the status is worked out again at every read, so a user who
// was too young becomes old enough with time. Only the year and month of `now` in the calendar's
// time zone count.
struct AgeGate {
    enum class Status { notAnswered, oldEnough, tooYoung };

    // 13 years and one month: in the month of the 13th birthday the answer is still too young.
    static constexpr int minimumAgeMonths = 157;
    // How far back a birth year may lie.
    static constexpr int oldestAgeYears = 110;

    // The birth years the question offers, newest first.
    static std::vector<int> years(core::Date now, const core::Calendar& calendar);
    // A real month of a year no more than 110 years back, and not after the current month.
    static bool isValid(int birthMonth, int birthYear, core::Date now, const core::Calendar& calendar);
    static bool isOldEnough(int birthMonth, int birthYear, core::Date now, const core::Calendar& calendar);

    static Status status(const std::optional<AgeAnswer>& stored, core::Date now, const core::Calendar& calendar);

    // The outcome of answering the question: its status, and the answer to store, if any. An
    // answer already stored stands (later answers are ignored); an invalid one stores nothing.
    struct Answered {
        Status status = Status::notAnswered;
        std::optional<AgeAnswer> toStore{};
        bool operator==(const Answered&) const = default;
    };
    static Answered answer(const std::optional<AgeAnswer>& stored, int birthMonth, int birthYear, core::Date now,
                           const core::Calendar& calendar);
};

} // namespace kobble::app
