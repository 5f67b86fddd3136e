/*
 * Makes the short mark of an invitation key and checks the form of one; isValid compares it with
 * no key.
 */
#include "friends/badges/InviteFingerprint.hpp"

#include "core/crypto/Digest.hpp"
#include "core/text/Base64.hpp"

#include <algorithm>

namespace kobble::friends {
namespace {

constexpr std::string_view fingerprintLabel = "KOBBLE-INVITE-KEY-1\n";
constexpr std::size_t fingerprintBytes = 10;

constexpr bool isUrlSafeBase64(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

} // namespace

std::string InviteFingerprint::of(std::span<const std::uint8_t> key) {
    // The label keeps this digest distinct from a plain SHA-256 of the same key.
    std::string message(fingerprintLabel);
    message.append(reinterpret_cast<const char*>(key.data()), key.size());
    const auto digest = core::crypto::sha256(message);
    // Ten bytes are 80 bits, which take 14 characters of 6 bits; length must change along with
    // fingerprintBytes.
    return core::base64UrlEncode(std::span(digest).first(fingerprintBytes));
}

bool InviteFingerprint::isValid(std::string_view text) {
    return text.size() == length && std::ranges::all_of(text, isUrlSafeBase64);
}

} // namespace kobble::friends
