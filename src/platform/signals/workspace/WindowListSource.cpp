#include "platform/signals/workspace/WindowListSource.hpp"

#include "platform/x11/windows/WindowListReader.hpp"
#include "platform/x11/windows/X11ActiveApp.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <utility>

namespace kobble::platform {

WindowListSource::WindowListSource(signals::Scheduler& scheduler, std::string display,
                                   std::optional<std::uint32_t> ownProcess)
    : display_(std::move(display)), ownProcess_(ownProcess), work_("kobble.signals.windows", scheduler) {}

WindowListSource::~WindowListSource() {
    stop();
    work_.queue().drain();
}

signals::SignalKinds WindowListSource::kinds() const {
    return {signals::SignalKind::fullScreen, signals::SignalKind::windowCount};
}

void WindowListSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const auto ticket = work_.begin(std::move(hub));
    work_.post(ticket, [this](SourceWork::Ticket t) {
        if (open()) tick(t);
    });
}

void WindowListSource::stop() {
    work_.end();
    work_.queue().post([this] {
        active_.reset();
        windows_.reset();
        connection_.reset();
    });
}

bool WindowListSource::open() {
    if (windows_) return true;
    auto connection = XcbConnection::open(display_);
    auto active = X11ActiveApp::open(display_);
    if (!connection || !active) {
        absence_.say("no X display: windows are not counted");
        return false;
    }
    connection_ = *std::move(connection);
    windows_ = std::make_unique<WindowListReader>(*connection_, ownProcess_);
    active_ = *std::move(active);
    return true;
}

void WindowListSource::tick(SourceWork::Ticket ticket) {
    const auto windows = windows_->read();
    const auto activeWindow = active_->activeWindow();
    const auto front = activeWindow ? std::ranges::find(windows, stage::WindowID(*activeWindow), &stage::WindowInfo::id)
                                    : windows.end();
    const int count = static_cast<int>(std::ranges::count_if(windows, &stage::WindowInfo::isNormal));
    work_.update(ticket, [&](signals::SignalSnapshot& s) {
        s.windowCount = count;
        s.fullScreen = front != windows.end() && front->fullScreen;
        s.frontWindowExists = front != windows.end() && front->isNormal();
    });
    work_.postAfter(ticket, tickEvery, [this](SourceWork::Ticket t) { tick(t); });
}

} // namespace kobble::platform
