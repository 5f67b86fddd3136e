
/*
 * Builds the desktop's list of signal sources, gives them the transports and helpers they need,
 * and hands the list to LiveHub. A hub made with whenBegun holds back the latest setNeeded until
 * begin passes it on; after that each call goes straight to the base. The calendar source is
 * shared: it is in the hub's list, and addTask writes through it. Ejecting a volume goes past the
 * sources to an object of its own.
 */
#include "platform/signals/DesktopSignals.hpp"
#include "platform/friends/SigningTransport.hpp"
#include "platform/signals/MainThreadScheduler.hpp"
#include "platform/signals/bus/focus/FocusStatusSource.hpp"
#include "platform/signals/bus/network/VPNSource.hpp"
#include "platform/signals/bus/power/AccessorySource.hpp"
#include "platform/signals/bus/power/ControllerSource.hpp"
#include "platform/signals/bus/power/PowerSource.hpp"
#include "platform/signals/bus/volumes/VolumeEjector.hpp"
#include "platform/signals/bus/volumes/VolumesSource.hpp"
#include "platform/signals/calendar/ContactsSource.hpp"
#include "platform/signals/calendar/EventKitSource.hpp"
#include "platform/signals/files/DownloadsSizeSource.hpp"
#include "platform/signals/files/DownloadsSource.hpp"
#include "platform/signals/files/FolderSource.hpp"
#include "platform/signals/files/ScreenshotsSource.hpp"
#include "platform/signals/system/CPUSource.hpp"
#include "platform/signals/system/CallSource.hpp"
#include "platform/signals/system/DiskSource.hpp"
#include "platform/signals/system/DisplaySource.hpp"
#include "platform/signals/system/IdleSource.hpp"
#include "platform/signals/system/MemorySource.hpp"
#include "platform/signals/system/NetworkSource.hpp"
#include "platform/signals/system/ThermalSource.hpp"
#include "platform/signals/system/UptimeSource.hpp"
#include "platform/signals/travel/FlightSource.hpp"
#include "platform/signals/travel/ParcelSource.hpp"
#include "platform/signals/travel/RatesSource.hpp"
#include "platform/signals/weather/LocationWeatherSource.hpp"
#include "platform/signals/weather/PortalLocation.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"
#include "platform/signals/web/feeds/FeedParser.hpp"
#include "platform/signals/web/feeds/FeedSource.hpp"
#include "platform/signals/web/feeds/FollowSource.hpp"
#include "platform/signals/web/checks/LatencySource.hpp"
#include "platform/signals/web/checks/QtSiteProbe.hpp"
#include "platform/signals/web/QtWebSocketTransport.hpp"
#include "platform/signals/web/ScoresSource.hpp"
#include "platform/signals/web/checks/SiteSource.hpp"
#include "platform/signals/web/StatusSource.hpp"
#include "platform/signals/workspace/FrontAppSource.hpp"
#include "platform/signals/workspace/WindowListSource.hpp"
#include "signals/scores/ScoresFeed.hpp"

#include <algorithm>
#include <iterator>
#include <unistd.h>

