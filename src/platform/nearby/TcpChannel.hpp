#pragma once

#include "nearby/session/NearbyChannel.hpp"

#include <QByteArray>

#include <memory>

class QHostAddress;
class QObject;
class QTcpSocket;

namespace kobble::platform {

// A session's byte pipe over one TCP connection. Qt buffers at most one largest frame (with its
// length) of what arrives, and reads more from the system only once that has been handed on, so a
// peer cannot make it hold more. What is sent before the connection is made waits for it; `close`
// lets what was sent (a goodbye) leave before the connection ends. Nothing is read while
// `onReceive` is unset, so its owner sets it before the event loop next turns (as a session does
// when it is made on the channel).
class TcpChannel final : public nearby::NearbyChannel {
public:
    // The largest read: a frame's length and its largest payload.
    static constexpr qint64 readLimit = 4098;

    // Takes a socket that is connected, or one yet to connect (`connectTo`).
    explicit TcpChannel(std::unique_ptr<QTcpSocket> socket);
    ~TcpChannel() override;
    TcpChannel(const TcpChannel&) = delete;
    TcpChannel& operator=(const TcpChannel&) = delete;

    // Connects a socket that is neither connected nor connecting.
    void connectTo(const QHostAddress& address, std::uint16_t port);

    void send(nearby::Bytes bytes) override;
    // Counts what the system still holds unacknowledged for the peer.
    bool holdsUnsent() const override;
    void close() override;

private:
    // The socket may be the one whose signal is being delivered when the channel goes.
    struct DeleteLater {
        void operator()(QObject* object) const;
    };

    void connected();
    void readAll();
    // The connection ended by itself.
    void finish();
    void release();

    std::unique_ptr<QTcpSocket, DeleteLater> socket_;
    QByteArray waiting_;
    bool closed_ = false;
    // Cleared when the channel goes, so a handler that destroyed it reads no further.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kobble::platform
