/*
 * On a timed loop, finds a place, publishes it rounded and fetches the weather for that rounded
 * place. A tick runs read(), then publish(), then fetchWeather(), and the ticket of the current
 * start is handed along so each result is tied to it. The user's place is shared between callers
 * and the loop, so it is touched only under `placeLock_`.
 */
#include "platform/signals/weather/LocationWeatherSource.hpp"

#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"

#include <cmath>
#include <utility>

namespace kobble::platform {

LocationWeatherSource::LocationWeatherSource(std::shared_ptr<WeatherProvider> provider,
                                             std::shared_ptr<LocationReader> reader, TimerClock& clock)
    : provider_(std::move(provider)), reader_(std::move(reader)), loop_("weather", clock) {}

LocationWeatherSource::~LocationWeatherSource() { stop(); }

signals::SignalKinds LocationWeatherSource::kinds() const {
    return {signals::SignalKind::location, signals::SignalKind::weather};
}

void LocationWeatherSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    {
        // The place is stored before the loop starts, as the first tick comes at once and reads
        // it.
        std::lock_guard guard(placeLock_);
        userPlace_ = config.place;
    }
    ticket_ = loop_.start(std::move(hub), readEvery, [this](SourceLoop::Ticket t) { read(t); },
                          SourceLoop::FirstTick::now);
}

void LocationWeatherSource::stop() { loop_.stop(); }

void LocationWeatherSource::reconfigure(const signals::SourceConfig& config) {
    {
        std::lock_guard guard(placeLock_);
        // The exchange stores the new place and hands back the old one. An unchanged place ends
        // here, sparing another read and weather request.
        if (std::exchange(userPlace_, config.place) == config.place) return;
    }
    loop_.post(ticket_, [this](SourceLoop::Ticket t) { read(t); });
}

std::optional<signals::RoughLocation> LocationWeatherSource::rounded(signals::RoughLocation place) {
    if (!std::isfinite(place.latitude) || !std::isfinite(place.longitude)) return std::nullopt;
    // For example 52.52 becomes 525.2, then 525, then 52.5.
    return signals::RoughLocation{std::round(place.latitude * 10) / 10, std::round(place.longitude * 10) / 10};
}

// The user's place wins; the reader is asked only without one.
void LocationWeatherSource::read(SourceLoop::Ticket ticket) {
    std::optional<signals::RoughLocation> given;
    {
        std::lock_guard guard(placeLock_);
        // Copied so that the lock is not held while publishing or asking the reader.
        given = userPlace_;
    }
    if (given || !reader_) {
        publish(ticket, {.place = given, .access = given ? signals::PermissionStatus::granted
                                                          : signals::PermissionStatus::notDetermined});
        return;
    }
    // The reader is shared and may outlive this source, so its callback checks `alive_` before
    // touching `loop_`. Posting moves the answer from the reader's thread to the loop.
    reader_->locate([this, ticket, alive = std::weak_ptr(alive_)](LocationReader::Answer answer) {
        if (alive.lock()) loop_.post(ticket, [this, answer](SourceLoop::Ticket t) { publish(t, answer); });
    });
}

void LocationWeatherSource::publish(SourceLoop::Ticket ticket, const LocationReader::Answer& answer) {
    const auto place = answer.place.and_then(&LocationWeatherSource::rounded);
    loop_.run().update(ticket, [&](signals::SignalSnapshot& s) {
        s.locationAccess = answer.access;
        // Without a place the earlier one stays in the snapshot, though the access is updated.
        if (place) s.roughLocation = place;
    });
    // The place is published even when nobody needs the weather; only the request is spared.
    if (!loop_.run().needed(ticket).contains(signals::SignalKind::weather)) return;
    if (!place) {
        noPlace_.say("no place given and none from the desktop's location service: no weather");
        return;
    }
    fetchWeather(ticket, *place);
}

void LocationWeatherSource::fetchWeather(SourceLoop::Ticket ticket, const signals::RoughLocation& place) {
    if (!provider_) {
        noService_.say("no weather service configured: no weather");
        return;
    }
    // The answer lands only while this start lasts.
    provider_->weather(place.latitude, place.longitude, [writer = loop_.run().writer(ticket)](auto summary) {
        // A failed answer leaves the last weather standing. The callback holds a writer and not
        // `this`, so it does not need the source itself.
        if (summary) writer.update([&summary](signals::SignalSnapshot& s) { s.weather = *std::move(summary); });
    });
}

} // namespace kobble::platform
