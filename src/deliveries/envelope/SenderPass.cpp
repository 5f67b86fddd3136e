#include "deliveries/envelope/SenderPass.hpp"

#include "core/Ed25519.hpp"
#include "deliveries/envelope/DeliveryEncryptionWire.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/wire/ObjectWriter.hpp"
#include "deliveries/wire/WireObject.hpp"
#include "deliveries/wire/WireText.hpp"

#include <array>

namespace kobble::deliveries {
namespace {

constexpr std::array<std::string_view, 4> kPayloadKeys = {"household", "key", "until", "v"};
constexpr std::int64_t kPayloadVersion = 1;

} // namespace

std::string SenderPass::text() const {
    std::string out;
    {
        wire::ObjectWriter object(out);
        object.text("household", household);
        object.text("key", key);
        object.integer("until", until);
        object.integer("v", kPayloadVersion);
    }
    return out;
}

std::optional<SenderPass> SenderPass::read(std::string_view token, std::span<const std::uint8_t> publicKey) {
    if (!isShaped(token) || publicKey.size() != DeliveryEncryptionWire::keyBytes) return std::nullopt;
    const std::size_t dot = token.find('.');
    const std::string_view p = token.substr(0, dot);
    const auto payload = base64URL(p);
    const auto signature = base64URL(token.substr(dot + 1));
    if (!payload || !signature) return std::nullopt;
    // The signature covers the base64url text, and is checked before the payload is parsed.
    const std::string message = std::string(context).append(p);
    if (!core::ed25519::verify(publicKey, core::bytesOf(message), *signature)) return std::nullopt;

    const std::string_view json = wire::textOf(*payload);
    const auto object = wire::WireObject::read(json, kPayloadKeys);
    if (!object || object->integer("v") != kPayloadVersion) return std::nullopt;
    const auto household = object->text("household");
    if (!household || !DeliveryEnvelope::isID(*household)) return std::nullopt;
    const auto key = object->text("key");
    if (!key || !DeliveryEncryptionWire::isBase64Of(*key, DeliveryEncryptionWire::keyBytes))
        return std::nullopt;
    const auto until = object->integer("until");
    if (!until) return std::nullopt;

    SenderPass pass{std::string(*household), std::string(*key), *until};
    if (pass.text() != json) return std::nullopt;
    return pass;
}

bool SenderPass::vouches(std::string_view forHousehold, std::span<const std::uint8_t> publicKey,
                         core::Date at) const {
    return household == forHousehold && key == core::base64Encode(publicKey) &&
           static_cast<double>(until) > at.secondsSince1970;
}

bool SenderPass::isShaped(std::string_view token) {
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view p = token.substr(0, dot);
    const std::string_view s = token.substr(dot + 1);
    return !p.empty() && p.size() <= maxPayloadCharacters && s.size() == signatureCharacters &&
           wire::isMadeOf(p, base64URLCharacters) && wire::isMadeOf(s, base64URLCharacters);
}

std::optional<core::Bytes> SenderPass::base64URL(std::string_view text) {
    // The core's decoder refuses padding, the other alphabet and stray bits in the last character,
    // so only the canonical text decodes.
    return core::base64UrlDecode(text);
}

} // namespace kobble::deliveries
