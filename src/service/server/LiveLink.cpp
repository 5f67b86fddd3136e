#include "service/server/LiveLink.hpp"

#include "core/Log.hpp"

#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <fmt/format.h>

namespace kobble::service::server {
namespace {

constexpr qsizetype kMaxClientMessage = 512;
// A client that leaves this much of what it was sent unread is not listening: its link closes.
constexpr qint64 kMostUnsent = 16 * 1024;

void sendOrClose(QWebSocket& socket, const QString& message) {
    if (socket.bytesToWrite() > kMostUnsent) {
        // Later: the links may be walked over right now.
        QMetaObject::invokeMethod(&socket, &QWebSocket::abort, Qt::QueuedConnection);
        return;
    }
    socket.sendTextMessage(message);
}

// Both kinds of socket name their peer the same way.
template <class Socket>
std::pair<QString, quint16> peerOf(const Socket& socket) {
    return {socket.peerAddress().toString(), socket.peerPort()};
}

} // namespace

LiveLink::LiveLink(LiveLimits limits, std::function<std::int64_t()> nowSeconds, QObject* parent)
    : QObject(parent), limits_(limits), nowSeconds_(std::move(nowSeconds)),
      server_(new QWebSocketServer(QStringLiteral("kobble-service"), QWebSocketServer::NonSecureMode, this)) {
    connect(server_, &QWebSocketServer::newConnection, this, &LiveLink::opened);
    flush_.setSingleShot(true);
    flush_.setInterval(0);
    connect(&flush_, &QTimer::timeout, this, &LiveLink::flushPokes);
}

LiveLink::~LiveLink() = default;

std::optional<http::Problem> LiveLink::vet(const std::string& household) {
    const std::int64_t now = nowSeconds_();
    auto& attempts = attempts_[household];
    while (!attempts.empty() && attempts.front() <= now - 60)
        attempts.pop_front();
    attempts.push_back(now);
    if (attempts.size() > static_cast<std::size_t>(limits_.upgradesPerMinute)) {
        return http::Problem{429, "Too many live links asked for; wait a minute.", {}};
    }
    const auto open = perHousehold_.find(household);
    if (households_.size() + handshakes_.size() >= limits_.sockets ||
        (open != perHousehold_.end() && open->second >= limits_.socketsPerHousehold)) {
        return http::Problem{503, "The service takes no more live links right now.", {}};
    }
    return std::nullopt;
}

void LiveLink::take(QTcpSocket* socket, const std::string& household) {
    const auto peer = peerOf(*socket);
    handshakes_[peer] = household;
    // A link counts for its household from here, so that several upgrades at once keep to the limit.
    ++perHousehold_[household];
    connect(socket, &QTcpSocket::disconnected, this, [this, peer] {
        const auto handshake = handshakes_.find(peer);
        if (handshake == handshakes_.end()) return;
        release(handshake->second);
        handshakes_.erase(handshake);
    });
    // The web-socket server reads the upgrade request from the socket itself.
    server_->handleConnection(socket);
}

void LiveLink::opened() {
    while (QWebSocket* socket = server_->nextPendingConnection()) {
        const auto handshake = handshakes_.find(peerOf(*socket));
        if (handshake == handshakes_.end()) {
            socket->deleteLater();
            continue;
        }
        const std::string household = handshake->second;
        handshakes_.erase(handshake);
        households_[socket] = household;
        socket->setParent(this);
        // Larger messages are refused as they come, before they are put together whole.
        socket->setMaxAllowedIncomingMessageSize(kMaxClientMessage);
        socket->setMaxAllowedIncomingFrameSize(kMaxClientMessage);
        connect(socket, &QWebSocket::textMessageReceived, socket, [socket](const QString& message) {
            if (message == QLatin1String("ping")) sendOrClose(*socket, QStringLiteral(R"({"type":"pong"})"));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            const auto found = households_.find(socket);
            if (found != households_.end()) {
                release(found->second);
                households_.erase(found);
            }
            socket->deleteLater();
        });
        socket->sendTextMessage(QStringLiteral(R"({"type":"hello"})"));
        core::log(core::LogLevel::info, "live", fmt::format("opened for {}", household));
    }
}

void LiveLink::release(const std::string& household) {
    if (--perHousehold_[household] == 0) perHousehold_.erase(household);
}

void LiveLink::poke(const std::string& household, std::string_view kind) {
    if (!perHousehold_.contains(household)) return;
    pending_[household].emplace(kind);
    flush_.start();
}

void LiveLink::flushPokes() {
    std::map<std::string, std::set<std::string>> pending;
    pending.swap(pending_);
    for (const auto& [socket, household] : households_) {
        const auto kinds = pending.find(household);
        if (kinds == pending.end()) continue;
        std::string message = R"({"type":"poke","kinds":[)";
        for (auto it = kinds->second.begin(); it != kinds->second.end(); ++it) {
            if (it != kinds->second.begin()) message += ',';
            message += '"' + *it + '"';
        }
        message += "]}";
        sendOrClose(*socket, QString::fromStdString(message));
    }
}

} // namespace kobble::service::server
