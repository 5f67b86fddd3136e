#pragma once

#include "core/Ed25519.hpp"
#include "nearby/look/NearbyLookCredential.hpp"
#include "nearby/messages/NearbyMessage.hpp"
#include "nearby/pairing/NearbyPairing.hpp"
#include "nearby/wire/NearbyContext.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kobble::nearby {

class NearbySession;

// The one who opened a session, as the session asks and tells it on the main thread. Its rules
// are asked as the handshake needs them, so they always answer with the owner's current room,
// friends and blocks. The session holds its owner weakly: once the owner is gone, its rules prove
// nothing and let no one in, and nothing is told.
class NearbySessionOwner {
public:
    virtual ~NearbySessionOwner() = default;

    // The key of the room this computer is in now.
    virtual std::optional<SymmetricKey> roomKey() const = 0;
    // The pair links of the current friends.
    virtual std::vector<NearbyPairing::Link> friends() const = 0;
    // Whether this identity key may finish a handshake in this context.
    virtual bool allowed(const core::ed25519::PublicKey& key, const NearbyContext& context) const = 0;
    // Checks a stranger's look credential against the key its handshake proved, and gives the
    // stranger's weekly look key, or none to refuse it.
    virtual std::optional<Bytes> vetLook(const core::ed25519::PublicKey& key,
                                         const NearbyLookCredential& credential) = 0;
    // The owner's allowance for the peer, shared by all its connections and asked with the raw
    // bytes of its proven key; none: the session's own limit applies. Rooms and friends only.
    virtual std::optional<bool> allowReceive(std::span<const std::uint8_t> key) = 0;

    // Once, when the peer has introduced itself: its hello in a room or among friends, the end of
    // the look exchange in look-around.
    virtual void opened(NearbySession& session) = 0;
    // Every accepted message after that; hellos, vouches, looks and byes never come here.
    virtual void received(NearbySession& session, const NearbyMessage& message) = 0;
    // Once, as the last step of closing.
    virtual void closed(NearbySession& session) = 0;
};

} // namespace kobble::nearby
