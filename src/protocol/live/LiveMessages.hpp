#pragma once

#include "protocol/live/LivePoke.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The text messages of the live link: the client sends "ping"; the service greets a new link, answers
// each ping and pokes.
namespace kobble::protocol {

// What the client sends to ask for an answer; any text it hears counts as the link being alive.
inline constexpr std::string_view livePing = "ping";

// A live message is read only when it is at most this many UTF-8 bytes and begins with "{";
// anything else only counts as heard.
inline constexpr std::size_t kLiveMessageLimit = 512;

[[nodiscard]] std::string liveHello();
[[nodiscard]] std::string livePong();
// {"type":"poke","kinds":[...]}, the kinds in their order.
[[nodiscard]] std::string livePokeMessage(const LivePokes& kinds);

// What a read message says: its "type" when that is a string, and for a "poke" the kinds it
// names (kinds that name no poke skipped; none named when "kinds" is missing or not an array).
struct LiveMessage {
    std::optional<std::string> type;
    std::optional<LivePokes> pokes;

    bool operator==(const LiveMessage&) const = default;
};

// None when the message is not read: too long, not beginning with "{", or not a JSON object.
[[nodiscard]] std::optional<LiveMessage> readLiveMessage(std::string_view message);

} // namespace kobble::protocol
