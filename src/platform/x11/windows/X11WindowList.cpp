#include "platform/x11/windows/X11WindowList.hpp"

#include <QMetaObject>

namespace kobble::platform {

std::expected<std::unique_ptr<X11WindowList>, XcbConnection::Error> X11WindowList::open(
    const std::string& display, std::optional<std::uint32_t> ownProcess, WindowListReader::Clock clock) {
    auto connection = XcbConnection::open(display);
    if (!connection) return std::unexpected(connection.error());
    return std::unique_ptr<X11WindowList>(new X11WindowList(std::move(*connection), ownProcess, std::move(clock)));
}

X11WindowList::X11WindowList(std::unique_ptr<XcbConnection> connection, std::optional<std::uint32_t> ownProcess,
                             WindowListReader::Clock clock)
    : connection_(std::move(connection)), reader_(*connection_, ownProcess, std::move(clock)) {}

void X11WindowList::read(Answer answer) {
    queue_.post([this, answer = std::move(answer)]() mutable {
        const std::uint64_t before = connection_->roundTrips();
        auto windows = reader_.read();
        roundTrips_ += connection_->roundTrips() - before;
        QMetaObject::invokeMethod(
            &mainThread_, [answer = std::move(answer), windows = std::move(windows)]() mutable { answer(std::move(windows)); },
            Qt::QueuedConnection);
    });
}

} // namespace kobble::platform
