#pragma once

#include "core/codec/DecodeError.hpp"
#include "friends/client/FriendsError.hpp"
#include "friends/client/SendError.hpp"
#include "friends/keys/DeliveryKeyStoreError.hpp"
#include "friends/pins/DeliverySecurity.hpp"

#include <variant>

namespace kobble::friends {

// What an operation of the friends client fails with: the client's own error, the codec's when a
// body could not be written or a reply not read, or the delivery key store's when the state that
// pins friends' identities could not be read or stored.
using EndpointError = std::variant<FriendsError, core::DecodeError, DeliveryKeyStoreError>;

EndpointError endpointError(SendError error);
EndpointError endpointError(DeliveryStateError error);

// The failure of a request whose path makes no URL (an id no path segment can carry); nothing
// was sent.
EndpointError badPath();

} // namespace kobble::friends
