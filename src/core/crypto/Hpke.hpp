#pragma once

#include "core/crypto/X25519.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// HPKE (RFC 9180) in base mode with one suite: DHKEM(X25519, HKDF-SHA256), HKDF-SHA256 and
// ChaCha20-Poly1305 (KEM 0x0020, KDF 0x0001, AEAD 0x0003), composed from the primitives beside it.
// Pure and thread-safe.
namespace kobble::core::crypto::hpke {

using Encapsulated = std::array<std::uint8_t, 32>;

// One direction of an HPKE context: each seal or open uses the next sequence number. It cannot be
// copied, so no two copies seal under the same nonce; a moved-from context seals, opens and exports
// nothing. Its keys are wiped when it goes.
class Context {
public:
    Context(Context&& other) noexcept;
    Context& operator=(Context&& other) noexcept;
    ~Context();

    // None when the cipher fails or the sequence numbers are used up.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> seal(std::span<const std::uint8_t> aad,
                                                                std::span<const std::uint8_t> plain);
    // None when the tag does not verify; the sequence number advances only on success.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> open(std::span<const std::uint8_t> aad,
                                                                std::span<const std::uint8_t> sealed);
    // The exporter secret (RFC 9180, section 5.3); none for a length past 255 x 32 (or of 0).
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> exportSecret(std::span<const std::uint8_t> context,
                                                                        std::size_t length) const;

private:
    friend struct ContextMaker;
    Context() = default;

    std::array<std::uint8_t, 32> key_{};
    std::array<std::uint8_t, 12> baseNonce_{};
    std::array<std::uint8_t, 32> exporterSecret_{};
    std::uint64_t sequence_ = 0;
    bool live_ = true;
};

struct Sender {
    Encapsulated enc;
    Context context;
};

// The sender's side with a fresh ephemeral key; none for a recipient key that does not agree
// (low order) or a failing random source.
[[nodiscard]] std::optional<Sender> setupSender(std::span<const std::uint8_t> recipientPublicKey,
                                                std::span<const std::uint8_t> info);
// The same with a given ephemeral key, for known-answer tests.
[[nodiscard]] std::optional<Sender> setupSender(std::span<const std::uint8_t> recipientPublicKey,
                                                std::span<const std::uint8_t> info,
                                                const x25519::KeyPair& ephemeral);
// The recipient's side; none when `enc` does not agree with the private key.
[[nodiscard]] std::optional<Context> setupRecipient(const x25519::PrivateKey& recipientPrivateKey,
                                                    std::span<const std::uint8_t> enc,
                                                    std::span<const std::uint8_t> info);

} // namespace kobble::core::crypto::hpke
