#include "deliveries/envelope/DeliveryEnvelope.hpp"

#include "core/Ed25519.hpp"
#include "core/crypto/Random.hpp"
#include "deliveries/envelope/DeliveryEncryptionWire.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "protocol/delivery/Signatures.hpp"
#include "protocol/json/ObjectWriter.hpp"
#include "protocol/json/WireObject.hpp"
#include "protocol/json/WireText.hpp"

#include <array>

namespace kobble::deliveries {
namespace {

constexpr std::array<std::string_view, 8> kEnvelopeKeys = {"from", "nonce", "pass", "script",
                                                           "sent", "sig",   "to",   "v"};
constexpr std::size_t kNonceBytes = 16;

} // namespace

std::string DeliveryEnvelope::signedMessage(std::string_view from, std::string_view to,
                                            std::string_view nonce, std::int64_t sent,
                                            std::span<const std::uint8_t> script) {
    return protocol::envelopeSignedMessage(from, to, nonce, sent, script);
}

std::string DeliveryEnvelope::signedMessage() const {
    return signedMessage(from, to, nonce, sent, script);
}

std::optional<std::string> DeliveryEnvelope::makeNonce() {
    std::string nonce = core::crypto::randomHex(kNonceBytes);
    if (nonce.empty()) return std::nullopt;
    return nonce;
}

std::string DeliveryEnvelope::text() const {
    std::string out;
    {
        protocol::json::ObjectWriter object(out);
        object.text("from", from);
        object.text("nonce", nonce);
        object.text("pass", pass);
        object.text("script", core::base64Encode(script));
        object.integer("sent", sent);
        object.text("sig", core::base64Encode(signature));
        object.text("to", to);
        object.integer("v", version);
    }
    return out;
}

bool DeliveryEnvelope::isSigned(std::span<const std::uint8_t> publicKey) const {
    return core::ed25519::verify(publicKey, core::bytesOf(signedMessage()), signature);
}

std::optional<DeliveryEnvelope> DeliveryEnvelope::read(std::string_view bytes) {
    // A hostile peer never gets the parser to work on more than this.
    if (bytes.size() > maxBytes) return std::nullopt;
    const auto object = protocol::json::WireObject::read(bytes, kEnvelopeKeys);
    if (!object || object->integer("v") != version) return std::nullopt;
    const auto from = object->text("from");
    const auto to = object->text("to");
    if (!from || !isID(*from) || !to || !isID(*to)) return std::nullopt;
    const auto nonce = object->text("nonce");
    if (!nonce || !DeliveryEncryptionWire::isNonce(*nonce)) return std::nullopt;
    const auto sent = object->integer("sent");
    if (!sent || *sent < 0 || *sent > latestTime) return std::nullopt;
    const auto scriptText = object->text("script");
    // maxBytes leaves the script at most 2,786 base64 characters: it needs no limit of its own.
    if (!scriptText) return std::nullopt;
    auto script = strictBase64(*scriptText);
    if (!script) return std::nullopt;
    const auto signatureText = object->text("sig");
    if (!signatureText ||
        !DeliveryEncryptionWire::isBase64Of(*signatureText, DeliveryEncryptionWire::signatureBytes))
        return std::nullopt;
    const auto pass = object->text("pass");
    if (!pass || !SenderPass::isShaped(*pass)) return std::nullopt;

    DeliveryEnvelope envelope{std::string(*from), std::string(*to),   std::string(*nonce),          *sent,
                              std::move(*script), std::string(*pass), *strictBase64(*signatureText)};
    // Other member orders, white space, escapes and other spellings of the same numbers all end here.
    if (envelope.text() != bytes) return std::nullopt;
    return envelope;
}

bool DeliveryEnvelope::isID(std::string_view text) {
    return !text.empty() && text.size() <= 64 && protocol::json::isMadeOf(text, idCharacters);
}

std::optional<core::Bytes> DeliveryEnvelope::strictBase64(std::string_view text) {
    // The core's decoder takes the standard alphabet only, the padding exactly as encoding writes
    // it and no stray bits in the last character: only the canonical text decodes.
    return core::base64Decode(text);
}

} // namespace kobble::deliveries
