#include "platform/signals/workspace/FrontAppSource.hpp"

#include "platform/stage/ProcessAge.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/device/CallApps.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace kobble::platform {

FrontAppSource::FrontAppSource(std::string display, std::optional<std::uint32_t> ownProcess,
                               std::vector<std::filesystem::path> dataDirs, Clock clock)
    : display_(std::move(display)), ownProcess_(ownProcess), dataDirs_(std::move(dataDirs)), clock_(std::move(clock)) {}

FrontAppSource::~FrontAppSource() { stop(); }

signals::SignalKinds FrontAppSource::kinds() const {
    return {signals::SignalKind::frontApp, signals::SignalKind::appRunning, signals::SignalKind::call};
}

void FrontAppSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const SourceRun::Ticket ticket = run_.begin(std::move(hub));
    auto windows = DesktopWindows::shared(display_, ownProcess_);
    if (!windows) {
        absent_.say("no X display: the front application is not known");
        return;
    }
    windows_ = std::move(*windows);
    seen_.reset(); // no watch runs: the last one went with the last stop
    watch_ = windows_->watch([this, ticket](const DesktopWindows::Reading& reading) { changed(ticket, reading); });
}

void FrontAppSource::stop() {
    watch_.reset(); // waits for a call under way
    windows_.reset();
    run_.end();
}

std::optional<std::string> FrontAppSource::entryFor(const app::WindowAppHints& hints) {
    HintsKey key{hints.applicationId, hints.classInstance, hints.className};
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
    if (entries_.size() >= maxRemembered) entries_.clear();
    return entries_[key] = app::desktopEntryFor(hints, dataDirs_);
}

core::Date FrontAppSource::launchOf(const std::string& entry, std::optional<std::uint32_t> pid, core::Date now) {
    if (const auto known = launches_.find(entry); known != launches_.end() && known->second.pid == pid) {
        return known->second.at;
    }
    // A window without its process counts from when it was first seen.
    core::Date at = now;
    if (pid) {
        if (const auto age = processAgeMilliseconds(static_cast<int>(*pid))) at = now.adding(-*age / 1000);
    }
    launches_[entry] = {pid, at};
    return at;
}

// Windows moved, restacked or changed tell nothing here; the applications are read again only
// when the active window or the set of listed windows is another.
void FrontAppSource::changed(SourceRun::Ticket ticket, const DesktopWindows::Reading& reading) {
    Seen seen{reading.active, reading.managed};
    std::ranges::sort(std::get<1>(seen));
    if (std::exchange(seen_, seen) == seen) return;

    // One batch for all: the active window is usually listed already, and counts as running only
    // then.
    std::vector<xcb_window_t> asked = reading.managed;
    if (reading.active && std::ranges::find(asked, *reading.active) == asked.end()) asked.push_back(*reading.active);
    const std::vector<WindowApps::App> apps = windows_->applications(asked);

    const core::Date now = clock_();
    std::set<std::string> running;
    std::map<std::string, core::Date> launchTimes;
    std::optional<std::string> frontId;
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const WindowApps::App& app = apps[i];
        const auto entry = entryFor(app.hints);
        if (reading.active == app.window) frontId = entry;
        const bool listed = i < reading.managed.size();
        if (!entry || !listed || running.contains(*entry)) continue; // the first window of an application wins
        running.insert(*entry);
        launchTimes[*entry] = launchOf(*entry, app.pid, now);
    }
    std::erase_if(launches_, [&](const auto& launch) { return !running.contains(launch.first); });

    const auto frontName = frontId ? std::optional(app::appDisplayName(*frontId, dataDirs_)) : std::nullopt;
    run_.update(ticket, [&](signals::SignalSnapshot& s) {
        if (frontId != s.frontAppDesktopId) s.frontAppChangedAt = now;
        s.frontAppDesktopId = frontId;
        s.frontAppName = frontName;
        s.runningApps = std::move(running);
        s.appLaunchTimes = std::move(launchTimes);
        if (frontId && signals::CallApps::contains(*frontId)) s.callAppFrontAt[*frontId] = now;
    });
}

} // namespace kobble::platform