namespace kobble::platform {

namespace {
constexpr double diskInterval = 120; // seconds
}

// Makes the calendar source here, so the private constructor can give the same object to the
// source list and to calendar_.
DesktopSignals::DesktopSignals(Start start, std::shared_ptr<WeatherProvider> weather, Household household)
    : DesktopSignals(start, std::move(weather), std::make_shared<EventKitSource>(), household) {}

// The base is built before the members, so calendar is copied into the list first and moved into
// calendar_ only afterwards. Moving it in the base's call would leave addTask with a null pointer.
DesktopSignals::DesktopSignals(Start start, std::shared_ptr<WeatherProvider> weather,
                               std::shared_ptr<EventKitSource> calendar, const Household& household)
    : LiveHub(desktopSources(std::move(weather), calendar, household), std::make_unique<MainThreadScheduler>()),
      calendar_(std::move(calendar)), ejector_(std::make_unique<VolumeEjector>()), begun_(start == Start::atOnce) {}

// Defined here because the header only declares VolumeEjector, and unique_ptr needs the complete
// type to delete it.
DesktopSignals::~DesktopSignals() = default;

void DesktopSignals::eject(const signals::VolumeInfo& volume, std::function<void(bool)> done) {
    ejector_->eject(volume, std::move(done));
}

void DesktopSignals::addTask(const std::string& title, core::Date due) { calendar_->addReminder(title, due); }

void DesktopSignals::setNeeded(signals::SignalKinds kinds, const signals::SourceConfig& config) {
    if (!begun_) {
        // Replaces an earlier pair whole, so kinds and config come from the same call: after one
        // call for A and one for B, begin asks for B alone.
        waiting_.emplace(kinds, config);
        return;
    }
    LiveHub::setNeeded(kinds, config);
}

void DesktopSignals::begin() {
    // The flag is set even when nothing waits, so the next setNeeded reaches the hub. With atOnce
    // it is true from the start, and begin returns here.
    if (std::exchange(begun_, true) || !waiting_) return;
    LiveHub::setNeeded(waiting_->first, waiting_->second);
    waiting_.reset();
}

// Static because it runs while the base is being built, before calendar_ and the other members
// exist; what it needs comes in as arguments.
std::vector<std::shared_ptr<signals::SignalSource>> DesktopSignals::desktopSources(
    std::shared_ptr<WeatherProvider> weather, std::shared_ptr<EventKitSource> calendar, const Household& household) {
    std::vector<std::shared_ptr<signals::SignalSource>> sources{
        std::make_shared<PowerSource>(),
        std::make_shared<CPUSource>(),
        std::make_shared<ThermalSource>(),
        std::make_shared<DiskSource>(diskInterval),
        std::make_shared<NetworkSource>(),
        std::make_shared<IdleSource>(),
        std::make_shared<UptimeSource>(),
        std::make_shared<MemorySource>(),
        std::make_shared<CallSource>(),
        std::make_shared<FrontAppSource>(std::string(), static_cast<std::uint32_t>(getpid())),
        // The pets' own windows are not the user's.
        std::make_shared<WindowListSource>(std::string(), static_cast<std::uint32_t>(getpid())),
        std::make_shared<VolumesSource>(),
        std::make_shared<DownloadsSource>(),
        std::make_shared<FolderSource>(),
        std::make_shared<ScreenshotsSource>(),
        std::move(calendar),
        std::make_shared<ControllerSource>(),
        std::make_shared<AccessorySource>(),
        std::make_shared<DisplaySource>(),
        std::make_shared<VPNSource>(),
        std::make_shared<DownloadsSizeSource>(),
        std::make_shared<ContactsSource>(),
        std::make_shared<FocusStatusSource>(),
        std::make_shared<LocationWeatherSource>(std::move(weather), std::make_shared<PortalLocation>()),
    };
    // The finished list runs desktop, travel, web. The temporary vectors give up their pointers
    // rather than share them.
    std::ranges::move(travelSources(household), std::back_inserter(sources));
    std::ranges::move(webSources(household), std::back_inserter(sources));
    return sources;
}

// Of the transports made here, only the HTTP ones for status and scores go through signedAs; those
// for feeds, site checks, latency checks and the scores web socket are made without household.
std::vector<std::shared_ptr<signals::SignalSource>> DesktopSignals::webSources(const Household& household) {
    // A feed larger than the reader takes is cut off while it arrives, not after.
    const auto feeds = [](const char* accepts) {
        // Each call makes a transport of its own, because the accept value belongs to the source
        // that asks.
        return std::make_shared<QtHttpTransport>(
            QtHttpTransport::Options{.bodyLimit = FeedParser::maxBytes, .timeoutMs = FeedSource::timeoutMs, .accept = accepts});
    };
    // The scores source gets both an HTTP transport and a web socket, and the two are given the
    // same ScoreBounds::maxBytes.
    return {
        std::make_shared<FeedSource>(feeds(FeedSource::accepts)),
        std::make_shared<FollowSource>(feeds(FollowSource::accepts)),
        std::make_shared<SiteSource>(std::make_shared<QtSiteProbe>()),
        std::make_shared<StatusSource>(friends::signedAs(
            household, std::make_shared<QtHttpTransport>(QtHttpTransport::Options{.timeoutMs = StatusSource::timeoutMs}))),
        std::make_shared<LatencySource>(std::make_shared<QtConnectTimer>()),
        std::make_shared<ScoresSource>(
            friends::signedAs(household, std::make_shared<QtHttpTransport>(QtHttpTransport::Options{
                                             .bodyLimit = signals::ScoreBounds::maxBytes,
                                             .timeoutMs = ScoresSource::requestTimeoutMs})),
            std::make_shared<QtWebSocketTransport>(signals::ScoreBounds::maxBytes)),
    };
}

// All three sources ask through signedAs with default transport options, so no body limit or
// timeout is set here, unlike for the feeds and scores.
std::vector<std::shared_ptr<signals::SignalSource>> DesktopSignals::travelSources(const Household& household) {
    // Captures household by reference, which holds because the lambda is used only within this
    // call; each use makes a separate transport.
    const auto service = [&household] { return friends::signedAs(household, std::make_shared<QtHttpTransport>()); };
    return {
        std::make_shared<RatesSource>(service()),
        std::make_shared<FlightSource>(service()),
        std::make_shared<ParcelSource>(std::make_shared<ServerParcelLookup>(service())),
    };
}

} // namespace kobble::platform
