#include "friends/keys/DeliveryKeysError.hpp"

#include "protocol/records/Problem.hpp"

namespace kobble::friends {

namespace {

// Made by the client, never received: a conflict with the key checks, with no text of its own.
constexpr int refusalStatus = 409;

} // namespace

FriendsError identityRefusal() {
    return FriendsError::server(refusalStatus, "", std::string(protocol::refusal::identity));
}

FriendsError encryptionRefusal() {
    return FriendsError::server(refusalStatus, "", std::string(protocol::refusal::encryption));
}

} // namespace kobble::friends
