#include "platform/wayland/SwayWindows.hpp"

#include "platform/wayland/SwayTree.hpp"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace kobble::platform {

namespace {

// sway's IPC frames: a magic word, the payload's length and the message's type, in the host's
// byte order.
constexpr char magic[] = "i3-ipc";
constexpr std::size_t magicSize = sizeof(magic) - 1;
constexpr std::size_t headerSize = magicSize + 8;
constexpr std::uint32_t getTree = 4;

QByteArray message(std::uint32_t type) {
    QByteArray bytes(magic, magicSize);
    const std::uint32_t length = 0;
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char*>(&type), sizeof type);
    return bytes;
}

} // namespace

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
    socket_->write(message(getTree));
}

void SwayWindows::take() {
    received_ += socket_->readAll();
    if (std::size_t(received_.size()) < headerSize) return;
    if (std::memcmp(received_.constData(), magic, magicSize) != 0) {
        drop();
        return answer({});
    }
    std::uint32_t length = 0, type = 0;
    std::memcpy(&length, received_.constData() + magicSize, sizeof length);
    std::memcpy(&type, received_.constData() + magicSize + 4, sizeof type);
    if (length > SwayTree::maxBytes || type != getTree) {
        drop();
        return answer({});
    }
    if (std::size_t(received_.size()) < headerSize + length) return;
    answer(SwayTree::windows(received_.mid(qsizetype(headerSize), qsizetype(length)), ownProcess_));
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
