/*
 * Signs and reads back the two kinds of pass through one pair of templates. Each kind has its own
 * context in front of the signed text, so a sender pass does not verify as a look pass though the
 * same key may sign both. Reading checks the signature before decoding the payload; no clock is
 * consulted, so whether a pass is still in date is for the caller to judge.
 */
#include "service/passes/Passes.hpp"

#include "core/text/Base64.hpp"

namespace kobble::service::passes {
namespace {

template <class Payload>
std::string signedToken(std::string_view context, const Payload& payload,
                        const core::ed25519::PrivateKey& key) {
    // The payloads hold texts and integers only, which always encode.
    const std::string json = core::encodeText(payload).value_or("{}");
    const std::string p = core::base64UrlEncode(core::bytesOf(json));
    // The signature covers the base64url text rather than the JSON, so a reader can verify the
    // very characters it received. The context is signed but not sent.
    const std::string message = std::string(context) + p;
    return p + "." + core::base64UrlEncode(core::ed25519::sign(key, core::bytesOf(message)));
}

template <class Payload>
std::optional<Payload> readToken(std::string_view context, std::string_view token,
                                 const core::ed25519::PublicKey& key) {
    const std::size_t dot = token.find('.');
    // Exactly one dot is allowed; base64url has none of its own, so the split is unambiguous.
    if (dot == std::string_view::npos || token.find('.', dot + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view p = token.substr(0, dot);
    const auto signature = core::base64UrlDecode(token.substr(dot + 1));
    const auto json = core::base64UrlDecode(p);
    if (!signature || !json) return std::nullopt;
    const std::string message = std::string(context) + std::string(p);
    // Up to here the payload is only bytes; nothing in it is interpreted unless the signature
    // holds.
    if (!core::ed25519::verify(key, core::bytesOf(message), *signature)) return std::nullopt;
    const std::string text(json->begin(), json->end());
    auto payload = core::decodeText<Payload>(text);
    // Only the one canonical form this service writes.
    if (!payload || core::encodeText(*payload).value_or("") != text) return std::nullopt;
    return std::move(*payload);
}

} // namespace

std::string senderPass(const records::SenderPassPayload& payload, const core::ed25519::PrivateKey& key) {
    return signedToken(kSenderPassContext, payload, key);
}

std::string lookPass(const records::LookPassPayload& payload, const core::ed25519::PrivateKey& key) {
    return signedToken(kLookPassContext, payload, key);
}

std::optional<records::SenderPassPayload> readSenderPass(std::string_view token,
                                                         const core::ed25519::PublicKey& key) {
    return readToken<records::SenderPassPayload>(kSenderPassContext, token, key);
}

std::optional<records::LookPassPayload> readLookPass(std::string_view token,
                                                     const core::ed25519::PublicKey& key) {
    return readToken<records::LookPassPayload>(kLookPassContext, token, key);
}

} // namespace kobble::service::passes
