#pragma once

#include "core/crypto/X25519.hpp"
#include "core/text/Base64.hpp"
#include "core/time/Date.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/DeliveryPrekey.hpp"
#include "deliveries/envelope/DeliverySign.hpp"
#include "deliveries/envelope/EncryptedDeliveryError.hpp"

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
    static constexpr std::int64_t version = 2;
    // The first line of the HPKE info.
    static constexpr std::string_view context = "KOBBLE-DELIVERY-E2E-2";
    static constexpr std::size_t maxBytes = 6144;
    // The largest envelope and the 16-byte tag.
    static constexpr std::size_t maxCiphertextBytes = DeliveryEnvelope::maxBytes + 16;
    // The farthest `expires` lies after `sent`: 3 days.
    static constexpr std::int64_t maxLifetime = 259'200;
    // How far `sent` may lie ahead of the clock of whoever judges the delivery.
    static constexpr std::int64_t clockSkew = 300;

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

    // The HPKE info, and the associated data of the sealed envelope: seven lines joined by line
    // feeds, the context, from, to, nonce, sent, expires and key.
    std::string info() const;
    // The info, then the base64 of `enc` and the SHA-256 of the ciphertext and of the pass in
    // lower-case hex, each on a line of its own: it binds every field.
    std::string signedMessage() const;
    // Compact JSON, the members in byte order of their keys.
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
