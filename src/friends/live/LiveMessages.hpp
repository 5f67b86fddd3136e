#pragma once

#include "friends/live/LivePoke.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::friends {

// A live message is read only when it is at most this many UTF-8 bytes and begins with "{";
// anything else only counts as heard.
inline constexpr std::size_t kLiveMessageLimit = 512;

// What a read message says: its "type" when that is a string, and for a "poke" the kinds it
// names (kinds that name no poke skipped; none named when "kinds" is missing or not an array).
struct LiveMessage {
    std::optional<std::string> type;
    std::optional<LivePokes> pokes;

    bool operator==(const LiveMessage&) const = default;
};

// None when the message is not read: too long, not beginning with "{", or not a JSON object.
[[nodiscard]] std::optional<LiveMessage> readLiveMessage(std::string_view message);

[[nodiscard]] std::optional<std::string> liveMessageType(std::string_view message);
[[nodiscard]] std::optional<LivePokes> livePokesIn(std::string_view message);

} // namespace kobble::friends
