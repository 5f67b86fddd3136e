/*
 * Derives the handshake's values: the tags that show knowledge of a room or pair key, and the two
 * keys the sides send with. Both tags cover the ephemeral key and nonce, so a tag fits one hello
 * only; friend tags also cover both identities and the time slot.
 */
#include "core/crypto/Digest.hpp"
#include "core/crypto/Kdf.hpp"
#include "nearby/handshake/FriendTagger.hpp"
#include "nearby/handshake/NearbyHandshake.hpp"
#include "nearby/rooms/NearbyRoom.hpp"

#include <algorithm>
#include <string_view>

namespace kobble::nearby::NearbyHandshake {

namespace crypto = core::crypto;

namespace {

constexpr std::string_view keysInfo = "kobble-nearby-keys";

void append(Bytes& bytes, std::span<const std::uint8_t> part) {
    bytes.insert(bytes.end(), part.begin(), part.end());
}

Bytes startingWith(std::string_view prefix) {
    const auto bytes = core::bytesOf(prefix);
    return {bytes.begin(), bytes.end()};
}

Tag firstHalf(const crypto::Sha256Digest& mac) {
    Tag tag{};
    std::ranges::copy_n(mac.begin(), tag.size(), tag.begin());
    return tag;
}

} // namespace

// Friend tags count time in the rooms' windows.
std::uint64_t timeSlot(core::Date now) {
    return NearbyRoom::windowAt(now);
}

Tag roomTag(const SymmetricKey& roomKey, const crypto::x25519::PublicKey& ephemeral, const Nonce& nonce) {
    Bytes message = startingWith("tag");
    append(message, ephemeral);
    append(message, nonce);
    return firstHalf(crypto::hmacSha256(roomKey, message));
}

Tag friendTag(const SymmetricKey& pairKey, const core::ed25519::PublicKey& initiator,
              const core::ed25519::PublicKey& responder, std::uint64_t slot,
              const crypto::x25519::PublicKey& ephemeral, const Nonce& nonce) {
    // Sets up a context for this one tag; a caller with many to compute does better to keep a
    // FriendTagger, which gives the same tags.
    detail::FriendTagger tagger;
    tagger.use(pairKey);
    return tagger.tag(initiator, responder, slot, ephemeral, nonce);
}

std::expected<Keys, NearbyError> keys(const crypto::x25519::SharedSecret& shared,
                                      std::span<const std::uint8_t> transcript,
                                      const std::optional<SymmetricKey>& binding) {
    // The salt is 32 bytes, or 64 with a binding. Both sides must agree on the transcript and on
    // the binding, or on having none, or they derive different keys.
    Bytes salt;
    append(salt, crypto::sha256(transcript));
    if (binding) append(salt, crypto::sha256(*binding));
    auto prk = crypto::hkdfExtract(salt, shared);
    auto output = crypto::hkdfExpand(prk, core::bytesOf(keysInfo), 64);
    prk.fill(0);
    if (!output) return std::unexpected(NearbyError::malformed);
    Keys derived{};
    // Bytes 0 to 31 are the initiator's key and 32 to 63 the responder's; swapping them on one
    // side would leave neither able to open the other's messages.
    std::ranges::copy_n(output->begin(), 32, derived.initiator.begin());
    std::ranges::copy_n(output->begin() + 32, 32, derived.responder.begin());
    std::ranges::fill(*output, 0);
    return derived;
}

} // namespace kobble::nearby::NearbyHandshake
