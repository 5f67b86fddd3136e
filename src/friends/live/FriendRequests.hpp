#pragma once

#include "friends/records/Friend.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::friends {

// Which friend requests changed since the last sync, so that each is announced once. The
// caller keeps the sets between syncs; none before the first.
struct FriendRequests {
    struct News {
        std::vector<std::string> fresh; // incoming requests not seen before, in list order
        std::set<std::string> known;    // the incoming ids still there that were known
        bool operator==(const News&) const = default;
    };
    struct Confirmations {
        std::vector<std::string> fresh; // sent requests that are now friends, in list order
        std::set<std::string> waiting;  // the sent requests still waiting, and the fresh ones
        bool operator==(const Confirmations&) const = default;
    };

    // Requests present at the first call are taken as known, never announced. Fresh ones are
    // not added to `known`: the caller adds each once it has announced it.
    static News news(const std::vector<Friend>& friends, const std::optional<std::set<std::string>>& known);
    // A sent request counts only when it was waiting. Fresh ones stay in `waiting` until the
    // caller removes each once it has announced it.
    static Confirmations confirmations(const std::vector<Friend>& friends,
                                       const std::optional<std::set<std::string>>& waiting);
};

} // namespace kobble::friends
