#pragma once

#include "platform/friends/MonotonicTimer.hpp"
#include "platform/signals/weather/WeatherProvider.hpp"

#include <chrono>
#include <memory>

namespace kobble::platform {

// The weather from `first`, else from `then`: `then` is asked when `first` answers an error or
// has not answered within `patience`, and its answer, error or not, is the one given. What
// `first` says after `then` was asked is dropped.
class FallbackWeatherProvider final : public WeatherProvider {
public:
    // The desktop's weather library waits on the weather service's own timeouts, which a stalled
    // connection may never reach; this is as long as a weather tile is left waiting on it.
    static constexpr std::chrono::seconds kPatience{20};

    FallbackWeatherProvider(std::shared_ptr<WeatherProvider> first, std::shared_ptr<WeatherProvider> then,
                            std::unique_ptr<friends::MonotonicTimer> timer = friends::steadyTimer(),
                            std::chrono::steady_clock::duration patience = kPatience);

    void weather(double latitude, double longitude, Done done) override;

private:
    struct Ask;

    std::shared_ptr<WeatherProvider> first_;
    std::shared_ptr<WeatherProvider> then_;
    std::unique_ptr<friends::MonotonicTimer> timer_;
    std::chrono::steady_clock::duration patience_;
};

} // namespace kobble::platform
