#pragma once

#include "service/http/HttpRequest.hpp"
#include "service/http/Problem.hpp"

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace kobble::service::server {

struct LiveLimits {
    std::size_t sockets = 2000;
    std::size_t socketsPerHousehold = 4;
    // Upgrades one household may ask for in a minute.
    int upgradesPerMinute = 6;
};

// The live sockets: each household's open links, greeted at once, poked when something changed
// for it, and answered when they ping.
class LiveLink final : public QObject {
public:
    // `nowSeconds` is the clock the upgrade rate is counted on.
    LiveLink(LiveLimits limits, std::function<std::int64_t()> nowSeconds, QObject* parent = nullptr);
    ~LiveLink() override;

    // Whether the household may open another link now: 429 past its rate, 503 when the service
    // holds as many links as it takes. Counts the attempt.
    [[nodiscard]] std::optional<http::Problem> vet(const std::string& household);
    // Takes a vetted connection whose upgrade request is still unread in the socket.
    void take(QTcpSocket* socket, const std::string& household);
    // Tells the household's open links that something of this kind changed; kinds told within
    // the same turn of the event loop go out in one message.
    void poke(const std::string& household, std::string_view kind);

    [[nodiscard]] std::size_t openLinks() const { return households_.size(); }

private:
    void opened();
    void flushPokes();
    void release(const std::string& household);

    LiveLimits limits_;
    std::function<std::int64_t()> nowSeconds_;
    QWebSocketServer* server_;
    // Connections handed over whose handshake is under way, by their peer.
    std::map<std::pair<QString, quint16>, std::string> handshakes_;
    std::map<QWebSocket*, std::string> households_;
    // Open links and handshakes under way, per household.
    std::map<std::string, std::size_t> perHousehold_;
    // The times of each household's upgrade attempts within the last minute.
    std::map<std::string, std::deque<std::int64_t>> attempts_;
    std::map<std::string, std::set<std::string>> pending_;
    QTimer flush_;
};

} // namespace kobble::service::server
