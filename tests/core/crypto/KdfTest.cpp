/*
 * Checks the key derivation functions, HKDF and PBKDF2 over SHA-256, against published vectors and
 * at the limits of their arguments. HKDF is used in two steps: hkdfExtract condenses salt and
 * input key into a 32-byte key, and hkdfExpand stretches that to the wanted length. PBKDF2 instead
 * fills a buffer given by the caller, whose size sets the length, and reports success or failure.
 */
#include "core/crypto/Kdf.hpp"

#include "core/fixtures/HexBytes.hpp"
#include "core/text/Base64.hpp"
#include "core/text/Hex.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace kobble::core::crypto {
namespace KOBBLE_TEST_UNIT {

using testing::hexBytes;
using testing::repeated;

// RFC 5869, appendix A, the three SHA-256 cases (the third with no salt and no info).
TEST(Kdf, HkdfSha256MatchesRfc5869) {
    struct Case {
        std::vector<std::uint8_t> inputKey;
        std::vector<std::uint8_t> salt;
        std::vector<std::uint8_t> info;
        std::string_view pseudoRandomKey;
        std::string_view output;
    };
    // Bytes from one value to another, both included: 0x00 to 0x0c is 13 bytes. The counter is an
    // int because an 8-bit one would wrap from 0xff to 0 and never end the loop for 0xb0 to 0xff.
    const auto run = [](std::uint8_t from, std::uint8_t to) {
        std::vector<std::uint8_t> out;
        for (int b = from; b <= to; ++b)
            out.push_back(static_cast<std::uint8_t>(b));
        return out;
    };
    const Case cases[] = {
        {repeated(0x0b, 22), run(0x00, 0x0c), run(0xf0, 0xf9),
         "077709362c2e32df0ddc3f0dc47bba6390b6c73bb50f9c3122ec844ad7c2b3e5",
         "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
        {run(0x00, 0x4f), run(0x60, 0xaf), run(0xb0, 0xff),
         "06a6b88c5853361a06104c9ceb35b45cef760014904671014a193f40c15fc244",
         "b11e398dc80327a1c8e7f78c596a49344f012eda2d4efad8a050cc4c19afa97c59045a99cac7827271cb41c65e590e09da3"
         "275600c2f"
         "09b8367793a9aca3db71cc30c58179ec3e87c14c01d5c1f3434f1d87"},
        {repeated(0x0b, 22),
         {},
         {},
         "19ef24a32c717b167f33a91d6f648bdf96596776afdb6377ac434c1c293ccb04",
         "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
    };
    for (const Case& c : cases) {
        // The salt comes before the input key. Both are plain bytes, so swapping them would
        // compile and just give another key. The intermediate key is checked first, to tell a
        // fault in extract from one in expand.
        const Sha256Digest prk = hkdfExtract(c.salt, c.inputKey);
        EXPECT_EQ(lowerHex(prk), c.pseudoRandomKey);
        // Two hexadecimal digits make a byte, so the expected text also sets the length asked for:
        // 84 digits ask for 42 bytes.
        const auto output = hkdfExpand(prk, c.info, c.output.size() / 2);
        ASSERT_TRUE(output) << c.pseudoRandomKey;
        EXPECT_EQ(lowerHex(*output), c.output);
    }
}

TEST(Kdf, HkdfExpandGivesAnyLengthUpTo255BlocksAndNoneBeyond) {
    const Sha256Digest prk = hkdfExtract({}, repeated(0x0b, 22));
    // The block counter is a single byte starting at 1, so 255 blocks of 32 bytes, 8160 in all, is
    // the most there can be.
    const auto longest = hkdfExpand(prk, {}, 255 * 32);
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->size(), 255u * 32);
    // A shorter output is the start of a longer one.
    const auto shorter = hkdfExpand(prk, {}, 42);
    ASSERT_TRUE(shorter);
    // 42 bytes end 10 bytes into the second block, so the comparison crosses a block boundary. The
    // requested length is not mixed into the output, so asking for two lengths with the same info
    // gives related keys, not independent ones.
    EXPECT_TRUE(std::equal(shorter->begin(), shorter->end(), longest->begin()));

    EXPECT_FALSE(hkdfExpand(prk, {}, 0));
    EXPECT_FALSE(hkdfExpand(prk, {}, 255 * 32 + 1));
}

// RFC 7914, section 11.
TEST(Kdf, Pbkdf2Sha256MatchesRfc7914) {
    struct Case {
        std::string_view password;
        std::string_view salt;
        std::uint32_t rounds;
        std::string_view key;
    };
    const Case cases[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c7"
         "1b845b1e30"
         "bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a2"
         "72bdebba1d"
         "078478f62b397f33c8d"},
    };
    for (const Case& c : cases) {
        // 64 bytes are two SHA-256 blocks, so the second block, with its own index, is computed
        // and checked too.
        std::vector<std::uint8_t> out(64);
        ASSERT_TRUE(pbkdf2Sha256(bytesOf(c.password), bytesOf(c.salt), c.rounds, out)) << c.password;
        EXPECT_EQ(out, hexBytes(c.key)) << c.password;
    }
}

TEST(Kdf, Pbkdf2RefusesNoRoundsAndNoOutput) {
    std::vector<std::uint8_t> out(32);
    // Zero rounds would mean no derivation at all, so it is an error and not treated as one round;
    // an empty buffer is refused in the same way.
    EXPECT_FALSE(pbkdf2Sha256(bytesOf("passwd"), bytesOf("salt"), 0, out));
    EXPECT_FALSE(pbkdf2Sha256(bytesOf("passwd"), bytesOf("salt"), 1, std::span<std::uint8_t>()));
    // An empty password is a password.
    EXPECT_TRUE(pbkdf2Sha256({}, bytesOf("salt"), 1, out));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core::crypto
