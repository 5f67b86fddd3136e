#pragma once

#include "core/Ed25519.hpp"
#include "friends/client/FriendsError.hpp"
#include "friends/client/IdentityStore.hpp"

#include <expected>

// The identity steps of joining and leaving the friends service, over the identity store.
namespace kobble::friends::household {

// The public half of the key to register with: the stored key when its bytes form one, a new one
// otherwise. The key is stored (again) before any request, so that a registration whose request
// fails registers the same key next time. Callers on several threads at once keep one key.
[[nodiscard]] std::expected<core::ed25519::PublicKey, FriendsError> keepKey(IdentityStore& store);

// Whether both the key and the household id are stored; `network` when either cannot be read.
[[nodiscard]] std::expected<bool, FriendsError> readRegistration(const IdentityStore& store);

// Removes the key and then the household id; the id stays when the key would not go.
[[nodiscard]] std::expected<void, FriendsError> forget(IdentityStore& store);

// The key was stored but the service's id would not be.
[[nodiscard]] FriendsError idNotKept();

} // namespace kobble::friends::household
