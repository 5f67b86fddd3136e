#include "nearby/look/NearbyLookPass.hpp"

#include <charconv>

namespace kobble::nearby::NearbyLookPass {

namespace {

constexpr std::string_view keyOpening = R"({"key":")";
constexpr std::string_view untilOpening = R"(","until":)";
constexpr std::string_view closing = R"(,"v":1})";
constexpr std::size_t keyLength = 44;

// The key and expiry of a payload laid out as the canonical form; the caller then insists on the
// canonical bytes. Reading it as JSON first would accept no more: any other member, order,
// spacing, escape, version or number form differs from those bytes.
std::optional<Payload> canonicalPayload(std::string_view bytes) {
    if (!bytes.starts_with(keyOpening) || !bytes.ends_with(closing)) return std::nullopt;
    bytes.remove_prefix(keyOpening.size());
    bytes.remove_suffix(closing.size());
    if (bytes.size() <= keyLength || bytes.substr(keyLength).substr(0, untilOpening.size()) != untilOpening)
        return std::nullopt;
    Payload payload{std::string(bytes.substr(0, keyLength)), 0};
    const std::string_view number = bytes.substr(keyLength + untilOpening.size());
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), payload.until);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    const auto weekly = payload.weekly();
    if (!weekly || weekly->size() != 32) return std::nullopt;
    return payload;
}

} // namespace

std::string Payload::text() const {
    return std::string(keyOpening) + key + std::string(untilOpening) + std::to_string(until) + std::string(closing);
}

std::optional<core::Bytes> Payload::weekly() const {
    return core::base64Decode(key);
}

std::optional<Payload> read(std::string_view pass, std::span<const std::uint8_t> passKey) {
    if (!isShaped(pass) || passKey.size() != 32) return std::nullopt;
    const std::size_t dot = pass.find('.');
    const std::string_view encodedPayload = pass.substr(0, dot);
    const auto payloadBytes = base64URL(encodedPayload);
    const auto signature = base64URL(pass.substr(dot + 1));
    if (!payloadBytes || !signature) return std::nullopt;
    std::string signedText = std::string(passContext) + std::string(encodedPayload);
    if (!core::ed25519::verify(passKey, core::bytesOf(signedText), *signature)) return std::nullopt;
    const std::string_view payloadText(reinterpret_cast<const char*>(payloadBytes->data()), payloadBytes->size());
    auto payload = canonicalPayload(payloadText);
    if (!payload || payload->text() != payloadText) return std::nullopt;
    return payload;
}

std::string encodeURL(std::span<const std::uint8_t> bytes) {
    return core::base64UrlEncode(bytes);
}

std::optional<core::Bytes> base64URL(std::string_view text) {
    // The core reader already refuses padding, other alphabets and stray trailing bits; the
    // round trip keeps that promise here whatever it comes to accept.
    auto bytes = core::base64UrlDecode(text);
    if (!bytes || core::base64UrlEncode(*bytes) != text) return std::nullopt;
    return bytes;
}

} // namespace kobble::nearby::NearbyLookPass
