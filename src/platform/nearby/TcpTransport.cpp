/*
 * Listens for TCP connections and dials out, wrapping each socket in a TcpChannel. A new
 * connection drives acceptAll, which hands the channel and the peer's address to the accepted
 * callback; an accept error drives fail, which stops listening before it tells the owner.
 * Callbacks are copied or taken out of their members before being called, because they may start
 * or stop listening themselves.
 */
#include "platform/nearby/TcpTransport.hpp"

#include "platform/nearby/QtAddresses.hpp"
#include "platform/nearby/TcpChannel.hpp"

#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

namespace kobble::platform {

using nearby::NearbyStartError;

namespace {

// The dual-stack socket shows an IPv4 peer as ::ffff:a.b.c.d; it is an IPv4 peer all the same.
QHostAddress unmapped(const QHostAddress& address) {
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped && address.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress(v4) : address;
}

} // namespace

TcpTransport::TcpTransport() = default;

TcpTransport::~TcpTransport() { stopListening(); }

std::expected<std::uint16_t, NearbyStartError>
TcpTransport::listen(std::function<void(nearby::NearbyIncoming)> accepted, std::function<void()> failed) {
    // A second listen replaces the first, and if it fails the transport is left stopped with no
    // callbacks.
    stopListening();
    auto server = std::make_unique<QTcpServer>();
    // IPv4 alone where the system has no IPv6.
    if (!server->listen(QHostAddress::Any, 0) && !server->listen(QHostAddress::AnyIPv4, 0))
        return std::unexpected(NearbyStartError::noListener);
    QObject::connect(server.get(), &QTcpServer::newConnection, [this] { acceptAll(); });
    QObject::connect(server.get(), &QTcpServer::acceptError, [this] { fail(); });
    server_ = std::move(server);
    accepted_ = std::move(accepted);
    failed_ = std::move(failed);
    // Port 0 above let the system choose, so the real port is known only now.
    return server_->serverPort();
}

void TcpTransport::stopListening() {
    accepted_ = nullptr;
    failed_ = nullptr;
    if (!server_) return;
    // Without this, a server awaiting deletion could still call into the transport.
    QObject::disconnect(server_.get(), nullptr, nullptr, nullptr);
    server_->close();
    // It may be the server whose signal is being delivered.
    server_.release()->deleteLater();
}

void TcpTransport::acceptAll() {
    // server_ is tested each round because the accepted callback may have stopped listening.
    while (server_ && server_->hasPendingConnections()) {
        std::unique_ptr<QTcpSocket> socket(server_->nextPendingConnection());
        // The server is its parent until now.
        socket->setParent(nullptr);
        const auto remote = bytesOf(unmapped(socket->peerAddress()));
        // A connection skipped here is closed as its socket goes out of scope.
        if (!remote || !accepted_) continue;
        const auto accepted = accepted_;
        accepted(nearby::NearbyIncoming{std::make_unique<TcpChannel>(std::move(socket)), *remote});
    }
}

void TcpTransport::fail() {
    // Taken out first, because stopListening clears failed_.
    const auto failed = std::exchange(failed_, nullptr);
    stopListening();
    if (failed) failed();
}

std::unique_ptr<nearby::NearbyChannel> TcpTransport::dial(const nearby::NearbyLookAddress::Bytes& to,
                                                          std::uint16_t port,
                                                          const nearby::NearbyLookAddress::Bytes& from) {
    const auto remote = qtAddress(to);
    const auto local = qtAddress(from);
    // Null covers an address of the wrong length, mixed families, port 0 and, below, a local
    // address that cannot be bound. A connection that fails later is reported through the
    // channel's onClose instead.
    if (!remote || !local || remote->protocol() != local->protocol() || port == 0) return nullptr;
    auto socket = std::make_unique<QTcpSocket>();
    // Bound first, so the connection leaves through that address's interface only.
    if (!socket->bind(*local, 0)) return nullptr;
    auto channel = std::make_unique<TcpChannel>(std::move(socket));
    // Only starts connecting; what is sent meanwhile waits in the channel.
    channel->connectTo(*remote, port);
    return channel;
}

} // namespace kobble::platform
