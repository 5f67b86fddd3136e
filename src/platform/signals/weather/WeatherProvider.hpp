#pragma once

#include "signals/device/WeatherSummary.hpp"

#include <expected>
#include <functional>

namespace kobble::platform {

// Where the weather at a place comes from.
class WeatherProvider {
public:
    enum class [[nodiscard]] Error { unreachable, unreadable };

    using Done = std::function<void(std::expected<signals::WeatherSummary, Error>)>;

    virtual ~WeatherProvider() = default;
    // Degrees; `done` runs once, later, on the provider's own thread.
    virtual void weather(double latitude, double longitude, Done done) = 0;
};

} // namespace kobble::platform
