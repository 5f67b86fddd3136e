#pragma once

#include "service/http/Problem.hpp"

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
#include <string_view>

class QTcpSocket;

namespace kobble::service::server {

struct LiveLimits {
    std::size_t sockets = 2000;
    std::size_t socketsPerHousehold = 4;
    // Upgrades one household may ask for in a minute.
    int upgradesPerMinute = 6;
};

// The live sockets: each household's open links, greeted at once, poked when something changed
// for it, and answered when they ping. It speaks the web socket itself, so that what a client
// sends is judged frame by frame as it comes.
class LiveLink final : public QObject {
public:
    // `nowSeconds` is the clock the upgrade rate is counted on.
    LiveLink(LiveLimits limits, std::function<std::int64_t()> nowSeconds, QObject* parent = nullptr);
    ~LiveLink() override;

    // Whether the household may open another link now: 429 past its rate, 503 when the service
    // holds as many links as it takes. Counts the attempt.
    [[nodiscard]] std::optional<http::Problem> vet(const std::string& household);
    // Takes a vetted connection and answers its upgrade, whose request of `requestBytes` (with
    // the client's Sec-WebSocket-Key) is still at the front of what the socket received.
    void take(QTcpSocket* socket, const std::string& household, std::string_view key,
              std::size_t requestBytes);
    // Tells the household's open links that something of this kind changed; kinds told within
    // the same turn of the event loop go out in one message.
    void poke(const std::string& household, std::string_view kind);

    [[nodiscard]] std::size_t openLinks() const { return links_.size(); }

private:
    struct Link {
        std::string household;
        // A text message that came in parts, while its last part has not.
        std::optional<std::string> message;
    };

    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, std::string_view message);
    // Sends a frame, or closes a link whose client leaves what it was sent unread.
    void send(QTcpSocket* socket, const std::string& frame);
    void end(QTcpSocket* socket, std::uint16_t closeCode);
    void flushPokes();

    LiveLimits limits_;
    std::function<std::int64_t()> nowSeconds_;
    std::map<QTcpSocket*, Link> links_;
    // Open links per household.
    std::map<std::string, std::size_t> perHousehold_;
    // The times of each household's upgrade attempts within the last minute.
    std::map<std::string, std::deque<std::int64_t>> attempts_;
    std::map<std::string, std::set<std::string>> pending_;
    QTimer flush_;
};

} // namespace kobble::service::server
