#pragma once

#include <string>

namespace kobble::core {

// Which clock a time of day is written on: the locale's own, or the one the desktop asks for.
enum class HourCycle { regional, twelve, twentyFour };

// How this program writes its times and dates: one locale (the application's language, with the
// desktop's region where the two share a language) and the desktop's 12- or 24-hour choice. The
// program sets it once it knows its language and again whenever the desktop's choice changes;
// every time it writes reads it then, from any thread.
struct ClockStyle {
    std::string locale = "en";
    HourCycle hours = HourCycle::regional;

    bool operator==(const ClockStyle&) const = default;

    static ClockStyle current();
    static void setCurrent(ClockStyle style);
    static void setHours(HourCycle hours);
};

} // namespace kobble::core
