/*
 * Builds the paths that carry a friend id or an invite code, handing on none when pathOf gives
 * none.
 */
#include "friends/endpoints/EndpointPaths.hpp"

namespace kobble::friends {

std::optional<std::string> friendPath(std::string_view friendID, std::string_view action) {
    auto path = protocol::pathOf(protocol::route::removeFriend, friendID);
    // The removal route doubles as the base of the other friend paths; the action is appended as
    // given, without escaping.
    if (path && !action.empty()) path->append("/").append(action);
    return path;
}

std::optional<std::string> acceptPath(std::string_view code) {
    return protocol::pathOf(protocol::route::acceptInvite, code);
}

} // namespace kobble::friends
