#include "nearby/look/NearbyLookPass.hpp"
#include "protocol/passes/Passes.hpp"

namespace kobble::nearby::NearbyLookPass {

std::string Payload::text() const {
    return protocol::LookPassPayload{key, until}.text();
}

std::optional<core::Bytes> Payload::weekly() const {
    return core::base64Decode(key);
}

std::optional<Payload> read(std::string_view pass, std::span<const std::uint8_t> passKey) {
    auto payload = protocol::readLookPass(pass, passKey);
    if (!payload) return std::nullopt;
    Payload read{std::move(payload->key), payload->until};
    const auto weekly = read.weekly();
    if (read.key.size() != 44 || !weekly || weekly->size() != 32) return std::nullopt;
    return read;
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
