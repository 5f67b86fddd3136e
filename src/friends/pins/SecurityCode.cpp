/*
 * Puts the two identity keys in an order that does not depend on whose is whose, hashes them after
 * a fixed label and splits the hex digest into groups for reading aloud or comparing.
 */
#include "friends/pins/SecurityCode.hpp"

#include "core/crypto/Digest.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace kobble::friends {
namespace {

constexpr std::string_view kLabel = "KOBBLE-FRIEND-VERIFY-1\n";
constexpr std::size_t kGroup = 4;

} // namespace

std::string securityCode(std::span<const std::uint8_t> ownIdentity,
                         std::span<const std::uint8_t> friendIdentity) {
    // Unsigned bytes compared in order, a prefix before the longer key: the same order on both sides.
    const bool ownFirst = std::ranges::lexicographical_compare(ownIdentity, friendIdentity);
    const auto first = ownFirst ? ownIdentity : friendIdentity;
    const auto second = ownFirst ? friendIdentity : ownIdentity;
    // The label sets this hash apart from other uses of the same keys. Both sides need it byte for
    // byte, newline included, or their codes differ.
    std::vector<std::uint8_t> hashed(kLabel.begin(), kLabel.end());
    hashed.insert(hashed.end(), first.begin(), first.end());
    hashed.insert(hashed.end(), second.begin(), second.end());
    const std::string hex = core::crypto::sha256Hex(std::span<const std::uint8_t>(hashed));
    std::string code;
    // The 64 digits are taken at 0, 4 and so on up to 60, with a space before every group but the
    // first.
    for (std::size_t at = 0; at < hex.size(); at += kGroup) {
        if (at > 0) code += ' ';
        code.append(hex, at, kGroup);
    }
    return code;
}

} // namespace kobble::friends
