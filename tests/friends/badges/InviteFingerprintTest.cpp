/*
 * Checks the short text made from a 32-byte key and the test for its form. Ten bytes are 80 bits,
 * which at 6 bits a character take 14 characters without padding.
 */
#include "friends/badges/InviteFingerprint.hpp"

#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(InviteFingerprint, IsTheLabelledDigestsFirstTenBytesUrlSafe) {
    std::array<std::uint8_t, 32> key{};
    EXPECT_EQ(InviteFingerprint::of(key), "kjYX6E9UD3X7UA");
    std::iota(key.begin(), key.end(), std::uint8_t{0});
    const std::string fingerprint = InviteFingerprint::of(key);
    EXPECT_EQ(fingerprint, "fhZUkSDzuTEGUg");
    // One flipped bit in the last byte must show, so the key's end counts too.
    key[31] ^= 1;
    EXPECT_NE(InviteFingerprint::of(key), fingerprint);
}

// Padding, spaces and the "+" and "/" of ordinary Base64 are refused even at the right length.
TEST(InviteFingerprint, TheFormIsFourteenUrlSafeCharacters) {
    const std::pair<std::string, bool> cases[] = {
        {"kjYX6E9UD3X7UA", true},  {"abc-_XYZ012789", true},   {"--------------", true},
        {"kjYX6E9UD3X7U", false},  {"kjYX6E9UD3X7UAA", false}, {"kjYX6E9UD3X7U=", false},
        {"kjYX6E9UD3X7U ", false}, {"kjYX6E9UD3+7U/", false},  {"", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(InviteFingerprint::isValid(text), valid) << text;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
