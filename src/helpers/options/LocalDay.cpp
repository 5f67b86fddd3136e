#include "helpers/options/LocalDay.hpp"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace kobble::helpers {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

sys_days dayOf(const LocalDay& local) {
    return sys_days{std::chrono::year{local.year} / local.month / local.day};
}

} // namespace

bool LocalDay::countable(core::Date date) {
    // A day inside each end, so that no time zone's offset carries a date past them.
    constexpr double first = -62135596800.0 + 86400; // 0001-01-01 UTC
    constexpr double last = 253402300799.0 - 86400;  // 9999-12-31 23:59:59 UTC
    return date.secondsSince1970 >= first && date.secondsSince1970 <= last; // false for NaN
}

LocalDay LocalDay::of(core::Date date, const core::Calendar& calendar) {
    const double local = std::floor(calendar.localSeconds(date));
    const auto dayCount = static_cast<long long>(std::floor(local / 86400));
    const std::chrono::year_month_day civil{sys_days{days{dayCount}}};
    return LocalDay{.year = static_cast<int>(civil.year()),
                    .month = static_cast<int>(static_cast<unsigned>(civil.month())),
                    .day = static_cast<int>(static_cast<unsigned>(civil.day())),
                    .minuteOfDay = static_cast<int>((local - static_cast<double>(dayCount) * 86400) / 60)};
}

std::string LocalDay::key() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::string LocalDay::weekKey() const {
    const sys_days day = dayOf(*this);
    // A week belongs to the year of its Thursday; weeks start on Monday.
    const sys_days thursday = day - days{std::chrono::weekday{day}.iso_encoding() - 1} + days{3};
    const std::chrono::year weekYear = std::chrono::year_month_day{thursday}.year();
    const auto week = (thursday - sys_days{weekYear / std::chrono::January / 1}).count() / 7 + 1;
    return fmt::format("{:04}-W{:02}", static_cast<int>(weekYear), week);
}

} // namespace kobble::helpers
