#pragma once

#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::ui::friendsapp {

// What, besides the friends themselves, decides where a friend is listed and what its row says.
struct FriendsAround {
    // The identity keys (standard base64) of the friends' computers seen on this network.
    std::set<std::string> nearbyKeys;
    // This household's pets away at friends.
    std::vector<friends::Visit> outgoing;
    core::Date now;
};

// The friends whose display name holds the search, trimmed of spaces and tabs, case not counting;
// every friend for an empty search. The list's order is kept.
std::vector<friends::Friend> visibleFriends(const std::vector<friends::Friend>& all, std::string_view search);

// A heading of the list and its friends, in the list's order.
struct FriendGroup {
    std::string id; // "requests", "nearby", "visiting", "friends", "waiting"
    std::string title;
    std::vector<friends::Friend> members;
    bool operator==(const FriendGroup&) const = default;
};
// Requests to confirm, friends on this network, friends being visited, the other friends, and the
// requests sent; only the groups with friends. Blocked friends are in none.
std::vector<FriendGroup> friendGroups(const std::vector<friends::Friend>& visible, const FriendsAround& around);

bool isNearby(const friends::Friend& friendHome, const FriendsAround& around);
// The first visit of one of this household's pets to the friend that is still on.
const friends::Visit* visitTo(const friends::Friend& friendHome, const FriendsAround& around);

// The friend's line under its name: a changed identity, where it is or how its household is, or
// how far the friendship has got.
std::string statusLine(const friends::Friend& friendHome, const FriendsAround& around);

// "No friends yet." or how many friendships both sides accepted.
std::string countLine(const std::vector<friends::Friend>& all);

// The one action a row offers for the friendship's state.
enum class RowAction { none, confirm, peek, check };
RowAction rowAction(const friends::Friend& friendHome);

// The entries of a row's more menu, by key ("notes", "delivery", "security", "remove", "block",
// "report"); the first three only for accepted friends.
std::vector<std::string> menuKeys(const friends::Friend& friendHome);

} // namespace kobble::ui::friendsapp
