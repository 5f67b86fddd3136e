#pragma once

#include "core/codec/DecodeError.hpp"
#include "deliveries/envelope/EncryptedDeliveryError.hpp"
#include "friends/client/FriendsError.hpp"
#include "friends/keys/DeliveryKeyStoreError.hpp"

#include <variant>

namespace kobble::friends {

// The caller's `mayConnect` said no before a publication of prekeys.
struct [[nodiscard]] KeysCancelled {
    bool operator==(const KeysCancelled&) const = default;
};

// What a delivery key operation fails with: the client's own error (not registered, a request
// that failed, or one of the two refusals below), a reply that did not read, the key store, a
// prekey not made or a delivery not opened, or a publication the caller called off.
using DeliveryKeysError = std::variant<FriendsError, core::DecodeError, DeliveryKeyStoreError,
                                       deliveries::EncryptedDeliveryError, KeysCancelled>;

// The client's own refusals, told apart by their codes "identity" and "encryption"; they carry no
// text, so the caller words them. The identity refusal: the friend's key is not the pinned one, or
// this household's identity is not the one the envelope names.
FriendsError identityRefusal();
// The encryption refusal: a delivery this household can't seal or open with its keys.
FriendsError encryptionRefusal();

} // namespace kobble::friends
