/*
 * Publishes window facts to the signal hub: each reading from the shared desktop window list is
 * reduced by countsOf to three values, which are written into the snapshot in one update. The
 * ticket taken in start goes with each update, tying it to that run.
 */
#include "platform/signals/workspace/WindowListSource.hpp"

#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <utility>

namespace kobble::platform {

WindowListSource::WindowListSource(std::string display, std::optional<std::uint32_t> ownProcess)
    : display_(std::move(display)), ownProcess_(ownProcess) {}

WindowListSource::~WindowListSource() { stop(); }

signals::SignalKinds WindowListSource::kinds() const {
    return {signals::SignalKind::fullScreen, signals::SignalKind::windowCount};
}

void WindowListSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const SourceRun::Ticket ticket = run_.begin(std::move(hub));
    auto windows = DesktopWindows::shared(display_, ownProcess_);
    if (!windows) {
        absent_.say("no X display: windows are not counted");
        return;
    }
    // The shared list is held for as long as the watch on it exists; stop lets go of them in the
    // opposite order.
    windows_ = std::move(*windows);
    watch_ = windows_->watch([this, ticket](const DesktopWindows::Reading& reading) {
        // The counts are worked out while the reading is at hand and captured by value, so the
        // update does not refer to the reading.
        run_.update(ticket, [counts = countsOf(reading)](signals::SignalSnapshot& s) {
            s.windowCount = counts.windowCount;
            s.fullScreen = counts.fullScreen;
            s.frontWindowExists = counts.frontWindowExists;
        });
    });
}

void WindowListSource::stop() {
    watch_.reset(); // waits for a call under way
    windows_.reset();
    run_.end();
}

// With no active window, or one that is not in the list, front is the end and both flags are
// false. Full screen does not ask for an ordinary window: two ordinary windows and an active
// full-screen one that is neither ordinary nor our own give 2, true, false.
WindowListSource::Counts WindowListSource::countsOf(const DesktopWindows::Reading& reading) {
    const auto& windows = reading.windows;
    const auto front = reading.active ? std::ranges::find(windows, stage::WindowID(*reading.active), &stage::WindowInfo::id)
                                      : windows.end();
    return {.windowCount = static_cast<int>(std::ranges::count_if(windows, &stage::WindowInfo::isNormal)),
            .fullScreen = front != windows.end() && !front->own && front->fullScreen,
            .frontWindowExists = front != windows.end() && front->isNormal()};
}

} // namespace kobble::platform
