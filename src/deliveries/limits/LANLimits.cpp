#include "deliveries/limits/LANLimits.hpp"

#include <algorithm>

namespace kobble::deliveries::LANLimits {

namespace {

bool withinHour(core::Date at, core::Date now) {
    return at > now.adding(-hour);
}

} // namespace

std::int64_t left(std::span<const core::Date> times, core::Date now) {
    const auto count = std::ranges::count_if(times, [&](core::Date at) { return withinHour(at, now); });
    return std::max<std::int64_t>(0, perHour - count);
}

std::optional<core::Date> opensAgain(std::span<const core::Date> times, core::Date now) {
    std::optional<core::Date> oldest;
    for (const core::Date at : times) {
        if (withinHour(at, now) && (!oldest || at < *oldest)) oldest = at;
    }
    if (!oldest) return std::nullopt;
    return oldest->adding(hour);
}

std::vector<core::Date> recording(std::span<const core::Date> times, core::Date now) {
    std::vector<core::Date> out;
    std::ranges::copy_if(times, std::back_inserter(out), [&](core::Date at) { return withinHour(at, now); });
    out.push_back(now);
    return out;
}

} // namespace kobble::deliveries::LANLimits
