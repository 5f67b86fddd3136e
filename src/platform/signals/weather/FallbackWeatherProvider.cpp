#include "platform/signals/weather/FallbackWeatherProvider.hpp"

#include <utility>

namespace kobble::platform {

FallbackWeatherProvider::FallbackWeatherProvider(std::shared_ptr<WeatherProvider> first,
                                                 std::shared_ptr<WeatherProvider> then)
    : first_(std::move(first)), then_(std::move(then)) {}

void FallbackWeatherProvider::weather(double latitude, double longitude, Done done) {
    first_->weather(
        latitude, longitude,
        [then = std::weak_ptr(then_), latitude, longitude, done = std::move(done)](auto summary) mutable {
            const auto next = then.lock();
            if (summary || !next) {
                done(std::move(summary));
                return;
            }
            next->weather(latitude, longitude, std::move(done));
        });
}

} // namespace kobble::platform
