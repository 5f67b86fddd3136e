#pragma once

#include "core/Completion.hpp"
#include "signals/device/WeatherSummary.hpp"

namespace kobble::platform {

// Where the weather at a place comes from.
class WeatherProvider {
public:
    enum class [[nodiscard]] Error { unreachable, unreadable };

    using Done = core::Completion<signals::WeatherSummary, Error>;

    virtual ~WeatherProvider() = default;
    // Degrees; `done` runs once, later, on the provider's own thread.
    virtual void weather(double latitude, double longitude, Done done) = 0;
};

} // namespace kobble::platform
