/*
 * Keeps the delivery key state tied to the current registration and applies the pinning decisions
 * to it. Each operation loads the state through `deliverySecurityState`, works on that copy in
 * memory and, if it changes pins or expectations, writes it back whole through `store`. No state
 * is cached between calls, so a change that was not stored is lost when the operation returns.
 */
#include "friends/pins/DeliverySecurity.hpp"

#include "core/Ed25519.hpp"
#include "friends/badges/InviteFingerprint.hpp"
#include "friends/client/IdentityStore.hpp"
#include "friends/client/RequestSigner.hpp"
#include "friends/pins/IdentityPinning.hpp"
#include "friends/pins/SecurityCode.hpp"

namespace kobble::friends {
namespace {

std::unexpected<DeliveryStateError> notRegistered() {
    return std::unexpected(DeliveryStateError(FriendsError::notRegistered()));
}

std::unexpected<DeliveryStateError> failed(DeliveryKeyStoreError error) {
    return std::unexpected(DeliveryStateError(error));
}

// The public half of the stored identity key, none when the bytes are no Ed25519 private key.
std::optional<core::ed25519::PublicKey> publicIdentityOf(const core::Bytes& stored) {
    // Two steps can yield none here, reading the private key and deriving its public half; the
    // caller reports either as not registered.
    const auto key = privateKeyOf(stored);
    return key ? core::ed25519::publicKeyOf(*key) : std::nullopt;
}

} // namespace

DeliverySecurity::DeliverySecurity(const IdentityStore& identity, DeliverySecurityStore& store)
    : identity_(identity), store_(store) {}

std::expected<DeliverySecurityState, DeliveryStateError> DeliverySecurity::deliverySecurityState() const {
    auto household = identity_.loadHouseholdID();
    if (!household) return notRegistered();
    const auto key = identity_.loadKey();
    if (!key) return notRegistered();
    const auto identity = publicIdentityOf(*key);
    if (!identity) return notRegistered();
    KeyBytes current{core::Bytes(identity->begin(), identity->end())};

    auto document = store_.load();
    if (!document) return failed(document.error());
    if (*document) {
        auto stored = DeliverySecurityState::read(**document);
        if (!stored) return failed(stored.error());
        // Both must match: the same household with a new identity key, or the same key under
        // another household, starts with no pins.
        if (stored->household == *household && stored->identity == current) return std::move(*stored);
    }
    // The fresh state is only returned. A document of an earlier registration stays in the store
    // until the next `store` call saves over it.
    return DeliverySecurityState{.household = *std::move(household), .identity = std::move(current)};
}

std::expected<void, DeliveryStateError> DeliverySecurity::store(const DeliverySecurityState& state) {
    auto document = state.document();
    if (!document) return failed(document.error());
    auto saved = store_.save(*std::move(document));
    if (!saved) return failed(saved.error());
    return {};
}

std::expected<std::optional<std::string>, DeliveryStateError>
DeliverySecurity::deliverySecurityCode(const std::string& friendID) const {
    auto state = deliverySecurityState();
    if (!state) return std::unexpected(std::move(state.error()));
    // Only a pinned key gives a code. An expected fingerprint alone does not, since the friend's
    // key itself is not known yet.
    const auto pin = state->pins.find(friendID);
    if (pin == state->pins.end()) return std::nullopt;
    return securityCode(state->identity.span(), pin->second.span());
}

std::expected<std::vector<Friend>, DeliveryStateError>
DeliverySecurity::pinFriendIdentities(std::vector<Friend> friends) {
    auto state = deliverySecurityState();
    if (!state) return std::unexpected(std::move(state.error()));
    auto judged = pinning::pinIdentities(*state, std::move(friends));
    // The judged list is handed out only once its pins are stored. Otherwise a caller could use a
    // key whose pin is lost, and a different key could then be taken as the first one seen.
    if (auto stored = store(*state); !stored) return std::unexpected(std::move(stored.error()));
    return judged;
}

std::expected<void, DeliveryStateError> DeliverySecurity::expectIdentity(const std::string& friendID,
                                                                         std::string_view fingerprint) {
    // Checked here because `pinning::expect` records whatever text it is given, and a malformed
    // fingerprint would match no key, leaving the friend flagged as changed.
    if (!InviteFingerprint::isValid(fingerprint)) return {};
    auto state = deliverySecurityState();
    if (!state) return std::unexpected(std::move(state.error()));
    // False means the expectations are full and the state is unchanged, so there is nothing to
    // write and the call still succeeds. A friend already expected gets the new fingerprint even
    // then.
    if (!pinning::expect(*state, friendID, fingerprint)) return {};
    return store(*state);
}

std::expected<void, DeliveryStateError>
DeliverySecurity::forgetDeliveryIdentity(const std::string& friendID) {
    auto state = deliverySecurityState();
    if (!state) return std::unexpected(std::move(state.error()));
    // With the pin gone, the friend's next well-formed key is judged as a first one, so a
    // friendship made anew can pin a different key.
    pinning::forget(*state, friendID);
    return store(*state);
}

} // namespace kobble::friends
