#pragma once

#include "platform/signals/AbsenceNote.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/weather/WeatherProvider.hpp"
#include "signals/SignalSource.hpp"
#include "signals/device/RoughLocation.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace kobble::platform {

// The location and weather source. The place is the rough one the user gave (no location
// service is asked), published to a tenth of a degree; while the weather is needed, the weather
// there comes from the configured provider at start and every half hour after, on
// "kobble.signals.weather". Without a provider (no service configured) or without a place the
// weather stays off, said once in the log.
//
// Access: "granted" while the user has given a place, "not determined" while not: the user can
// still give one.
class LocationWeatherSource final : public signals::SignalSource {
public:
    using Place = std::function<std::optional<signals::RoughLocation>()>;
    using WeatherNeeded = std::function<bool()>;

    static constexpr double readEvery = 1800; // seconds

    // `place` and `weatherNeeded` are asked on the source's queue. `provider` may be null.
    LocationWeatherSource(std::shared_ptr<WeatherProvider> provider, Place place, WeatherNeeded weatherNeeded,
                          TimerClock& clock = TimerClock::shared());
    ~LocationWeatherSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

    // Halves away from zero: 52.55 becomes 52.6; none for a number that is not finite.
    static std::optional<signals::RoughLocation> rounded(signals::RoughLocation place);

private:
    void read(SourceLoop::Ticket ticket);
    void fetchWeather(SourceLoop::Ticket ticket, const std::optional<signals::RoughLocation>& place);

    std::shared_ptr<WeatherProvider> provider_;
    Place place_;
    WeatherNeeded weatherNeeded_;
    AbsenceNote noPlace_{"weather"};
    AbsenceNote noService_{"weather"};
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
