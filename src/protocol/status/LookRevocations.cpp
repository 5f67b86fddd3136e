#include "protocol/status/LookRevocations.hpp"

#include "core/Ed25519.hpp"
#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

KOBBLE_CODEC_DEFINE(kobble::protocol::LookRevocations);

namespace kobble::protocol {
namespace {

constexpr std::size_t keyBytes = core::ed25519::PublicKey{}.size();
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The key an entry stands for: strict standard base64 of 32 bytes, except that the two bits its
// last character carries past the key's end may be set, as some encoders leave them.
std::optional<core::Bytes> keyOf(std::string_view entry) {
    constexpr std::size_t length = (keyBytes + 2) / 3 * 4;
    if (entry.size() != length || entry.back() != '=') return std::nullopt;
    const auto last = alphabet.find(entry[length - 2]);
    if (last == std::string_view::npos) return std::nullopt;
    std::string cleared(entry);
    cleared[length - 2] = alphabet[last & ~std::size_t{3}];
    auto key = core::base64Decode(cleared);
    if (!key || key->size() != keyBytes) return std::nullopt;
    return key;
}

} // namespace

bool LookRevocations::contains(std::span<const std::uint8_t> key) const {
    return std::ranges::any_of(keys, [key](const std::string& entry) {
        const auto listed = keyOf(entry);
        return listed && std::ranges::equal(*listed, key);
    });
}

std::optional<core::DecodeError> LookRevocations::fault() const {
    if (keys.size() > maxKeys) return core::DecodeError{"keys", fmt::format("more than {} keys", maxKeys)};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keyOf(keys[i]))
            return core::DecodeError{fmt::format("keys[{}]", i), "not the base64 of a 32-byte key"};
    }
    return std::nullopt;
}

} // namespace kobble::protocol
