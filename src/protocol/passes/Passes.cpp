#include "protocol/passes/Passes.hpp"

#include "core/text/Base64.hpp"
#include "protocol/json/ObjectWriter.hpp"
#include "protocol/json/WireObject.hpp"
#include "protocol/json/WireText.hpp"

#include <array>

namespace kobble::protocol {
namespace {

constexpr std::array<std::string_view, 4> kSenderPassKeys = {"household", "key", "until", "v"};
constexpr std::array<std::string_view, 3> kLookPassKeys = {"key", "until", "v"};

// Base64url without padding in its one spelling: the core's reader refuses padding, the other
// alphabet and stray bits in the last character, and the round trip keeps that whatever it comes
// to accept.
std::optional<core::Bytes> base64Url(std::string_view text) {
    auto bytes = core::base64UrlDecode(text);
    if (!bytes || core::base64UrlEncode(*bytes) != text) return std::nullopt;
    return bytes;
}

} // namespace

std::string SenderPassPayload::text() const {
    std::string out;
    {
        json::ObjectWriter object(out);
        object.text("household", household);
        object.text("key", key);
        object.integer("until", until);
        object.integer("v", kPassVersion);
    }
    return out;
}

std::optional<SenderPassPayload> SenderPassPayload::read(std::string_view json) {
    const auto object = json::WireObject::read(json, kSenderPassKeys);
    if (!object || object->integer("v") != kPassVersion) return std::nullopt;
    const auto household = object->text("household");
    const auto key = object->text("key");
    const auto until = object->integer("until");
    if (!household || !key || !until) return std::nullopt;
    SenderPassPayload payload{std::string(*household), std::string(*key), *until};
    if (payload.text() != json) return std::nullopt;
    return payload;
}

std::string LookPassPayload::text() const {
    std::string out;
    {
        json::ObjectWriter object(out);
        object.text("key", key);
        object.integer("until", until);
        object.integer("v", kPassVersion);
    }
    return out;
}

std::optional<LookPassPayload> LookPassPayload::read(std::string_view json) {
    const auto object = json::WireObject::read(json, kLookPassKeys);
    if (!object || object->integer("v") != kPassVersion) return std::nullopt;
    const auto key = object->text("key");
    const auto until = object->integer("until");
    if (!key || !until) return std::nullopt;
    LookPassPayload payload{std::string(*key), *until};
    if (payload.text() != json) return std::nullopt;
    return payload;
}

std::string signedPass(std::string_view context, std::string_view payload,
                       const core::ed25519::PrivateKey& key) {
    const std::string p = core::base64UrlEncode(core::bytesOf(payload));
    const std::string message = std::string(context) + p;
    return p + "." + core::base64UrlEncode(core::ed25519::sign(key, core::bytesOf(message)));
}

bool isPassShaped(std::string_view token, std::size_t maxPayloadCharacters) {
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view p = token.substr(0, dot);
    const std::string_view s = token.substr(dot + 1);
    return !p.empty() && p.size() <= maxPayloadCharacters && s.size() == kPassSignatureCharacters &&
           json::isMadeOf(p, kBase64UrlCharacters) && json::isMadeOf(s, kBase64UrlCharacters);
}

std::optional<std::string> signedPassPayload(std::string_view context, std::string_view token,
                                             std::span<const std::uint8_t> publicKey,
                                             std::size_t maxPayloadCharacters) {
    if (!isPassShaped(token, maxPayloadCharacters) || publicKey.size() != core::ed25519::PublicKey{}.size())
        return std::nullopt;
    const std::size_t dot = token.find('.');
    const std::string_view p = token.substr(0, dot);
    const auto payload = base64Url(p);
    const auto signature = base64Url(token.substr(dot + 1));
    if (!payload || !signature) return std::nullopt;
    const std::string message = std::string(context).append(p);
    if (!core::ed25519::verify(publicKey, core::bytesOf(message), *signature)) return std::nullopt;
    return std::string(json::textOf(*payload));
}

std::string senderPass(const SenderPassPayload& payload, const core::ed25519::PrivateKey& key) {
    return signedPass(kSenderPassContext, payload.text(), key);
}

std::string lookPass(const LookPassPayload& payload, const core::ed25519::PrivateKey& key) {
    return signedPass(kLookPassContext, payload.text(), key);
}

std::optional<SenderPassPayload> readSenderPass(std::string_view token,
                                                std::span<const std::uint8_t> publicKey) {
    const auto payload =
        signedPassPayload(kSenderPassContext, token, publicKey, kMaxSenderPassPayloadCharacters);
    return payload ? SenderPassPayload::read(*payload) : std::nullopt;
}

std::optional<LookPassPayload> readLookPass(std::string_view token, std::span<const std::uint8_t> publicKey) {
    const auto payload = signedPassPayload(kLookPassContext, token, publicKey, kMaxLookPassPayloadCharacters);
    return payload ? LookPassPayload::read(*payload) : std::nullopt;
}

} // namespace kobble::protocol
