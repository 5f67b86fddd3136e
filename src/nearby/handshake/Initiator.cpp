#include "core/crypto/Random.hpp"
#include "nearby/handshake/HandshakeIdentity.hpp"
#include "nearby/handshake/NearbyHandshake.hpp"

#include <algorithm>

namespace kobble::nearby::NearbyHandshake {

namespace x25519 = core::crypto::x25519;

namespace {

std::uint8_t codeOf(const NearbyContext& context) {
    if (context.roomKey()) return detail::roomCode;
    return context.isFriends() ? detail::friendsCode : detail::lookCode;
}

} // namespace

std::optional<Initiator> Initiator::make(const core::ed25519::KeyPair& identity, const NearbyContext& context,
                                         const std::optional<NearbyPairing::Link>& friendLink,
                                         core::Date now) {
    Initiator made;
    made.identity_ = identity;
    auto ephemeral = x25519::generate();
    Nonce nonce{};
    if (!ephemeral || !core::crypto::randomBytes(nonce)) return std::nullopt;
    made.ephemeral_ = *ephemeral;

    // A dialled friend must answer with its own key, and its pair key binds the session keys unless
    // a room key does.
    if (friendLink) {
        made.binding_ = friendLink->key;
        made.expectedPeer_ = friendLink->peer;
    }
    Tag tag{};
    if (const SymmetricKey* room = context.roomKey()) {
        tag = roomTag(*room, made.ephemeral_.publicKey, nonce);
        made.binding_ = *room;
    } else if (context.isFriends() && friendLink) {
        tag = friendTag(friendLink->key, made.identity_.publicKey, friendLink->peer, timeSlot(now),
                        made.ephemeral_.publicKey, nonce);
    }
    auto out = made.hello_.begin();
    *out++ = NearbyWire::version;
    *out++ = codeOf(context);
    out = std::ranges::copy(made.ephemeral_.publicKey, out).out;
    out = std::ranges::copy(nonce, out).out;
    std::ranges::copy(tag, out);
    return made;
}

std::expected<Initiator::Finished, NearbyError> Initiator::finish(std::span<const std::uint8_t> reply,
                                                                  const Allowed& allowed) const {
    if (reply.size() != replySize) return std::unexpected(NearbyError::malformed);
    const auto peerEphemeral = reply.first(32);
    const Bytes transcript = detail::transcript(hello_, peerEphemeral, reply.subspan(32, 16));
    // A low-order key agrees on all zeros, which is refused: the connection closes like any other.
    const auto shared = x25519::agree(ephemeral_, peerEphemeral);
    if (!shared) return std::unexpected(NearbyError::malformed);
    const auto derived = keys(*shared, transcript, binding_);
    if (!derived) return std::unexpected(derived.error());

    const auto peer =
        detail::openIdentity(reply.subspan(48), detail::Role::responder, transcript, derived->responder);
    if (!peer) return std::unexpected(peer.error());
    if (expectedPeer_ && *peer != *expectedPeer_) return std::unexpected(NearbyError::notAllowed);
    if (!allowed(*peer)) return std::unexpected(NearbyError::notAllowed);

    auto proof = detail::sealIdentity(identity_, detail::Role::initiator, transcript, derived->initiator);
    if (!proof) return std::unexpected(proof.error());
    return Finished{
        .proof = std::move(*proof),
        .result = {.peerKey = *peer, .cipher = NearbyCipher(derived->initiator, derived->responder, 1, 1)}};
}

} // namespace kobble::nearby::NearbyHandshake
