#pragma once

#include "app/signals/LiveHub.hpp"
#include "core/time/Date.hpp"
#include "signals/SourceConfig.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::signals {
class SignalSource;
}
namespace kobble::platform::friends {
class HelperSigner;
}

namespace kobble::platform {

class EventKitSource;
class VolumeEjector;
class WeatherProvider;

// The signal hub over every source this desktop has. A source whose service or file is missing
// says so once in the log and stays quiet. Lives on the main thread, where the bus sources are
// told of changes, the hub's publication runs and the listener hears; the sources re-read on
// their own timers.
class DesktopSignals final : public app::LiveHub {
public:
    using Household = std::shared_ptr<friends::HelperSigner>;

    // `whenBegun`: until `begin`, `setNeeded` only keeps what is needed, so the program can show
    // its first pet before any source starts.
    enum class Start { atOnce, whenBegun };

    // `weather` null: no weather service is configured, and places are published alone.
    // `household`: who signs the requests to the program's own service; none without a service.
    explicit DesktopSignals(Start start = Start::atOnce, std::shared_ptr<WeatherProvider> weather = nullptr,
                            Household household = nullptr);
    ~DesktopSignals() override;

    // The sources the program registers, in the order the hub starts and stops them; `calendar`
    // reads the calendars and task lists.
    static std::vector<std::shared_ptr<signals::SignalSource>> desktopSources(std::shared_ptr<WeatherProvider> weather,
                                                                            std::shared_ptr<EventKitSource> calendar,
                                                                            const Household& household);
    // The sources that read the web: news and followed feeds, site checks, service status, latency,
    // live scores (service status and scores from the program's own service, signed by `household`).
    static std::vector<std::shared_ptr<signals::SignalSource>> webSources(const Household& household = nullptr);
    // The sources that ask the program's own service, signed by `household`: exchange rates,
    // flights and parcels.
    static std::vector<std::shared_ptr<signals::SignalSource>> travelSources(const Household& household = nullptr);

    void setNeeded(signals::SignalKinds kinds, const signals::SourceConfig& config) override;
    // Through UDisks2 on the system bus.
    void eject(const signals::VolumeInfo& volume, std::function<void(bool ejected)> done) override;
    // Starts the sources needed so far; later calls do nothing.
    void begin();
    // A quick reminder copied into the desktop's task list; returns at once.
    void addTask(const std::string& title, core::Date due);

private:
    DesktopSignals(Start start, std::shared_ptr<WeatherProvider> weather, std::shared_ptr<EventKitSource> calendar,
                   const Household& household);

    std::shared_ptr<EventKitSource> calendar_;
    std::unique_ptr<VolumeEjector> ejector_;
    bool begun_;
    std::optional<std::pair<signals::SignalKinds, signals::SourceConfig>> waiting_;
};

} // namespace kobble::platform
