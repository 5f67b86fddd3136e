/*
 * Carries bytes over one QTcpSocket whose signals drive the channel: a made connection flushes
 * what send queued, arriving data goes to onReceive, and a disconnect or error leads to finish.
 * Either close or finish ends the channel, once, as closed_ records; only finish calls onClose. A
 * callback may destroy the channel, so readAll and finish keep their own copy of alive_ and test
 * it before touching members again.
 */
#include "platform/nearby/TcpChannel.hpp"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <utility>

namespace kobble::platform {
namespace {

// How long a closed connection may take to hand over what was sent before it is cut.
constexpr int lingerLimitMs = 5000;

} // namespace

void TcpChannel::DeleteLater::operator()(QObject* object) const { object->deleteLater(); }

TcpChannel::TcpChannel(std::unique_ptr<QTcpSocket> socket) : socket_(socket.release()) {
    socket_->setReadBufferSize(readLimit);
    QObject::connect(socket_.get(), &QTcpSocket::connected, [this] { connected(); });
    QObject::connect(socket_.get(), &QTcpSocket::readyRead, [this] { readAll(); });
    QObject::connect(socket_.get(), &QTcpSocket::disconnected, [this] { finish(); });
    QObject::connect(socket_.get(), &QTcpSocket::errorOccurred, [this] { finish(); });
}

TcpChannel::~TcpChannel() {
    *alive_ = false;
    // After close the socket belongs to the application and socket_ is null.
    if (!socket_) return;
    // Handlers are cut first, because abort can emit disconnected and would call finish during
    // destruction.
    release();
    socket_->abort();
}

void TcpChannel::connectTo(const QHostAddress& address, std::uint16_t port) {
    socket_->connectToHost(address, port);
}

void TcpChannel::send(nearby::Bytes bytes) {
    if (closed_) return;
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    if (socket_->state() == QAbstractSocket::ConnectedState)
        socket_->write(data);
    else
        waiting_.append(data);
}

bool TcpChannel::holdsUnsent() const {
    if (closed_) return false;
    // Bytes move from waiting_ to Qt's write buffer to the system's send queue, so each is asked
    // in turn.
    if (!waiting_.isEmpty() || socket_->bytesToWrite() > 0) return true;
    const qintptr descriptor = socket_->socketDescriptor();
    int unacknowledged = 0;
    return descriptor != -1 && ::ioctl(int(descriptor), SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0;
}

void TcpChannel::close() {
    if (closed_) return;
    closed_ = true;
    release();
    waiting_.clear();
    QTcpSocket* socket = socket_.release();
    // The application's while it goes, so one still lingering when the program ends goes with it.
    socket->setParent(QCoreApplication::instance());
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    // A socket that was never connected emits no disconnected signal, so its deletion is requested
    // here.
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    // The socket is the timer's context, so the timer goes with it if it closes sooner.
    QTimer::singleShot(lingerLimitMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

void TcpChannel::connected() {
    if (!waiting_.isEmpty()) socket_->write(std::exchange(waiting_, {}));
}

void TcpChannel::readAll() {
    const auto alive = alive_;
    while (!closed_ && onReceive && socket_->bytesAvailable() > 0) {
        const QByteArray chunk = socket_->read(readLimit);
        if (chunk.isEmpty()) return;
        // A copy is called, since the handler may replace onReceive or destroy the channel while
        // it runs.
        const auto received = onReceive;
        received({reinterpret_cast<const std::uint8_t*>(chunk.constData()), std::size_t(chunk.size())});
        if (!*alive) return;
    }
}

void TcpChannel::finish() {
    if (closed_) return;
    // What came with the end of the stream is handed on first.
    const auto alive = alive_;
    readAll();
    if (!*alive || closed_) return;
    closed_ = true;
    release();
    socket_->abort();
    const auto ended = std::exchange(onClose, nullptr);
    if (ended) ended();
}

// The lambdas hold this and have no context object, so Qt would not drop them with the channel,
// and the socket can outlive it.
void TcpChannel::release() {
    QObject::disconnect(socket_.get(), nullptr, nullptr, nullptr);
}

} // namespace kobble::platform
