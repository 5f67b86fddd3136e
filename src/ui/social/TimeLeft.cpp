#include "ui/social/TimeLeft.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace kobble::ui::social {

std::string timeLeft(core::Date until, core::Date now) {
    const double left = until.since(now);
    // A date past, or one that is no number, has nothing left; a date from a service may lie
    // absurdly far ahead, and is held to what a whole number of hours can say.
    constexpr double furthest = 1e15;
    const double seconds = std::isfinite(left) ? std::clamp(left, 0.0, furthest) : 0.0;
    if (seconds >= 3600)
        return content::L("{count} h", {{"count", std::to_string(static_cast<long long>(std::round(seconds / 3600)))}});
    const auto minutes = std::max(1LL, static_cast<long long>(seconds / 60));
    return content::L("{count} min", {{"count", std::to_string(minutes)}});
}

} // namespace kobble::ui::social
