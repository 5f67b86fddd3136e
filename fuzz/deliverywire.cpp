// The delivery wire forms as they arrive from friends and the service: the bytes read as an
// envelope, a sender pass (as a token, and as a payload this harness signs with its own pass key
// so that the payload reader is reached), a prekey (its text and its object form) and an encrypted
// delivery, and as the delivery key state the keyring keeps. Whatever a reader accepts is the text
// it writes; an accepted envelope, signed again by the harness's sender, seals to the harness's
// prekey and opens back to itself; an accepted key state writes a document that reads back to it.

#include "FuzzCheck.hpp"
#include "core/Ed25519.hpp"
#include "core/codec/Json.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/DeliveryPrekey.hpp"
#include "deliveries/envelope/EncryptedDelivery.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "friends/keys/DeliverySecurityState.hpp"

#include <algorithm>

namespace {

using kobble::fuzz::require;
namespace core = kobble::core;
namespace deliveries = kobble::deliveries;
namespace friends = kobble::friends;

core::ed25519::KeyPair fixedPair(std::uint8_t fill) {
    core::ed25519::PrivateKey key{};
    key.fill(fill);
    return {key, *core::ed25519::publicKeyOf(key)};
}

const core::ed25519::KeyPair& passKey() {
    static const auto pair = fixedPair(1);
    return pair;
}

const core::ed25519::KeyPair& household() {
    static const auto pair = fixedPair(2);
    return pair;
}

const core::crypto::x25519::KeyPair& prekeyPair() {
    static const core::crypto::x25519::KeyPair pair = [] {
        core::crypto::x25519::PrivateKey key{};
        key.fill(3);
        return core::crypto::x25519::KeyPair{key, *core::crypto::x25519::publicKeyOf(key)};
    }();
    return pair;
}

deliveries::DeliverySign signerOf(const core::ed25519::KeyPair& pair) {
    return [&pair](std::span<const std::uint8_t> message) -> std::optional<core::Bytes> {
        const auto signature = core::ed25519::sign(pair.privateKey, message);
        return core::Bytes(signature.begin(), signature.end());
    };
}

void sealAndOpen(const deliveries::DeliveryEnvelope& read) {
    // A prekey must still be good when the delivery is judged at its time of sending.
    if (read.sent >= deliveries::DeliveryEnvelope::latestTime) return;
    auto envelope = deliveries::DeliveryEnvelope::make(
        read.from, read.to, read.script, read.pass, read.sent, read.nonce,
        [](std::span<const std::uint8_t> message) -> std::expected<core::ed25519::Signature, int> {
            return core::ed25519::sign(household().privateKey, message);
        });
    require(envelope.has_value(), "an envelope signs");
    const std::int64_t until = std::min(read.sent + deliveries::DeliveryPrekey::maxLifetime,
                                        deliveries::DeliveryEnvelope::latestTime);
    const auto prekey = deliveries::DeliveryPrekey::make(
        read.to, std::string(32, 'a'), prekeyPair().publicKey, until, signerOf(household()));
    require(prekey.has_value(), "a prekey for the envelope's recipient is made");
    const auto now = core::Date::fromSeconds(static_cast<double>(read.sent));
    const auto sealed = deliveries::EncryptedDelivery::seal(*envelope, *prekey, household().publicKey, now,
                                                            signerOf(household()));
    require(sealed.has_value(), "an accepted envelope seals");
    require(deliveries::EncryptedDelivery::read(sealed->text()) == *sealed, "a sealed record reads back");
    require(sealed->open(prekeyPair().privateKey, household().publicKey, now) == *envelope,
            "a sealed envelope opens to itself");
}

void readEnvelope(std::string_view bytes) {
    const auto envelope = deliveries::DeliveryEnvelope::read(bytes);
    if (!envelope) return;
    require(envelope->text() == bytes, "an accepted envelope is its own text");
    (void)envelope->isSigned(household().publicKey);
    sealAndOpen(*envelope);
}

void readPass(std::string_view bytes) {
    (void)deliveries::SenderPass::read(bytes, passKey().publicKey);
    const std::string p = core::base64UrlEncode(core::bytesOf(bytes));
    if (p.empty() || p.size() > deliveries::SenderPass::maxPayloadCharacters) return;
    const std::string message = std::string(deliveries::SenderPass::context) + p;
    const std::string token =
        p + "." + core::base64UrlEncode(core::ed25519::sign(passKey().privateKey, core::bytesOf(message)));
    const auto pass = deliveries::SenderPass::read(token, passKey().publicKey);
    if (!pass) return;
    require(pass->text() == bytes, "an accepted payload is its own text");
    (void)pass->vouches(pass->household, household().publicKey, core::Date::fromSeconds(0));
}

void readPrekey(std::string_view bytes) {
    if (const auto prekey = deliveries::DeliveryPrekey::read(bytes)) {
        require(prekey->text() == bytes, "an accepted prekey is its own text");
        (void)prekey->isValid(household().publicKey, core::Date::fromSeconds(0));
    }
    if (const auto decoded = core::decodeText<deliveries::DeliveryPrekey>(bytes))
        require(decoded->isWellFormed(), "a decoded prekey is well formed");
}

void readEncrypted(std::string_view bytes) {
    const auto record = deliveries::EncryptedDelivery::read(bytes);
    if (!record) return;
    require(record->text() == bytes && record->isWellFormed(),
            "an accepted record is its own well-formed text");
    (void)record->checkTime(core::Date::fromSeconds(static_cast<double>(record->sent)));
    (void)record->open(prekeyPair().privateKey, household().publicKey,
                       core::Date::fromSeconds(static_cast<double>(record->sent)));
}

void readKeyState(std::string_view bytes) {
    const auto state = friends::DeliverySecurityState::read(bytes);
    if (!state) return;
    const auto document = state->document();
    require(document.has_value(), "an accepted key state writes");
    // The writer's number forms may be longer than those read (1E9): the round trip is checked
    // where the document still fits.
    if (document->size() <= friends::DeliverySecurityState::maxDocumentBytes)
        require(friends::DeliverySecurityState::read(*document) == *state, "a written key state reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = kobble::fuzz::textOf(data, size);
    readEnvelope(bytes);
    readPass(bytes);
    readPrekey(bytes);
    readEncrypted(bytes);
    readKeyState(bytes);
    return 0;
}
