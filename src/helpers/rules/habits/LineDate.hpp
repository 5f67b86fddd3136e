#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::helpers {

// The first date written in a line, in the forms people type: "June 12", "12 June", "Jun 12th,
// 2027", "12th of June 2027", "2027-06-12". A date without its year falls in the year of `now`.
struct LineDate {
    core::Date date;  // the day's start in the calendar
    std::string rest; // the line with the date's text taken out
    bool operator==(const LineDate&) const = default;

    static std::optional<LineDate> find(std::string_view line, core::Date now,
                                        const core::Calendar& calendar);
};

} // namespace kobble::helpers
