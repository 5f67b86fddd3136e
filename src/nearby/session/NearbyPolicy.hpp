#pragma once

#include "core/Ed25519.hpp"
#include "nearby/look/NearbyLookCredential.hpp"
#include "nearby/pairing/NearbyPairing.hpp"
#include "nearby/wire/NearbyContext.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace kobble::nearby {

// The rules a session's owner hands it, asked on the main thread as the handshake needs them, so
// they always answer with the owner's current room, friends and blocks. Left unset, a rule proves
// nothing and lets no one in.
struct NearbyPolicy {
    // The key of the room this computer is in now.
    std::function<std::optional<SymmetricKey>()> roomKey = [] { return std::nullopt; };
    // The pair links of the current friends.
    std::function<std::vector<NearbyPairing::Link>()> friends = [] {
        return std::vector<NearbyPairing::Link>{};
    };
    // Whether this identity key may finish a handshake in this context.
    std::function<bool(const core::ed25519::PublicKey&, const NearbyContext&)> allowed =
        [](const core::ed25519::PublicKey&, const NearbyContext&) { return false; };
    // This end serves look-around only.
    bool lookOnly = false;
    // Checks a stranger's look credential against the key its handshake proved, and gives the
    // stranger's weekly look key, or none to refuse it. Unset, every stranger is refused.
    std::function<std::optional<Bytes>(const core::ed25519::PublicKey&, const NearbyLookCredential&)> vetLook;
};

} // namespace kobble::nearby
