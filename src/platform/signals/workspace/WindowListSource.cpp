#include "platform/signals/workspace/WindowListSource.hpp"

#include "platform/x11/windows/WindowListReader.hpp"
#include "platform/x11/windows/X11ActiveApp.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <utility>

namespace kobble::platform {

WindowListSource::WindowListSource(std::string display, std::optional<std::uint32_t> ownProcess, TimerClock& clock)
    : display_(std::move(display)), ownProcess_(ownProcess), loop_("windows", clock) {}

WindowListSource::~WindowListSource() { stop(); }

signals::SignalKinds WindowListSource::kinds() const {
    return {signals::SignalKind::fullScreen, signals::SignalKind::windowCount};
}

void WindowListSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    loop_.start(std::move(hub), tickEvery, [this](SourceLoop::Ticket t) { tick(t); }, SourceLoop::FirstTick::now);
}

void WindowListSource::stop() {
    loop_.stop();
    loop_.queue().post([this] {
        active_.reset();
        windows_.reset();
        connection_.reset();
    });
}

bool WindowListSource::open() {
    if (windows_) return true;
    auto connection = XcbConnection::open(display_);
    auto active = X11ActiveApp::open(display_);
    if (!connection || !active) return false;
    connection_ = *std::move(connection);
    windows_ = std::make_unique<WindowListReader>(*connection_, ownProcess_);
    active_ = *std::move(active);
    return true;
}

void WindowListSource::tick(SourceLoop::Ticket ticket) {
    if (!open()) {
        loop_.goQuiet(ticket, "no X display: windows are not counted");
        return;
    }
    const auto windows = windows_->read();
    const auto activeWindow = active_->activeWindow();
    const auto front = activeWindow ? std::ranges::find(windows, stage::WindowID(*activeWindow), &stage::WindowInfo::id)
                                    : windows.end();
    const int count = static_cast<int>(std::ranges::count_if(windows, &stage::WindowInfo::isNormal));
    loop_.run().update(ticket, [&](signals::SignalSnapshot& s) {
        s.windowCount = count;
        s.fullScreen = front != windows.end() && front->fullScreen;
        s.frontWindowExists = front != windows.end() && front->isNormal();
    });
}

} // namespace kobble::platform
