#include "platform/wayland/SwayWindows.hpp"

#include "platform/wayland/SwayIpc.hpp"
#include "platform/wayland/SwayTree.hpp"

#include <cstdlib>
#include <utility>

namespace kobble::platform {

std::unique_ptr<SwayWindows> SwayWindows::fromEnvironment(std::uint32_t ownProcess) {
    const char* socket = std::getenv("SWAYSOCK");
    if (!socket || !*socket) return nullptr;
    return std::make_unique<SwayWindows>(socket, ownProcess);
}

SwayWindows::SwayWindows(std::string socket, std::uint32_t ownProcess)
    : path_(std::move(socket)), ownProcess_(ownProcess) {}

SwayWindows::~SwayWindows() {
    if (socket_) socket_->disconnect();
}

void SwayWindows::read(Answer answer) {
    waiting_.push_back(std::move(answer));
    if (waiting_.size() == 1) ask();
}

void SwayWindows::ask() {
    if (!socket_) {
        socket_ = std::make_unique<QLocalSocket>();
        QObject::connect(socket_.get(), &QLocalSocket::readyRead, [this] { take(); });
        QObject::connect(socket_.get(), &QLocalSocket::errorOccurred, [this] {
            drop();
            answer({});
        });
        socket_->connectToServer(QString::fromStdString(path_));
        if (!socket_) return; // refused at once, and answered
    }
    received_.clear();
    socket_->write(sway::message(sway::getTree));
}

void SwayWindows::take() {
    received_ += socket_->readAll();
    bool broken = false;
    const auto reply = sway::takeReply(received_, SwayTree::maxBytes, broken);
    if (broken || (reply && reply->type != sway::getTree)) {
        drop();
        return answer({});
    }
    if (!reply) return;
    auto reading = SwayTree::read(reply->payload, ownProcess_);
    // A tree that did not read tells nothing of the bars: the areas stay as they were.
    if (!reading.areas.empty() && reading.areas != areas_) {
        areas_ = std::move(reading.areas);
        if (areasChanged) areasChanged();
    }
    answer(reading.windows);
}

// Within the socket's own signals: it goes once they have returned.
void SwayWindows::drop() {
    if (!socket_) return;
    socket_->disconnect();
    socket_.release()->deleteLater();
}

void SwayWindows::answer(const std::vector<stage::WindowInfo>& windows) {
    received_.clear();
    for (auto& waiting : std::exchange(waiting_, {})) waiting(windows);
}

} // namespace kobble::platform
