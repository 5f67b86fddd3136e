/*
 * Makes, signs, writes, reads and checks the prekeys that deliveries are sealed to. `make()` tests
 * the fields, signs them and tests the signature's form; `read()` decodes through the JSON codec
 * at the end and then insists on the exact bytes of `text()`. The codec applies the same field
 * tests to a prekey inside another document. Neither way of reading verifies the signature or the
 * time, so a prekey needs `isValid()` before use.
 */
#include "deliveries/envelope/DeliveryPrekey.hpp"

#include "core/Ed25519.hpp"
#include "core/codec/Json.hpp"
#include "deliveries/envelope/DeliveryEncryptionWire.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "protocol/delivery/Signatures.hpp"
#include "protocol/json/ObjectWriter.hpp"
#include "protocol/json/WireText.hpp"

#include <array>
#include <cmath>

namespace kobble::deliveries {
namespace {

// `decode()` demands exactly these members and `text()` writes them by hand, so a new field has to
// be added in both places.
constexpr std::array<std::string_view, 6> kPrekeyKeys = {"household", "id", "key", "sig", "until", "v"};
constexpr std::string_view kInvalidPrekey = "Invalid delivery prekey";

} // namespace

std::expected<DeliveryPrekey, EncryptedDeliveryError>
DeliveryPrekey::make(std::string household, std::string id, std::span<const std::uint8_t> publicKey,
                     std::int64_t until, const DeliverySign& sign) {
    DeliveryPrekey prekey{{.household = std::move(household),
                           .id = std::move(id),
                           .key = core::base64Encode(publicKey),
                           .until = until}};
    // `sig` is still empty, so only the other fields can be tested yet. A public key of 31 bytes
    // also encodes to 44 characters, but fails here by its decoded size.
    if (!prekey.hasValidFields()) return std::unexpected(EncryptedDeliveryError::invalidPrekey);
    const auto signature = sign(core::bytesOf(prekey.signedMessage()));
    if (!signature) return std::unexpected(EncryptedDeliveryError::authenticationFailed);
    prekey.sig = core::base64Encode(*signature);
    // This catches a signature that is not 64 bytes long. It does not verify the signature against
    // a key.
    if (!prekey.isWellFormed()) return std::unexpected(EncryptedDeliveryError::invalidPrekey);
    return prekey;
}

std::string DeliveryPrekey::signedMessage() const {
    return protocol::prekeySignedMessage(household, id, key, until);
}

std::string DeliveryPrekey::text() const {
    std::string out;
    {
        protocol::json::ObjectWriter object(out);
        object.text("household", household);
        object.text("id", id);
        object.text("key", key);
        object.text("sig", sig);
        object.integer("until", until);
        object.integer("v", v);
    }
    return out;
}

bool DeliveryPrekey::isSigned(std::span<const std::uint8_t> identity) const {
    // The fields are open to change after `make()` or `read()`, so their form is tested again.
    if (!isWellFormed()) return false;
    const auto signature = DeliveryEnvelope::strictBase64(sig);
    return signature && core::ed25519::verify(identity, core::bytesOf(signedMessage()), *signature);
}

bool DeliveryPrekey::isValid(std::span<const std::uint8_t> identity, core::Date now) const {
    const double seconds = now.secondsSince1970;
    if (!std::isfinite(seconds)) return false;
    const auto end = static_cast<double>(until);
    // `until` must lie strictly after `now`: at 1,000.5 seconds, 1,001 passes and 1,000 does not.
    // An end exactly `maxLifetime` ahead still passes. The signature comes last, so a prekey
    // outside its window costs no verification.
    return end > seconds && end <= seconds + static_cast<double>(maxLifetime) && isSigned(identity);
}

std::optional<DeliveryPrekey> DeliveryPrekey::read(std::string_view bytes) {
    if (bytes.size() > maxBytes) return std::nullopt;
    auto prekey = core::decodeText<DeliveryPrekey>(bytes);
    // The codec takes the members in any order and with white space; this comparison leaves only
    // the one spelling.
    if (!prekey || prekey->text() != bytes) return std::nullopt;
    return std::move(*prekey);
}

bool DeliveryPrekey::hasValidFields() const {
    return v == version && DeliveryEnvelope::isID(household) && DeliveryEncryptionWire::isNonce(id) &&
           until >= 0 && until <= DeliveryEnvelope::latestTime &&
           DeliveryEncryptionWire::isBase64Of(key, DeliveryEncryptionWire::keyBytes);
}

bool DeliveryPrekey::isWellFormed() const {
    return hasValidFields() &&
           DeliveryEncryptionWire::isBase64Of(sig, DeliveryEncryptionWire::signatureBytes);
}

} // namespace kobble::deliveries

namespace kobble::core {

Json JsonCodec<deliveries::DeliveryPrekey>::encode(const deliveries::DeliveryPrekey& prekey) {
    return detail::encodeRecord<deliveries::DeliveryPrekey, Json>(prekey);
}

deliveries::DeliveryPrekey JsonCodec<deliveries::DeliveryPrekey>::decode(const Json& j) {
    detail::requireObject(j);
    // Six members with all six names present leave no room for an unknown one: a seventh fails the
    // count, a misspelt one the search.
    const bool sameMembers =
        j.size() == deliveries::kPrekeyKeys.size() &&
        std::ranges::all_of(deliveries::kPrekeyKeys, [&](std::string_view key) { return j.contains(key); });
    if (!sameMembers) detail::fail(std::string(deliveries::kInvalidPrekey));
    auto prekey = detail::decodeRecord<deliveries::DeliveryPrekey>(j);
    if (!prekey.isWellFormed()) detail::fail(std::string(deliveries::kInvalidPrekey));
    return prekey;
}

} // namespace kobble::core
