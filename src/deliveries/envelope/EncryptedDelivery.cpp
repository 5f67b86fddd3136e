/*
 * Turns a sealed delivery into its wire text and back, builds the bytes that its sealing and
 * signature are bound to, and tests its fields and times. `info()` feeds `signedMessage()`, and
 * `seal()` and `open()` also hand it to HPKE, so both sides must derive the same bytes from the
 * clear fields. `read()` proves form only; `isSigned()` and `checkTime()` are separate steps,
 * which `open()` takes in that order before it decrypts.
 */
#include "deliveries/envelope/EncryptedDelivery.hpp"

#include "core/Ed25519.hpp"
#include "deliveries/envelope/DeliveryEncryptionWire.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "protocol/json/WireObject.hpp"

#include <array>
#include <cmath>

namespace kobble::deliveries {
namespace {

constexpr std::array<std::string_view, 11> kRecordKeys = {
    "ciphertext", "enc", "expires", "from", "key", "nonce", "pass", "sent", "sig", "to", "v"};
// The sealed text ends in a tag of this size, so a shorter ciphertext cannot be genuine.
constexpr std::size_t kTagBytes = 16;
// Times from this one on are out of every reader's range.
constexpr std::int64_t kEndOfTime = DeliveryEnvelope::latestTime + 1;

// The decoded bytes of a member of standard base64 of at most `largest` bytes, its length tested
// before it is decoded.
std::optional<core::Bytes> base64Member(const protocol::json::WireObject& object, std::string_view key,
                                        std::size_t largest) {
    const auto text = object.text(key);
    // The limit counts whole groups of four characters: for 32 bytes it is 44, which 33 bytes fill
    // as well. `isWellFormed()` therefore still has to test the decoded size.
    if (!text || text->size() > DeliveryEncryptionWire::base64Length(largest)) return std::nullopt;
    return DeliveryEnvelope::strictBase64(*text);
}

} // namespace

std::string EncryptedDelivery::info() const {
    // `seal()` and `open()` use this as both the HPKE info and the associated data, so a record
    // with a changed `expires` or `key` no longer opens.
    return protocol::sealedDeliveryInfo(from, to, nonce, sent, expires, key);
}

std::string EncryptedDelivery::signedMessage() const {
    // `enc`, `ciphertext` and `pass` must have their final values before signing; a later change
    // breaks the signature.
    return protocol::sealedDeliverySignedMessage(info(), core::base64Encode(enc), ciphertext, pass);
}

protocol::SealedDelivery EncryptedDelivery::wire() const {
    return {.ciphertext = core::base64Encode(ciphertext),
            .enc = core::base64Encode(enc),
            .expires = expires,
            .from = from,
            .key = key,
            .nonce = nonce,
            .pass = pass,
            .sent = sent,
            .signature = core::base64Encode(signature),
            .to = to,
            .v = version};
}

std::string EncryptedDelivery::text() const {
    return wire().text();
}

bool EncryptedDelivery::isSigned(std::span<const std::uint8_t> identity) const {
    return isWellFormed() && core::ed25519::verify(identity, core::bytesOf(signedMessage()), signature);
}

std::optional<EncryptedDelivery> EncryptedDelivery::read(std::string_view bytes) {
    if (bytes.size() > maxBytes) return std::nullopt;
    const auto object = protocol::json::WireObject::read(bytes, kRecordKeys);
    if (!object || object->integer("v") != version) return std::nullopt;
    const auto from = object->text("from");
    const auto to = object->text("to");
    const auto nonce = object->text("nonce");
    const auto sent = object->integer("sent");
    const auto expires = object->integer("expires");
    const auto key = object->text("key");
    // Only presence is tested here; ranges and forms wait for `isWellFormed()` on the finished
    // record.
    if (!from || !to || !nonce || !sent || !expires || !key) return std::nullopt;
    auto enc = base64Member(*object, "enc", DeliveryEncryptionWire::keyBytes);
    auto ciphertext = base64Member(*object, "ciphertext", maxCiphertextBytes);
    const auto pass = object->text("pass");
    auto signature = base64Member(*object, "sig", DeliveryEncryptionWire::signatureBytes);
    if (!enc || !ciphertext || !pass || !signature) return std::nullopt;

    // The values go by position and must follow the order in which the struct declares its
    // members.
    EncryptedDelivery record{
        std::string(*from), std::string(*to),     std::string(*nonce), *sent,
        *expires,           std::string(*key),    std::move(*enc),     std::move(*ciphertext),
        std::string(*pass), std::move(*signature)};
    if (!record.isWellFormed() || record.text() != bytes) return std::nullopt;
    return record;
}

bool EncryptedDelivery::isWellFormed() const {
    // The order matters for the times: with `sent` not negative and `expires` above it, `expires -
    // sent` cannot overflow. A ciphertext may have 16 to 3,088 bytes.
    return DeliveryEnvelope::isID(from) && DeliveryEnvelope::isID(to) &&
           DeliveryEncryptionWire::isNonce(nonce) && DeliveryEncryptionWire::isNonce(key) && sent >= 0 &&
           sent <= DeliveryEnvelope::latestTime && expires > sent && expires - sent <= maxLifetime &&
           expires < kEndOfTime && enc.size() == DeliveryEncryptionWire::keyBytes &&
           ciphertext.size() >= kTagBytes && ciphertext.size() <= maxCiphertextBytes &&
           signature.size() == DeliveryEncryptionWire::signatureBytes && SenderPass::isShaped(pass);
}

std::expected<void, EncryptedDeliveryError> EncryptedDelivery::checkTime(core::Date now) const {
    const double seconds = now.secondsSince1970;
    // The time tests of `isWellFormed()` are repeated because `seal()` calls this before the
    // record has its key, ciphertext and signature.
    const bool inRange = std::isfinite(seconds) && sent >= 0 && sent <= DeliveryEnvelope::latestTime &&
                         expires < kEndOfTime && expires > sent && expires - sent <= maxLifetime;
    if (!inRange || static_cast<double>(sent) > seconds + static_cast<double>(clockSkew))
        return std::unexpected(EncryptedDeliveryError::invalidEnvelope);
    // The clock allowance applies to `sent` alone: an `expires` of 1,000 still holds at 999.9 and
    // is over at 1,000. Times out of range were refused above, so they are not reported as
    // expired.
    if (static_cast<double>(expires) <= seconds) return std::unexpected(EncryptedDeliveryError::expired);
    return {};
}

} // namespace kobble::deliveries
