#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::signals {

// One feed the user follows. It lives only in memory: the settings keep the user's text, which is
// parsed again.
struct FollowedFeed {
    enum class Kind {
        video,   // a video channel's or playlist's upload feed
        release, // a code repository's release feed
        other,
    };

    std::optional<std::string> label; // the user's name for it
    std::string url;                  // always https
    Kind kind = Kind::other;

    bool operator==(const FollowedFeed&) const = default;

    // Feeds are told apart by address alone.
    const std::string& id() const { return url; }
};

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::FollowedFeed::Kind> {
    static constexpr std::array<std::string_view, 3> ids{"video", "release", "other"};
};
