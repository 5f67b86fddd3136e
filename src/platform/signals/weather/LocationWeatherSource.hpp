#pragma once

#include "platform/signals/AbsenceNote.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/weather/LocationReader.hpp"
#include "platform/signals/weather/WeatherProvider.hpp"
#include "signals/SignalSource.hpp"
#include "signals/device/RoughLocation.hpp"

#include <memory>
#include <mutex>
#include <optional>

namespace kobble::platform {

// The location and weather source. The place is the one the user gave (`SourceConfig::place`),
// else the one the location reader finds (the desktop's location portal); it is published to a
// tenth of a degree, at start and every half hour after, on "kobble.signals.weather". While the
// weather is needed, each place brings the weather there from the provider. Without a provider
// (no weather service or website configured) or without a place the weather stays off, said once
// in the log.
class LocationWeatherSource final : public signals::SignalSource {
public:
    static constexpr double readEvery = 1800; // seconds

    // Either may be null: no weather, or no place but the user's.
    LocationWeatherSource(std::shared_ptr<WeatherProvider> provider, std::shared_ptr<LocationReader> reader,
                          TimerClock& clock = TimerClock::shared());
    ~LocationWeatherSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;
    // Returns once the work queued so far has run, for callers that must see its requests.
    void drain() { loop_.queue().drain(); }
    // A new place from the user is read at once.
    void reconfigure(const signals::SourceConfig& config) override;

    // Halves away from zero: 52.55 becomes 52.6; none for a number that is not finite.
    static std::optional<signals::RoughLocation> rounded(signals::RoughLocation place);

private:
    void read(SourceLoop::Ticket ticket);
    void publish(SourceLoop::Ticket ticket, const LocationReader::Answer& answer);
    void fetchWeather(SourceLoop::Ticket ticket, const signals::RoughLocation& place);

    std::shared_ptr<WeatherProvider> provider_;
    std::shared_ptr<LocationReader> reader_;
    std::mutex placeLock_;
    std::optional<signals::RoughLocation> userPlace_;
    SourceLoop::Ticket ticket_ = 0;
    // Answers of the reader come back only while this source lives (it asks on the main thread).
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    AbsenceNote noPlace_{"weather"};
    AbsenceNote noService_{"weather"};
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
