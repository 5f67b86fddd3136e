#pragma once

#include "friends/client/FriendsError.hpp"
#include "friends/keys/DeliverySecurityState.hpp"
#include "friends/keys/DeliverySecurityStore.hpp"
#include "friends/records/Friend.hpp"

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kobble::friends {

class IdentityStore;

// Why the delivery key state could not be read or stored: the household is not registered
// (`FriendsError::notRegistered`) or the key store failed.
using DeliveryStateError = std::variant<FriendsError, DeliveryKeyStoreError>;

// The household's delivery key state as every delivery key operation reads and stores it, and the
// friend identity decisions over it. The friends client runs these inside its serialized
// operations: none waits, so each reads, changes and stores the state in one piece.
class DeliverySecurity {
public:
    DeliverySecurity(const IdentityStore& identity, DeliverySecurityStore& store);

    // The state of the current registration: a fresh one when nothing is stored or the stored one
    // was made for another household id or identity key. `notRegistered` before the store is
    // touched when the household id or a valid identity key is missing; a corrupt document stays
    // corrupt whatever the registration. Never writes.
    [[nodiscard]] std::expected<DeliverySecurityState, DeliveryStateError> deliverySecurityState() const;
    // Stores the whole state.
    [[nodiscard]] std::expected<void, DeliveryStateError> store(const DeliverySecurityState& state);

    // The security code shared with the friend, none when that friend has no pin.
    [[nodiscard]] std::expected<std::optional<std::string>, DeliveryStateError>
    deliverySecurityCode(const std::string& friendID) const;
    // Every friend list from the service passes here (see pinning::pinIdentities); the state is
    // stored even when nothing changed.
    [[nodiscard]] std::expected<std::vector<Friend>, DeliveryStateError>
    pinFriendIdentities(std::vector<Friend> friends);
    // Records the fingerprint an invitation carried for the new friend. A text that is no
    // fingerprint, or one past the most expectations kept, is dropped without reading anything or
    // failing.
    [[nodiscard]] std::expected<void, DeliveryStateError> expectIdentity(const std::string& friendID,
                                                                         std::string_view fingerprint);
    // Forgets the friend's pin and expectation when the friendship is removed; stores the state
    // even when there was nothing to forget.
    [[nodiscard]] std::expected<void, DeliveryStateError> forgetDeliveryIdentity(const std::string& friendID);

private:
    const IdentityStore& identity_;
    DeliverySecurityStore& store_;
};

} // namespace kobble::friends
