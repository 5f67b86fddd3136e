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
    constexpr double longStay = 10 * 3600;
    if (seconds >= longStay)
        return content::L("{count} h", {{"count", content::LN(static_cast<long long>(std::round(seconds / 3600)))}});
    const auto minutes = std::max(1LL, static_cast<long long>(seconds / 60));
    if (minutes < 60) return content::L("{count} min", {{"count", content::LN(minutes)}});
    const std::string hours = content::LN(minutes / 60);
    if (minutes % 60 == 0) return content::L("{count} h", {{"count", hours}});
    return content::L("{hours} h {minutes} min", {{"hours", hours}, {"minutes", content::LN(minutes % 60)}});
}

} // namespace kobble::ui::social
