/*
 * Serves a kept snapshot of the front application and renews it when a caller asks after the
 * refresh interval has passed. No timer runs, so without calls nothing is looked up.
 */
#include "platform/x11/windows/FrontAppHub.hpp"

#include "app/links/InstalledApps.hpp"
#include "app/usage/DesktopApps.hpp"

#include <chrono>
#include <utility>

namespace kobble::platform {

FrontAppHub::FrontAppHub(Read read, std::vector<std::filesystem::path> dataDirs, Seconds seconds)
    : read_(std::move(read)), dataDirs_(std::move(dataDirs)), seconds_(std::move(seconds)) {}

std::shared_ptr<FrontAppHub> FrontAppHub::open() {
    auto opened = X11ActiveApp::open();
    if (!opened) return nullptr;
    std::shared_ptr<X11ActiveApp> active = *std::move(opened);
    return std::make_shared<FrontAppHub>([active] { return active->read(); }, app::xdgDataDirs(), [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    });
}

app::SignalSnapshot FrontAppHub::snapshot() const {
    const double now = seconds_();
    if (!readAt_ || now - *readAt_ >= refreshEvery) {
        // Noted before the look, so one that finds no window also waits its turn: after a look at
        // 100.0, a call at 104.9 gets the kept snapshot.
        readAt_ = now;
        refresh();
    }
    return snapshot_;
}

void FrontAppHub::refresh() const {
    const auto front = read_();
    snapshot_.fullScreen = front && front->fullScreen;
    if (!front) {
        // Forgotten together with the entry; otherwise the same application coming back would
        // match the old hints and stay without one.
        hints_.reset();
        snapshot_.frontApp.reset();
        return;
    }
    // The same window class names the same entry: the folders are searched again only on a change.
    if (hints_ == front->hints) return;
    hints_ = front->hints;
    snapshot_.frontApp = app::desktopEntryFor(front->hints, dataDirs_);
}

} // namespace kobble::platform
