#pragma once

#include "signals/web/FollowedFeed.hpp"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// Reads the follow helper's option text: video channels and playlists, code repositories' releases
// and any https feed, one a line, and tells why a line is not used.
struct FollowedFeedParser {
    enum class Skipped { notAnAddress, plainHTTP, needsChannelID, tooMany };

    struct SkippedLine {
        std::string line; // trimmed, label included
        Skipped reason;
        bool operator==(const SkippedLine&) const = default;
    };

    struct Result {
        std::vector<signals::FollowedFeed> feeds; // no two with the same address
        std::vector<SkippedLine> skipped;
        bool operator==(const Result&) const = default;
    };

    static constexpr std::size_t maxFeeds = 25;

    static Result parse(QStringView text);
    // The feed an address names: a channel or repository page becomes its feed.
    static std::expected<signals::FollowedFeed, Skipped> feed(const std::optional<QString>& label,
                                                              QStringView address);
};

} // namespace kobble::platform
