#include "core/crypto/Digest.hpp"
#include "core/crypto/Random.hpp"
#include "nearby/handshake/FriendTagger.hpp"
#include "nearby/handshake/HandshakeIdentity.hpp"
#include "nearby/handshake/NearbyHandshake.hpp"

#include <algorithm>

namespace kobble::nearby::NearbyHandshake {

namespace x25519 = core::crypto::x25519;

namespace {

// What the hello proved: the context, the secret the keys are bound to, and the friend it came from.
struct Proved {
    NearbyContext context;
    std::optional<SymmetricKey> binding;
    std::optional<core::ed25519::PublicKey> caller;
};

struct HelloParts {
    x25519::PublicKey ephemeral{};
    Nonce nonce{};
    Tag tag{};
};

HelloParts partsOf(std::span<const std::uint8_t> hello) {
    HelloParts parts;
    std::ranges::copy(hello.subspan(2, 32), parts.ephemeral.begin());
    std::ranges::copy(hello.subspan(34, 16), parts.nonce.begin());
    std::ranges::copy(hello.subspan(50, 16), parts.tag.begin());
    return parts;
}

// Every link and all three slots are tried, whatever matched before, so the time taken tells
// nothing of which friend called; the last match wins. The slots wrap as unsigned numbers do, on
// both sides alike.
std::optional<NearbyPairing::Link> friendOf(const HelloParts& hello,
                                            std::span<const NearbyPairing::Link> friends,
                                            const core::ed25519::PublicKey& own, core::Date now) {
    const std::uint64_t slot = timeSlot(now);
    std::optional<NearbyPairing::Link> matched;
    detail::FriendTagger tagger;
    for (const NearbyPairing::Link& link : friends) {
        tagger.use(link.key);
        for (const std::uint64_t candidate : {slot - 1, slot, slot + 1}) {
            const Tag tag = tagger.tag(link.peer, own, candidate, hello.ephemeral, hello.nonce);
            if (core::crypto::sameBytes(tag, hello.tag)) matched = link;
        }
    }
    return matched;
}

std::expected<Proved, NearbyError> prove(std::uint8_t code, const HelloParts& hello,
                                         const std::optional<SymmetricKey>& room,
                                         std::span<const NearbyPairing::Link> friends, bool lookOnly,
                                         const core::ed25519::PublicKey& own, core::Date now) {
    using enum detail::ContextCode;
    if (code == lookCode) {
        if (!lookOnly) return std::unexpected(NearbyError::malformed);
        return Proved{.context = NearbyContext::look(), .binding = {}, .caller = {}};
    }
    if (lookOnly || (code != roomCode && code != friendsCode)) return std::unexpected(NearbyError::malformed);
    if (code == roomCode) {
        if (!room || !core::crypto::sameBytes(roomTag(*room, hello.ephemeral, hello.nonce), hello.tag))
            return std::unexpected(NearbyError::wrongRoom);
        return Proved{.context = NearbyContext::room(*room), .binding = *room, .caller = {}};
    }
    const auto link = friendOf(hello, friends, own, now);
    if (!link) return std::unexpected(NearbyError::notAllowed);
    return Proved{.context = NearbyContext::friends(), .binding = link->key, .caller = link->peer};
}

} // namespace

std::optional<Responder> Responder::make(const core::ed25519::KeyPair& identity) {
    Responder made;
    made.identity_ = identity;
    auto ephemeral = x25519::generate();
    if (!ephemeral) return std::nullopt;
    made.ephemeral_ = *ephemeral;
    return made;
}

std::expected<Responder::Replied, NearbyError> Responder::reply(std::span<const std::uint8_t> hello,
                                                                const std::optional<SymmetricKey>& room,
                                                                std::span<const NearbyPairing::Link> friends,
                                                                bool lookOnly, core::Date now) {
    if (hello.size() != helloSize) return std::unexpected(NearbyError::malformed);
    if (hello[0] != NearbyWire::version) return std::unexpected(NearbyError::wrongVersion);
    const HelloParts parts = partsOf(hello);
    auto proved = prove(hello[1], parts, room, friends, lookOnly, identity_.publicKey, now);
    if (!proved) return std::unexpected(proved.error());

    Nonce nonce{};
    if (!core::crypto::randomBytes(nonce)) return std::unexpected(NearbyError::malformed);
    Bytes transcript = detail::transcript(hello, ephemeral_.publicKey, nonce);
    // A low-order key agrees on all zeros, which is refused: the connection closes like any other.
    const auto shared = x25519::agree(ephemeral_, parts.ephemeral);
    if (!shared) return std::unexpected(NearbyError::malformed);
    const auto derived = keys(*shared, transcript, proved->binding);
    if (!derived) return std::unexpected(derived.error());
    auto sealed = detail::sealIdentity(identity_, detail::Role::responder, transcript, derived->responder);
    if (!sealed) return std::unexpected(sealed.error());

    keys_ = *derived;
    transcript_ = std::move(transcript);
    caller_ = proved->caller;
    Bytes answer(ephemeral_.publicKey.begin(), ephemeral_.publicKey.end());
    answer.insert(answer.end(), nonce.begin(), nonce.end());
    answer.insert(answer.end(), sealed->begin(), sealed->end());
    return Replied{.context = proved->context, .reply = std::move(answer)};
}

std::expected<Result, NearbyError> Responder::finish(std::span<const std::uint8_t> proof,
                                                     const Allowed& allowed) const {
    if (proof.size() != proofSize || !keys_) return std::unexpected(NearbyError::malformed);
    const auto peer = detail::openIdentity(proof, detail::Role::initiator, transcript_, keys_->initiator);
    if (!peer) return std::unexpected(peer.error());
    if (caller_ && *peer != *caller_) return std::unexpected(NearbyError::notAllowed);
    if (!allowed(*peer)) return std::unexpected(NearbyError::notAllowed);
    return Result{.peerKey = *peer, .cipher = NearbyCipher(keys_->responder, keys_->initiator, 1, 1)};
}

} // namespace kobble::nearby::NearbyHandshake
