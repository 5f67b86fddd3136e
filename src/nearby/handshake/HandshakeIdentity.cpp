/*
 * Proves each side's identity key to the other. Both sides build the same transcript; sealIdentity
 * signs its hash together with the signer's role and seals the public key with the signature, and
 * openIdentity undoes this in reverse. The two agree only when given the same role, transcript and
 * key.
 */
#include "nearby/handshake/HandshakeIdentity.hpp"

#include "core/crypto/Digest.hpp"

#include <algorithm>

namespace kobble::nearby::NearbyHandshake::detail {

namespace {

// A 32-byte public key followed by its 64-byte signature, 96 bytes in all.
constexpr std::size_t signedSize = 32 + 64;

// One role byte and the 32-byte SHA-256 of the transcript. The role keeps one side's signature
// from counting as the other's.
std::array<std::uint8_t, 33> signedMessage(Role role, std::span<const std::uint8_t> transcript) {
    std::array<std::uint8_t, 33> message{};
    message[0] = std::uint8_t(role);
    std::ranges::copy(core::crypto::sha256(transcript), message.begin() + 1);
    return message;
}

} // namespace

Bytes transcript(std::span<const std::uint8_t> hello, std::span<const std::uint8_t> responderEphemeral,
                 std::span<const std::uint8_t> responderNonce) {
    // The parts are joined without lengths or separators, so their order and sizes are part of the
    // protocol.
    const auto label = core::bytesOf(NearbyWire::label);
    Bytes bytes(label.begin(), label.end());
    bytes.insert(bytes.end(), hello.begin(), hello.end());
    bytes.insert(bytes.end(), responderEphemeral.begin(), responderEphemeral.end());
    bytes.insert(bytes.end(), responderNonce.begin(), responderNonce.end());
    return bytes;
}

std::expected<Bytes, NearbyError> sealIdentity(const core::ed25519::KeyPair& identity, Role role,
                                               std::span<const std::uint8_t> transcript,
                                               const SymmetricKey& key) {
    const auto signature = core::ed25519::sign(identity.privateKey, signedMessage(role, transcript));
    Bytes plain(identity.publicKey.begin(), identity.publicKey.end());
    plain.insert(plain.end(), signature.begin(), signature.end());
    return NearbyCipher::seal(plain, key, 0);
}

// The role is that of the side that sealed, not of the caller.
std::expected<core::ed25519::PublicKey, NearbyError> openIdentity(std::span<const std::uint8_t> sealed,
                                                                  Role role,
                                                                  std::span<const std::uint8_t> transcript,
                                                                  const SymmetricKey& key) {
    const auto plain = NearbyCipher::open(sealed, key, 0);
    if (!plain) return std::unexpected(plain.error());
    // The exact size is settled before the key is copied out, which would otherwise read past a
    // short message.
    if (plain->size() != signedSize) return std::unexpected(NearbyError::malformed);
    core::ed25519::PublicKey peer{};
    std::ranges::copy_n(plain->begin(), peer.size(), peer.begin());
    const auto signature = std::span(*plain).subspan(peer.size());
    // The signature is checked with the key that came beside it. That shows the sender holds the
    // private key, not that the key belongs to anyone the caller knows.
    if (!core::ed25519::verify(peer, signedMessage(role, transcript), signature))
        return std::unexpected(NearbyError::badSignature);
    return peer;
}

} // namespace kobble::nearby::NearbyHandshake::detail
