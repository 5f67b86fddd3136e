#include "versiongate/LookRevocations.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"

#include <algorithm>
#include <array>

KOBBLE_CODEC_DEFINE(kobble::versiongate::LookRevocations);

namespace kobble::versiongate {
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

bool LookRevocations::accepted() const {
    return keys.size() <= maxKeys &&
           std::ranges::all_of(keys, [](const std::string& entry) { return keyOf(entry).has_value(); });
}

} // namespace kobble::versiongate
