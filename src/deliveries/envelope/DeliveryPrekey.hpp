#pragma once

#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"
#include "deliveries/envelope/DeliverySign.hpp"
#include "deliveries/envelope/EncryptedDeliveryError.hpp"
#include "protocol/Limits.hpp"
#include "protocol/delivery/Signatures.hpp"
#include "protocol/records/DeliveryRecords.hpp"

#include <cstdint>
#include <expected>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::deliveries {

// One X25519 public key a household publishes for deliveries sealed to it, with an id and an end
// of validity, signed with the household's Ed25519 identity key. Its text is one byte form; inside
// other JSON documents it is an object of the same six members (see the codec below).
struct DeliveryPrekey : protocol::records::DeliveryPrekey {
    static constexpr std::string_view context = protocol::kPrekeyContext;
    static constexpr std::int64_t maxLifetime = protocol::kMaxPrekeyLifetime;
    static constexpr std::size_t maxBytes = protocol::kMaxPrekeyBytes;

    bool operator==(const DeliveryPrekey&) const = default;

    // A signed prekey of `publicKey`: `invalidPrekey` when its fields are not well formed (before
    // `sign` is called, or for a signature of the wrong size), `authenticationFailed` when `sign`
    // fails.
    [[nodiscard]] static std::expected<DeliveryPrekey, EncryptedDeliveryError>
    make(std::string household, std::string id, std::span<const std::uint8_t> publicKey, std::int64_t until,
         const DeliverySign& sign);

    // Five lines joined by line feeds: the context, household, id, key and until.
    std::string signedMessage() const;
    // Compact JSON, the members in the order above.
    std::string text() const;

    // Well formed, and `sig` verifies under the identity key (32 raw bytes).
    [[nodiscard]] bool isSigned(std::span<const std::uint8_t> identity) const;
    // Signed, and `until` lies after `now` by at most `maxLifetime`.
    [[nodiscard]] bool isValid(std::span<const std::uint8_t> identity, core::Date now) const;

    // The prekey `bytes` is the text of; none for anything else. Checks neither signature nor time.
    [[nodiscard]] static std::optional<DeliveryPrekey> read(std::string_view bytes);

    // The tests of every field but `sig`.
    [[nodiscard]] bool hasValidFields() const;
    [[nodiscard]] bool isWellFormed() const;
};

} // namespace kobble::deliveries

namespace kobble::core {

template <class T>
struct JsonCodec;

// Decoding fails with "Invalid delivery prekey" for any other set of members or a prekey that is
// not well formed, and with the codec's own error for a mistyped member.
template <>
struct JsonCodec<deliveries::DeliveryPrekey> {
    static nlohmann::json encode(const deliveries::DeliveryPrekey& prekey);
    static deliveries::DeliveryPrekey decode(const nlohmann::json& j);
};

} // namespace kobble::core
