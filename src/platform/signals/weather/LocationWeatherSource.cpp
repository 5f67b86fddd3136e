#include "platform/signals/weather/LocationWeatherSource.hpp"

#include "signals/SignalSnapshot.hpp"

#include <cmath>
#include <utility>

namespace kobble::platform {

LocationWeatherSource::LocationWeatherSource(std::shared_ptr<WeatherProvider> provider, Place place,
                                             WeatherNeeded weatherNeeded, TimerClock& clock)
    : provider_(std::move(provider)), place_(std::move(place)), weatherNeeded_(std::move(weatherNeeded)),
      loop_("weather", clock) {}

LocationWeatherSource::~LocationWeatherSource() { stop(); }

signals::SignalKinds LocationWeatherSource::kinds() const {
    return {signals::SignalKind::location, signals::SignalKind::weather};
}

void LocationWeatherSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), readEvery, [this](SourceLoop::Ticket t) { read(t); }, SourceLoop::FirstTick::now);
}

void LocationWeatherSource::stop() {
    loop_.stop();
}

std::optional<signals::RoughLocation> LocationWeatherSource::rounded(signals::RoughLocation place) {
    if (!std::isfinite(place.latitude) || !std::isfinite(place.longitude)) return std::nullopt;
    return signals::RoughLocation{std::round(place.latitude * 10) / 10, std::round(place.longitude * 10) / 10};
}

void LocationWeatherSource::read(SourceLoop::Ticket ticket) {
    const auto place = place_().and_then(&LocationWeatherSource::rounded);
    if (weatherNeeded_()) fetchWeather(ticket, place);
    loop_.run().update(ticket, [&place](signals::SignalSnapshot& s) {
        s.locationAccess = place ? signals::PermissionStatus::granted : signals::PermissionStatus::notDetermined;
        if (place) s.roughLocation = place;
    });
}

void LocationWeatherSource::fetchWeather(SourceLoop::Ticket ticket, const std::optional<signals::RoughLocation>& place) {
    if (!place) {
        noPlace_.say("no place given: no weather");
        return;
    }
    if (!provider_) {
        noService_.say("no weather service configured: no weather");
        return;
    }
    // The answer lands only while this start lasts.
    provider_->weather(place->latitude, place->longitude, [writer = loop_.run().writer(ticket)](auto summary) {
        if (summary) writer.update([&summary](signals::SignalSnapshot& s) { s.weather = *std::move(summary); });
    });
}

} // namespace kobble::platform
