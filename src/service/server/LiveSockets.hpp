#pragma once

#include "protocol/live/LivePoke.hpp"
#include "service/routes/HouseholdPokes.hpp"
#include "service/http/Problem.hpp"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::service::server {

class Connection;

struct LiveLimits {
    std::size_t sockets = 2000;
    std::size_t socketsPerHousehold = 4;
};

// The live sockets: each household's open links, greeted at once, poked when something changed
// for it, and answered when they ping. It speaks the web socket itself, so that what a client
// sends is judged frame by frame as it comes.
class LiveSockets final : public QObject, public routes::HouseholdPokes {
public:
    explicit LiveSockets(LiveLimits limits, QObject* parent = nullptr);
    ~LiveSockets() override;

    // Whether the household may open another link now: 503 when the service or the household
    // holds as many links as it takes. The last quarter of the links is kept for households that
    // have friends, so that households made only to hold links cannot take them all.
    [[nodiscard]] std::optional<http::Problem> vet(const std::string& household, bool hasFriends);
    // Takes a vetted connection whose upgrade request (with the client's Sec-WebSocket-Key) was
    // read, and answers it. The connection's owner says when more came in and when it closed.
    void take(Connection& connection, const std::string& household, std::string_view key);
    // Reads what a link's client sent, until the link is ended.
    void received(Connection& connection);
    // Forgets a link whose connection closed.
    void dropped(Connection& connection);
    // Tells the household's open links that something of this kind changed; kinds told within
    // the same turn of the event loop go out in one message.
    void poke(const std::string& household, protocol::LivePoke kind) override;

    [[nodiscard]] const LiveLimits& limits() const { return limits_; }

private:
    struct Link {
        std::string household;
        // A text message that came in parts, while its last part has not.
        std::optional<std::string> message;
        // Closed by the service: what the client sends after is not read.
        bool ended = false;
    };

    void answer(Connection& connection, std::string_view message);
    // Sends a frame, or closes a link whose client leaves what it was sent unread.
    void send(Connection& connection, const std::string& frame);
    void end(Connection& connection, std::uint16_t closeCode);
    void flushPokes();

    LiveLimits limits_;
    std::map<Connection*, Link> links_;
    // Open links per household.
    std::map<std::string, std::size_t> perHousehold_;
    std::map<std::string, protocol::LivePokes> pending_;
    QTimer flush_;
};

} // namespace kobble::service::server
