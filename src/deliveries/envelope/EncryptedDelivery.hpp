#pragma once

#include "core/crypto/X25519.hpp"
#include "core/text/Base64.hpp"
#include "core/time/Date.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/DeliveryPrekey.hpp"
#include "deliveries/envelope/DeliverySign.hpp"
#include "deliveries/envelope/EncryptedDeliveryError.hpp"
#include "protocol/Limits.hpp"
#include "protocol/delivery/SealedDelivery.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::deliveries {

// A delivery envelope sealed end to end to one of the recipient's prekeys (HPKE base mode,
// DHKEM(X25519, HKDF-SHA256), HKDF-SHA256, ChaCha20-Poly1305), signed as a whole by the sender.
// What the service routes, limits and expires by stays in the clear; it never reads the script.
struct EncryptedDelivery {
    static constexpr std::int64_t version = protocol::SealedDelivery::version;
    static constexpr std::string_view context = protocol::SealedDelivery::context;
    static constexpr std::size_t maxBytes = protocol::kMaxDeliveryBytes;
    // The largest envelope and the 16-byte tag.
    static constexpr std::size_t maxCiphertextBytes = DeliveryEnvelope::maxBytes + 16;
    static constexpr std::int64_t maxLifetime = protocol::kMaxDeliveryLifetime;
    static constexpr std::int64_t clockSkew = protocol::kClockSkewSeconds;

    std::string from;
    std::string to;
    std::string nonce;        // the inner envelope's
    std::int64_t sent = 0;    // the inner envelope's, seconds since 1970
    std::int64_t expires = 0; // seconds since 1970 from which the delivery is void
    std::string key;          // the id of the prekey the box is sealed to
    core::Bytes enc;          // the HPKE encapsulated key
    core::Bytes ciphertext;   // the sealed envelope text and its tag
    std::string pass;         // the inner envelope's
    core::Bytes signature;

    bool operator==(const EncryptedDelivery&) const = default;

    // The record as it travels.
    protocol::SealedDelivery wire() const;
    // As `protocol::sealedDeliveryInfo` and `protocol::sealedDeliverySignedMessage` say.
    std::string info() const;
    std::string signedMessage() const;
    // `wire()`'s one text.
    std::string text() const;

    // Well formed, and `signature` verifies under the sender's identity key (32 raw bytes).
    [[nodiscard]] bool isSigned(std::span<const std::uint8_t> identity) const;

    // The record `bytes` is the text of; none for anything else. Checks neither signature nor time.
    [[nodiscard]] static std::optional<EncryptedDelivery> read(std::string_view bytes);

    // Seals `envelope` to the recipient's `prekey`, which must be valid for the recipient's
    // identity key at `now`, and signs the record with `sign` (the sender's identity key).
    [[nodiscard]] static std::expected<EncryptedDelivery, EncryptedDeliveryError>
    seal(const DeliveryEnvelope& envelope, const DeliveryPrekey& prekey,
         std::span<const std::uint8_t> recipientIdentity, core::Date now, const DeliverySign& sign);

    // The inner envelope, opened with the private key of the prekey `key` names, when the record
    // is signed by the sender's identity key, not expired at `now`, and the envelope inside
    // agrees with it and is signed by the same sender.
    [[nodiscard]] std::expected<DeliveryEnvelope, EncryptedDeliveryError>
    open(const core::crypto::x25519::PrivateKey& privateKey, std::span<const std::uint8_t> senderIdentity,
         core::Date now) const;

    // The field tests: ids, nonces, times, sizes and the pass's shape.
    [[nodiscard]] bool isWellFormed() const;
    // `invalidEnvelope` for times out of range or `sent` more than `clockSkew` ahead of `now`,
    // `expired` from `expires` on.
    [[nodiscard]] std::expected<void, EncryptedDeliveryError> checkTime(core::Date now) const;
};

} // namespace kobble::deliveries
