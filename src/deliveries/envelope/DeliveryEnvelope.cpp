/*
 * Writes a special delivery's envelope as one canonical JSON text, reads it back, and builds the
 * message its signature covers. `read()` tests the size, then the fields, and at last writes the
 * result again with `text()` and compares the bytes, so the writer defines what the reader takes.
 * Signatures stay apart from reading: an envelope from `read()` still needs `isSigned()` with the
 * sender's key. The functions are templates over the envelope type, and the last statement
 * instantiates them for `DeliveryEnvelope`.
 */
#include "deliveries/envelope/DeliveryEnvelope.hpp"

#include "core/Ed25519.hpp"
#include "core/crypto/Random.hpp"
#include "deliveries/envelope/DeliveryEncryptionWire.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "protocol/delivery/Signatures.hpp"
#include "protocol/json/ObjectWriter.hpp"
#include "protocol/json/WireObject.hpp"
#include "protocol/json/WireText.hpp"

namespace kobble::deliveries {
namespace {

constexpr auto kEnvelopeKeys = protocol::json::fieldKeys<DeliveryEnvelope>();
// Two hex digits a byte make the 32 characters that `isNonce()` demands.
constexpr std::size_t kNonceBytes = 16;

} // namespace

template <class Envelope>
std::string EnvelopeBytes<Envelope>::signedMessage(std::string_view from, std::string_view to,
                                                   std::string_view nonce, std::int64_t sent,
                                                   std::span<const std::uint8_t> script) {
    return protocol::envelopeSignedMessage(from, to, nonce, sent, script);
}

template <class Envelope>
std::string EnvelopeBytes<Envelope>::signedMessage() const {
    const Envelope& e = envelope();
    return signedMessage(e.from, e.to, e.nonce, e.sent, e.script);
}

template <class Envelope>
std::optional<std::string> EnvelopeBytes<Envelope>::makeNonce() {
    std::string nonce = core::crypto::randomHex(kNonceBytes);
    // An empty string from the random source counts as failure; passed on, it would give an
    // envelope that `read()` refuses.
    if (nonce.empty()) return std::nullopt;
    return nonce;
}

template <class Envelope>
std::string EnvelopeBytes<Envelope>::text() const {
    const Envelope& e = envelope();
    std::string out;
    {
        // The block ends the writer's life before `out` is returned, so anything its destructor
        // adds is in the text. `read()` compares its input with this output, so changing the
        // member order here also changes which texts are accepted.
        protocol::json::ObjectWriter object(out);
        object.text("from", e.from);
        object.text("nonce", e.nonce);
        object.text("pass", e.pass);
        object.text("script", core::base64Encode(e.script));
        object.integer("sent", e.sent);
        object.text("sig", core::base64Encode(e.signature));
        object.text("to", e.to);
        object.integer("v", Envelope::version);
    }
    return out;
}

template <class Envelope>
bool EnvelopeBytes<Envelope>::isSigned(std::span<const std::uint8_t> publicKey) const {
    // The message is built anew from the present fields, so the signature stops matching once one
    // of the five signed fields changes; `pass` is not among them.
    return core::ed25519::verify(publicKey, core::bytesOf(signedMessage()), envelope().signature);
}

template <class Envelope>
std::optional<Envelope> EnvelopeBytes<Envelope>::read(std::string_view bytes) {
    // A hostile peer never gets the parser to work on more than this.
    if (bytes.size() > maxBytes) return std::nullopt;
    const auto object = protocol::json::WireObject::read(bytes, kEnvelopeKeys);
    // A missing `v` is an empty optional, which compares unequal to the version and so is refused
    // too.
    if (!object || object->integer("v") != Envelope::version) return std::nullopt;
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

    // The empty braces initialise the `EnvelopeBytes` base. The other values go by position, so
    // strings swapped here would still compile.
    Envelope envelope{{},
                      std::string(*from),
                      std::string(*to),
                      std::string(*nonce),
                      *sent,
                      std::move(*script),
                      std::string(*pass),
                      *strictBase64(*signatureText),
                      Envelope::version};
    // Other member orders, white space, escapes and other spellings of the same numbers all end here.
    if (envelope.text() != bytes) return std::nullopt;
    return envelope;
}

template <class Envelope>
bool EnvelopeBytes<Envelope>::isID(std::string_view text) {
    return !text.empty() && text.size() <= 64 && protocol::json::isMadeOf(text, idCharacters);
}

template <class Envelope>
std::optional<core::Bytes> EnvelopeBytes<Envelope>::strictBase64(std::string_view text) {
    // The core's decoder takes the standard alphabet only, the padding exactly as encoding writes
    // it and no stray bits in the last character: only the canonical text decodes.
    return core::base64Decode(text);
}

template struct EnvelopeBytes<DeliveryEnvelope>;

} // namespace kobble::deliveries
