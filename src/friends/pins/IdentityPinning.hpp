#pragma once

#include "friends/keys/DeliverySecurityState.hpp"
#include "friends/records/Friend.hpp"

#include <string>
#include <string_view>
#include <vector>

// The decisions over the delivery key state that choose which identity key the household trusts
// for each friend. They change the state in memory only; the caller reads and stores it.
namespace kobble::friends::pinning {

// The friends in the same order, each given back with `publicKey` only when it is the pinned key
// and `identityChanged` true only when the key the service shows is not the one trusted. A
// first well-formed key of an accepted friend is pinned (trust on first use) once it matches the
// invite fingerprint expected for it, while fewer than `maxPins` pins exist; a pin never changes.
std::vector<Friend> pinIdentities(DeliverySecurityState& state, std::vector<Friend> friends);

// Records the invite fingerprint the friend's first key must match; false when nothing changed
// because `maxExpectations` other friends are already expected (the fingerprint is dropped). The
// fingerprint must have the form of one (the caller checks).
bool expect(DeliverySecurityState& state, const std::string& friendID, std::string_view fingerprint);

// Forgets the friend's pin and expectation.
void forget(DeliverySecurityState& state, const std::string& friendID);

} // namespace kobble::friends::pinning
