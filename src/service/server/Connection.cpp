/*
 * Moves bytes between a non-blocking socket and a connection's buffers, driven by Qt's socket
 * notifiers. Input gathers up to the read-ahead and is announced to the listener, whose take makes
 * room and turns reading on again. Output goes straight to the socket, and what the system does
 * not accept waits for the write notifier. Every ending passes through shut, after which the
 * listener hears of it from the event loop.
 */
#include "service/server/Connection.hpp"

#include <QHostAddress>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace kobble::service::server {
namespace {

// What one read takes from the system at most, on the stack: the buffer grows only by what came.
constexpr std::size_t kReadChunk = 16 * 1024;

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

class PlainConnection final : public Connection {
public:
    PlainConnection(int descriptor, std::size_t readAhead)
        : Connection(peerAddress(descriptor), readAhead), descriptor_(descriptor),
          reading_(descriptor, QSocketNotifier::Read) {
        ::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) | O_NONBLOCK);
        connect(&reading_, &QSocketNotifier::activated, this, &PlainConnection::read);
    }
    // The closed call that shut queues is dropped with the object, so a listener hears nothing of
    // a connection deleted while open.
    ~PlainConnection() override { shut(); }

    void send(std::string_view bytes) override {
        if (descriptor_ < 0) return;
        // Straight out while nothing waits before it: most answers never touch a buffer.
        if (unsent() == 0) {
            const ssize_t sent = sendSome(bytes);
            if (sent < 0) return shut();
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        if (bytes.empty()) return;
        out_.append(bytes);
        // Made once, then only switched on and off: left on with nothing to send, it would fire at
        // every turn while the socket is writable.
        if (!writing_) {
            writing_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Write);
            connect(writing_.get(), &QSocketNotifier::activated, this, &PlainConnection::write);
        }
        writing_->setEnabled(true);
    }
    [[nodiscard]] std::size_t unsent() const override { return out_.size() - outFrom_; }
    // With bytes still waiting, isOpen turns false at once but the descriptor stays until write
    // has drained them.
    void close() override {
        closing_ = true;
        if (unsent() == 0) shut();
    }
    void abort() override { shut(); }
    [[nodiscard]] bool isOpen() const override { return descriptor_ >= 0 && !closing_; }
    [[nodiscard]] bool ready() const override { return true; }

protected:
    [[nodiscard]] int descriptor() const override { return descriptor_; }
    // Not after the client's end of stream, which keeps the socket readable and would fire the
    // notifier without end.
    void resumeReading() override {
        if (descriptor_ >= 0 && !ended_) reading_.setEnabled(true);
    }

private:
    // Answers how much went out; 0 when the system takes none now, -1 when the connection failed.
    ssize_t sendSome(std::string_view bytes) const {
        for (;;) {
            // MSG_NOSIGNAL makes a vanished client an error here instead of a SIGPIPE, which by
            // default ends the process.
            const ssize_t sent = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent >= 0) return sent;
            if (errno == EINTR) continue;
            return wouldBlock() ? 0 : -1;
        }
    }

    void read() {
        bool came = false;
        while (descriptor_ >= 0 && in_.size() < readAhead_) {
            char chunk[kReadChunk];
            // With a read-ahead of 65536 and 60000 bytes held, room is 5536. The loop's condition
            // keeps it above zero, so a recv of 0 can only mean the client's end of stream.
            const std::size_t room = std::min(sizeof chunk, readAhead_ - in_.size());
            const ssize_t got = ::recv(descriptor_, chunk, room, 0);
            if (got > 0) {
                in_.append(chunk, static_cast<std::size_t>(got));
                came = true;
                // A short read has most likely emptied the socket; if more comes, the notifier
                // fires again.
                if (static_cast<std::size_t>(got) < room) break;
            } else if (got == 0) {
                ended_ = true;
                break;
            } else if (errno != EINTR) {
                if (wouldBlock()) break;
                return shut();
            }
        }
        // Full, the client's bytes wait in its own connection until some are taken.
        reading_.setEnabled(descriptor_ >= 0 && !ended_ && in_.size() < readAhead_);
        // The listener may take, send or abort within this call, so the descriptor is checked
        // again afterwards.
        if (came && listener_) listener_->received(*this);
        // The client sent all it will: what it is owed goes out, then the connection closes.
        if (ended_ && descriptor_ >= 0) close();
    }

    void write() {
        while (unsent() > 0) {
            const ssize_t sent = sendSome(std::string_view(out_).substr(outFrom_));
            if (sent < 0) return shut();
            if (sent == 0) break;
            // Only the offset moves, which spares shifting the rest of the buffer after each
            // partial send.
            outFrom_ += static_cast<std::size_t>(sent);
        }
        if (unsent() == 0) {
            // Swapping gives the memory back, which clear need not do. It comes before the
            // listener is told, since that may send more.
            std::string().swap(out_);
            outFrom_ = 0;
            writing_->setEnabled(false);
            if (closing_) return shut();
        }
        if (listener_) listener_->sent(*this);
    }

    // Repeated calls do nothing. The notifiers go off before the descriptor is closed, as the
    // system may give its number to a new connection.
    void shut() {
        if (descriptor_ < 0) return;
        reading_.setEnabled(false);
        if (writing_) writing_->setEnabled(false);
        ::close(descriptor_);
        descriptor_ = -1;
        std::string().swap(in_);
        std::string().swap(out_);
        outFrom_ = 0;
        reportClosed();
    }

    int descriptor_;
    QSocketNotifier reading_;
    // Made only once the client is slower than its answers.
    std::unique_ptr<QSocketNotifier> writing_;
    std::string out_;
    // How much of the front of out_ has gone: 400 bytes held with 150 gone leave 250 unsent.
    std::size_t outFrom_ = 0;
    bool closing_ = false;
    // The client will send no more, whereas closing_ means this side is finishing.
    bool ended_ = false;
};

} // namespace

// Empty when the system cannot name the peer, for instance because it has already disconnected.
std::string peerAddress(int descriptor) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    return QHostAddress(reinterpret_cast<const sockaddr*>(&address)).toString().toStdString();
}

Connection::Connection(std::string peer, std::size_t readAhead)
    : readAhead_(readAhead), peer_(std::move(peer)) {}

Connection::~Connection() = default;

// Views from received() are invalid after this. A count past the end drops everything.
void Connection::take(std::size_t bytes) {
    in_.erase(0, bytes);
    if (in_.empty()) std::string().swap(in_);
    resumeReading();
}

// Asks the system as well, since bytes may have arrived before the read notifier had its turn.
bool Connection::hasInput() const {
    int unread = 0;
    return !in_.empty() || (descriptor() >= 0 && ::ioctl(descriptor(), FIONREAD, &unread) == 0 && unread > 0);
}

// Queued because shut can run deep inside a send or read, where a listener deleting the connection
// would pull it from under its caller.
void Connection::reportClosed() {
    if (std::exchange(closedReported_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (listener_) listener_->closed(*this);
        },
        Qt::QueuedConnection);
}

std::unique_ptr<Connection> plainConnection(int descriptor, std::size_t readAhead) {
    return std::make_unique<PlainConnection>(descriptor, readAhead);
}

} // namespace kobble::service::server
