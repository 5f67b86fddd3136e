#pragma once

#include "audio/names/VoiceCall.hpp"
#include "friends/records/Friend.hpp"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// The friends news a pet tells: a friend request come in, and one of ours that became a
// friendship. Each is told once. What the first list holds is taken as known, never told, and
// news nobody would hear stays news for a later list. Main thread only.
class FriendNews {
public:
    // Tells the line in a pet's voice; false while nobody would hear it.
    using Teller = std::function<bool(std::string_view line, audio::VoiceCall call)>;

    explicit FriendNews(Teller tell);

    // Tells what is new in the friends list as the service sent it.
    void listed(const std::vector<friends::Friend>& friends);

private:
    Teller tell_;
    // None until the first list, so what is there then is never told.
    std::optional<std::set<std::string>> knownRequests_;
    std::optional<std::set<std::string>> waitingOnThem_;
};

} // namespace kobble::app
