#pragma once

#include "nearby/handshake/NearbyHandshake.hpp"

// What both sides of the handshake share: the context codes, the transcript, and each side's identity key
// with its signature over the transcript, sealed under the key that side sends with at counter 0.
namespace kobble::nearby::NearbyHandshake::detail {

// The hello's second byte.
enum ContextCode : std::uint8_t { friendsCode = 1, roomCode = 2, lookCode = 3 };

// Who signs: the responder's message begins with "R", the initiator's with "I".
enum class Role : std::uint8_t { responder = 'R', initiator = 'I' };

// The wire label, the hello, and the responder's ephemeral key and nonce: 130 bytes.
Bytes transcript(std::span<const std::uint8_t> hello, std::span<const std::uint8_t> responderEphemeral,
                 std::span<const std::uint8_t> responderNonce);

[[nodiscard]] std::expected<Bytes, NearbyError> sealIdentity(const core::ed25519::KeyPair& identity,
                                                             Role role,
                                                             std::span<const std::uint8_t> transcript,
                                                             const SymmetricKey& key);
// The identity key the sealed part proves: `decryptFailed` when it does not open, `malformed` when
// it holds anything but a key and a signature, `badSignature` when the signature does not check.
[[nodiscard]] std::expected<core::ed25519::PublicKey, NearbyError>
openIdentity(std::span<const std::uint8_t> sealed, Role role, std::span<const std::uint8_t> transcript,
             const SymmetricKey& key);

} // namespace kobble::nearby::NearbyHandshake::detail
