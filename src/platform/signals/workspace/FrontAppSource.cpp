#include "platform/signals/workspace/FrontAppSource.hpp"

#include "platform/signals/workspace/X11RootWatch.hpp"
#include "platform/stage/ProcessAge.hpp"
#include "platform/x11/windows/X11ActiveApp.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/device/CallApps.hpp"

#include <set>
#include <utility>

namespace kobble::platform {
FrontAppSource::FrontAppSource(std::string display, std::vector<std::filesystem::path> dataDirs, Clock clock)
    : display_(std::move(display)), dataDirs_(std::move(dataDirs)), clock_(std::move(clock)),
      loop_("frontApp") {}

FrontAppSource::~FrontAppSource() { stop(); }

signals::SignalKinds FrontAppSource::kinds() const {
    return {signals::SignalKind::frontApp, signals::SignalKind::appRunning, signals::SignalKind::call};
}

void FrontAppSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    refreshWaiting_ = false;
    const auto ticket = loop_.start(std::move(hub));
    loop_.post(ticket, [this](SourceLoop::Ticket t) {
        if (open(t)) refresh(t);
    });
}

void FrontAppSource::stop() {
    loop_.stop();
    loop_.queue().post([this] {
        watch_.reset();
        reader_.reset();
    });
}

bool FrontAppSource::open(SourceLoop::Ticket ticket) {
    auto reader = X11ActiveApp::open(display_);
    auto watch = X11RootWatch::open(display_, [this, ticket] {
        if (refreshWaiting_.exchange(true)) return;
        loop_.post(ticket, [this](SourceLoop::Ticket t) {
            refreshWaiting_ = false;
            refresh(t);
        });
    });
    if (!reader || !watch) {
        loop_.sayAbsent("no X display: the front application is not known");
        return false;
    }
    reader_ = *std::move(reader);
    watch_ = *std::move(watch);
    return true;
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

void FrontAppSource::refresh(SourceLoop::Ticket ticket) {
    if (!reader_) return;
    const core::Date now = clock_();
    const auto front = reader_->front();
    std::set<std::string> running;
    std::map<std::string, core::Date> launchTimes;
    for (const X11ActiveApp::App& client : reader_->clients()) {
        const auto entry = entryFor(client.hints);
        if (!entry || running.contains(*entry)) continue; // the first window of an application wins
        running.insert(*entry);
        launchTimes[*entry] = launchOf(*entry, client.pid, now);
    }
    std::erase_if(launches_, [&](const auto& launch) { return !running.contains(launch.first); });

    const auto frontId = front ? entryFor(front->hints) : std::nullopt;
    const auto frontName = frontId ? std::optional(app::appDisplayName(*frontId, dataDirs_)) : std::nullopt;
    loop_.run().update(ticket, [&](signals::SignalSnapshot& s) {
        if (frontId != s.frontAppDesktopId) s.frontAppChangedAt = now;
        s.frontAppDesktopId = frontId;
        s.frontAppName = frontName;
        s.runningApps = std::move(running);
        s.appLaunchTimes = std::move(launchTimes);
        if (frontId && signals::CallApps::contains(*frontId)) s.callAppFrontAt[*frontId] = now;
    });
}

} // namespace kobble::platform
