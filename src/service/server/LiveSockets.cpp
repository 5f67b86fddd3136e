#include "service/server/LiveSockets.hpp"

#include "core/Log.hpp"
#include "protocol/live/LiveMessages.hpp"
#include "service/server/Connection.hpp"
#include "service/server/WebSocketFrames.hpp"

#include <fmt/format.h>

namespace kobble::service::server {
namespace {

// The longest message a client sends ("ping"), with room to spare; longer ones end the link as
// soon as their header says so.
constexpr std::size_t kMaxClientMessage = 512;
// A frame's header at most, and its payload: what is looked at of the input at once.
constexpr std::size_t kMostFrameBytes = 14 + kMaxClientMessage;
// A client that leaves this much of what it was sent unread is not listening: its link closes.
constexpr std::size_t kMostUnsent = 16 * 1024;
constexpr std::uint16_t kNormalClose = 1000;
constexpr std::uint16_t kTooBig = 1009;
constexpr std::uint16_t kProtocolError = 1002;
constexpr std::uint16_t kUnacceptable = 1003;

} // namespace

LiveSockets::LiveSockets(LiveLimits limits, QObject* parent) : QObject(parent), limits_(limits) {
    flush_.setSingleShot(true);
    flush_.setInterval(0);
    connect(&flush_, &QTimer::timeout, this, &LiveSockets::flushPokes);
}

LiveSockets::~LiveSockets() = default;

std::optional<http::Problem> LiveSockets::vet(const std::string& household, bool hasFriends) {
    const auto open = perHousehold_.find(household);
    const std::size_t room = hasFriends ? limits_.sockets : limits_.sockets - limits_.sockets / 4;
    if (links_.size() >= room ||
        (open != perHousehold_.end() && open->second >= limits_.socketsPerHousehold)) {
        return http::Problem{503, "The service takes no more live links right now.", {}};
    }
    return std::nullopt;
}

void LiveSockets::take(Connection& connection, const std::string& household, std::string_view key) {
    connection.send(fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                "Connection: Upgrade\r\nSec-WebSocket-Accept: {}\r\n\r\n",
                                acceptKey(key)));
    links_[&connection] = {household, std::nullopt, false};
    ++perHousehold_[household];
    send(connection, serverFrame(Opcode::text, protocol::liveHello()));
    core::log(core::LogLevel::info, "live", fmt::format("opened for {}", household));
    if (!connection.received().empty()) received(connection);
}

void LiveSockets::dropped(Connection& connection) {
    const auto found = links_.find(&connection);
    if (found == links_.end()) return;
    if (--perHousehold_[found->second.household] == 0) perHousehold_.erase(found->second.household);
    links_.erase(found);
}

void LiveSockets::received(Connection& connection) {
    for (;;) {
        const auto link = links_.find(&connection);
        if (link == links_.end() || link->second.ended || !connection.isOpen()) return;
        auto next = readClientFrame(connection.received().substr(0, kMostFrameBytes), kMaxClientMessage);
        if (!next) return end(connection, next.error().closeCode);
        if (!*next) return;
        connection.take((*next)->consumed);
        ClientFrame& frame = (*next)->frame;
        std::optional<std::string>& message = link->second.message;
        switch (frame.opcode) {
        case Opcode::ping:
            send(connection, serverFrame(Opcode::pong, frame.payload));
            break;
        case Opcode::pong:
            break;
        case Opcode::close:
            return end(connection, kNormalClose);
        case Opcode::binary:
            return end(connection, kUnacceptable);
        case Opcode::text:
        case Opcode::continuation:
            if ((frame.opcode == Opcode::text) == message.has_value()) return end(connection, kProtocolError);
            if (!message) message.emplace();
            if (message->size() + frame.payload.size() > kMaxClientMessage) return end(connection, kTooBig);
            message->append(frame.payload);
            if (frame.final) {
                const std::string whole = std::move(*message);
                message.reset();
                answer(connection, whole);
            }
            break;
        }
    }
}

void LiveSockets::answer(Connection& connection, std::string_view message) {
    if (message == protocol::livePing) send(connection, serverFrame(Opcode::text, protocol::livePong()));
}

void LiveSockets::send(Connection& connection, const std::string& frame) {
    // Closing reports itself later: the links may be walked over right now.
    if (connection.unsent() > kMostUnsent) return connection.abort();
    connection.send(frame);
}

void LiveSockets::end(Connection& connection, std::uint16_t closeCode) {
    links_.at(&connection).ended = true;
    connection.send(closeFrame(closeCode));
    connection.close();
}

void LiveSockets::poke(const std::string& household, protocol::LivePoke kind) {
    if (!perHousehold_.contains(household)) return;
    pending_[household].insert(kind);
    flush_.start();
}

void LiveSockets::flushPokes() {
    std::map<std::string, protocol::LivePokes> pending;
    pending.swap(pending_);
    for (const auto& [connection, link] : links_) {
        const auto kinds = pending.find(link.household);
        if (kinds == pending.end()) continue;
        send(*connection, serverFrame(Opcode::text, protocol::livePokeMessage(kinds->second)));
    }
}

} // namespace kobble::service::server
