/*
 * Forwards the request for the household's ID to the shared client with its callback.
 */
#include "platform/friends/ClientFriendsCalls.hpp"
#include "platform/friends/FriendsClient.hpp"

namespace kobble::platform::friends {

void ClientFriendsCalls::householdID(std::function<void(std::optional<std::string>)> done) {
    client_->householdID(std::move(done));
}

} // namespace kobble::platform::friends
