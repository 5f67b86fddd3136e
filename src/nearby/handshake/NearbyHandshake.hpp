#pragma once

#include "core/Ed25519.hpp"
#include "core/crypto/X25519.hpp"
#include "core/time/Date.hpp"
#include "nearby/pairing/NearbyPairing.hpp"
#include "nearby/wire/NearbyCipher.hpp"
#include "nearby/wire/NearbyContext.hpp"

#include <array>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>

// The three messages that open every local-network connection. The side that dialled sends a
// hello in the clear: version, context code, a fresh X25519 key, a nonce and a tag only a holder
// of the room key or of the pair key with one friend can compute. The other side checks the tag
// before anything else and replies with its own fresh key and nonce and, sealed, its identity key
// and signature over the transcript; the dialler answers with its own sealed identity and
// signature. Session keys come from the two fresh keys' agreement with the room or pair key mixed
// in, so identities never travel in the clear and only holders of the secret share the keys.
namespace kobble::nearby::NearbyHandshake {

inline constexpr std::size_t helloSize = 66;
inline constexpr std::size_t replySize = 160;
inline constexpr std::size_t proofSize = 112;

using Nonce = std::array<std::uint8_t, 16>;
using Tag = std::array<std::uint8_t, 16>;
// Whether this identity key may talk in this connection's context; asked once the signatures check.
using Allowed = std::function<bool(const core::ed25519::PublicKey&)>;

// What a finished handshake gives each side: the peer's proven identity key, and the cipher for
// the session's messages, both counters at 1 (counter 0 sealed the handshake's own parts).
struct Result {
    core::ed25519::PublicKey peerKey;
    NearbyCipher cipher;
};

// The session keys: the one the initiator seals with, and the one the responder seals with.
struct Keys {
    SymmetricKey initiator;
    SymmetricKey responder;
};

// The whole 900-second periods since 1970 at `now`; 0 before 1970.
std::uint64_t timeSlot(core::Date now);
// The first 16 bytes of HMAC-SHA256 under the room key over "tag", the ephemeral key and nonce.
Tag roomTag(const SymmetricKey& roomKey, const core::crypto::x25519::PublicKey& ephemeral,
            const Nonce& nonce);
// The same under a pair key over "friend-tag", the initiator's and the responder's identity keys,
// the time slot (8 bytes, big-endian), the ephemeral key and nonce.
Tag friendTag(const SymmetricKey& pairKey, const core::ed25519::PublicKey& initiator,
              const core::ed25519::PublicKey& responder, std::uint64_t slot,
              const core::crypto::x25519::PublicKey& ephemeral, const Nonce& nonce);
// HKDF-SHA256 of the fresh keys' shared secret, salted with the transcript's SHA-256 and, when
// there is one, the binding key's; `malformed` only when the derivation itself fails.
[[nodiscard]] std::expected<Keys, NearbyError> keys(const core::crypto::x25519::SharedSecret& shared,
                                                    std::span<const std::uint8_t> transcript,
                                                    const std::optional<SymmetricKey>& binding);

// The side that dialled.
class Initiator {
public:
    // `identity` is this side's identity key with its public half, which the caller derives once
    // rather than every connection. `friendLink` is the friend being dialled, for a friends
    // connection. None only when the secure random source fails.
    [[nodiscard]] static std::optional<Initiator> make(const core::ed25519::KeyPair& identity,
                                                       const NearbyContext& context,
                                                       const std::optional<NearbyPairing::Link>& friendLink,
                                                       core::Date now);

    // The first message, to send as it is.
    const std::array<std::uint8_t, helloSize>& hello() const { return hello_; }

    struct Finished {
        Bytes proof;
        Result result;
    };
    // Checks the reply (its size, seal, signature, the dialled friend's key, then `allowed`) and
    // gives the proof to send with the result.
    [[nodiscard]] std::expected<Finished, NearbyError> finish(std::span<const std::uint8_t> reply,
                                                              const Allowed& allowed) const;

private:
    Initiator() = default;

    core::ed25519::KeyPair identity_{};
    std::optional<SymmetricKey> binding_;
    std::optional<core::ed25519::PublicKey> expectedPeer_;
    core::crypto::x25519::KeyPair ephemeral_{};
    std::array<std::uint8_t, helloSize> hello_{};
};

// The side that accepted.
class Responder {
public:
    // `identity` as for the initiator. None only when the secure random source fails.
    [[nodiscard]] static std::optional<Responder> make(const core::ed25519::KeyPair& identity);

    struct Replied {
        NearbyContext context;
        Bytes reply;
    };
    // Reads the hello against what this side can prove (its room key, its friends' links, or
    // look-around alone) and gives the context it proved with the reply to send. Refused: a hello
    // of the wrong size or shape (`malformed`), version (`wrongVersion`), room (`wrongRoom`) or
    // with no friend's tag in the slots around `now` (`notAllowed`).
    [[nodiscard]] std::expected<Replied, NearbyError> reply(std::span<const std::uint8_t> hello,
                                                            const std::optional<SymmetricKey>& room,
                                                            std::span<const NearbyPairing::Link> friends,
                                                            bool lookOnly, core::Date now);
    // Checks the proof; `malformed` before a reply was made.
    [[nodiscard]] std::expected<Result, NearbyError> finish(std::span<const std::uint8_t> proof,
                                                            const Allowed& allowed) const;

private:
    Responder() = default;

    core::ed25519::KeyPair identity_{};
    core::crypto::x25519::KeyPair ephemeral_{};
    std::optional<Keys> keys_;
    Bytes transcript_;
    std::optional<core::ed25519::PublicKey> caller_;
};

} // namespace kobble::nearby::NearbyHandshake
