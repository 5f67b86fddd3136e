#pragma once

#include <array>
#include <optional>

namespace kobble::brain {

// How long a pet stays at an atlas place: one, two or four hours.
enum class VacationLength { oneHour = 1, twoHours = 2, fourHours = 4 };

inline constexpr std::array<VacationLength, 3> vacationLengths{VacationLength::oneHour, VacationLength::twoHours,
                                                               VacationLength::fourHours};

constexpr int hours(VacationLength length) { return static_cast<int>(length); }
constexpr double seconds(VacationLength length) { return hours(length) * 3600.0; }

// Only 1, 2 and 4 name a length.
constexpr std::optional<VacationLength> vacationLength(int hours) {
    for (const VacationLength length : vacationLengths)
        if (kobble::brain::hours(length) == hours) return length;
    return std::nullopt;
}

// The nearest length at or below the hours asked, one hour at the least.
constexpr VacationLength clampedVacation(int hours) {
    if (hours < 2) return VacationLength::oneHour;
    if (hours < 4) return VacationLength::twoHours;
    return VacationLength::fourHours;
}

} // namespace kobble::brain
