#include "friends/keys/DeliveryKeysError.hpp"

namespace kobble::friends {

namespace {

// Made by the client, never received: a conflict with the key checks, with no text of its own.
constexpr int refusalStatus = 409;

} // namespace

FriendsError identityRefusal() {
    return FriendsError::server(refusalStatus, "", "identity");
}

FriendsError encryptionRefusal() {
    return FriendsError::server(refusalStatus, "", "encryption");
}

} // namespace kobble::friends
