#pragma once

#include "platform/signals/weather/WeatherProvider.hpp"

#include <memory>

namespace kobble::platform {

// The weather from `first`, else from `then`: `then` is asked only when `first` answers an error,
// and its answer, error or not, is the one given.
class FallbackWeatherProvider final : public WeatherProvider {
public:
    FallbackWeatherProvider(std::shared_ptr<WeatherProvider> first, std::shared_ptr<WeatherProvider> then);

    void weather(double latitude, double longitude, Done done) override;

private:
    std::shared_ptr<WeatherProvider> first_;
    std::shared_ptr<WeatherProvider> then_;
};

} // namespace kobble::platform
