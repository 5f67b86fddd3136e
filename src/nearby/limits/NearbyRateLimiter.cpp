#include "nearby/limits/NearbyRateLimiter.hpp"

#include <algorithm>

namespace kobble::nearby {

namespace {

constexpr double kHour = 3600;

} // namespace

NearbyRateLimiter::NearbyRateLimiter(int burst, double interval, int perHour, core::Date now)
    : burst_(burst), interval_(interval), perHour_(perHour), tokens_(burst), last_(now) {}

bool NearbyRateLimiter::allow(core::Date now) {
    const double elapsed = std::max(now.since(last_), 0.0);
    tokens_ = std::min(burst_, tokens_ + elapsed / interval_);
    last_ = now;
    // One exactly an hour old still counts.
    std::erase_if(hour_, [now](core::Date allowed) { return now.since(allowed) > kHour; });
    if (tokens_ < 1 || std::ssize(hour_) >= perHour_) return false;
    tokens_ -= 1;
    hour_.push_back(now);
    return true;
}

} // namespace kobble::nearby
