#include "service/server/Connection.hpp"

#include <QSslConfiguration>
#include <QSslSocket>
#include <unistd.h>

namespace kobble::service::server {
namespace {

// Over Qt's encrypted socket, which keeps buffers of its own: its read buffer is bounded by the
// read-ahead. The handshake runs on the event loop like any other read, so that a client who
// never finishes it holds only its own connection.
class SecureConnection final : public Connection {
public:
    SecureConnection(QSslSocket* socket, std::size_t readAhead)
        : Connection(socket->peerAddress().toString().toStdString(), readAhead), socket_(socket) {
        socket_->setParent(this);
        socket_->setReadBufferSize(static_cast<qint64>(readAhead));
        connect(socket_, &QSslSocket::encrypted, this, [this] {
            if (listener_) listener_->ready(*this);
        });
        connect(socket_, &QSslSocket::readyRead, this, &SecureConnection::read);
        connect(socket_, &QSslSocket::bytesWritten, this, [this] {
            if (listener_) listener_->sent(*this);
        });
        connect(socket_, &QSslSocket::disconnected, this, &SecureConnection::reportClosed);
        // A failed handshake leaves nothing to serve; the socket is let go after its signal.
        connect(socket_, &QSslSocket::errorOccurred, this, [this] {
            if (!ready()) QMetaObject::invokeMethod(this, &SecureConnection::abort, Qt::QueuedConnection);
        });
        socket_->startServerEncryption();
    }

    void send(std::string_view bytes) override {
        socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_->flush();
    }
    [[nodiscard]] std::size_t unsent() const override {
        return static_cast<std::size_t>(socket_->bytesToWrite());
    }
    void close() override { socket_->disconnectFromHost(); }
    void abort() override {
        socket_->abort();
        reportClosed();
    }
    [[nodiscard]] bool isOpen() const override { return socket_->state() == QAbstractSocket::ConnectedState; }
    [[nodiscard]] bool ready() const override { return socket_->isEncrypted(); }

protected:
    [[nodiscard]] int descriptor() const override { return static_cast<int>(socket_->socketDescriptor()); }
    // The socket tells of new bytes only: those it holds already are taken at the next turn.
    void resumeReading() override {
        if (socket_->bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, &SecureConnection::read, Qt::QueuedConnection);
    }

private:
    void read() {
        const qint64 room = static_cast<qint64>(readAhead_) - static_cast<qint64>(in_.size());
        if (room <= 0 || socket_->bytesAvailable() == 0) return;
        const QByteArray bytes = socket_->read(room);
        in_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (listener_) listener_->received(*this);
    }

    QSslSocket* socket_;
};

} // namespace

std::unique_ptr<Connection> secureConnection(int descriptor, const QSslConfiguration& tls,
                                             std::size_t readAhead) {
    auto socket = std::make_unique<QSslSocket>();
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        return nullptr;
    }
    socket->setSslConfiguration(tls);
    return std::make_unique<SecureConnection>(socket.release(), readAhead);
}

} // namespace kobble::service::server
