#include "platform/x11/windows/X11WindowList.hpp"

#include <QMetaObject>

#include <algorithm>

namespace kobble::platform {

std::expected<std::unique_ptr<X11WindowList>, XcbConnection::Error> X11WindowList::open(
    const std::string& display, std::optional<std::uint32_t> ownProcess, WindowListReader::Clock clock) {
    auto windows = DesktopWindows::shared(display, ownProcess, std::move(clock));
    if (!windows) return std::unexpected(windows.error());
    return std::unique_ptr<X11WindowList>(new X11WindowList(std::move(*windows)));
}

// The reader outlives this list when the signal source shares it: the reads asked for here are
// answered before `mainThread_` goes.
X11WindowList::~X11WindowList() {
    watch_.reset();
    windows_->drain();
}

void X11WindowList::read(Answer answer) {
    windows_->read([this, answer = std::move(answer)](const DesktopWindows::Reading& reading) {
        QMetaObject::invokeMethod(
            &mainThread_,
            [answer, windows = reading.windows]() mutable {
                // Kobble's own windows count as in front of all: the overlay draws over them
                // wherever they are stacked.
                std::ranges::stable_partition(windows, &stage::WindowInfo::own);
                answer(windows);
            },
            Qt::QueuedConnection);
    });
}

bool X11WindowList::followChanges(std::function<void()> changed) {
    watch_.reset(); // waits for a call under way
    if (!changed) return true;
    watch_ = windows_->watch([this, changed = std::move(changed)](const DesktopWindows::Reading&) {
        QMetaObject::invokeMethod(&mainThread_, changed, Qt::QueuedConnection);
    });
    return true;
}

} // namespace kobble::platform
