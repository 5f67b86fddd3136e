#include "platform/nearby/QtNearbyClock.hpp"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::platform {

core::Date QtNearbyClock::now() const { return core::Date::now(); }

void QtNearbyClock::after(double seconds, std::function<void()> body) {
    // Not a number waits not at all; past Qt's longest wait, the longest.
    const double ms = std::isnan(seconds) ? 0 : std::ceil(std::clamp(seconds * 1000, 0.0, double(std::numeric_limits<int>::max())));
    QTimer::singleShot(int(ms), Qt::PreciseTimer, &context_, std::move(body));
}

} // namespace kobble::platform
