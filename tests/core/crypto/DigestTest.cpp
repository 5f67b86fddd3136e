/*
 * Checks the SHA-256, SHA-512 and HMAC-SHA-256 functions against published vectors, then the byte
 * comparison and the random byte source that sit beside them. Digests are compared as lower-case
 * hexadecimal text, so the expected values can be written as they are published. The hash
 * functions are called through both their text and their byte overloads where a table row has the
 * value. The random functions have no expected output, so that test looks at length, alphabet and
 * the absence of repeats.
 */
#include "core/crypto/Digest.hpp"

#include "core/crypto/Random.hpp"
#include "core/fixtures/HexBytes.hpp"
#include "core/text/Base64.hpp"
#include "core/text/Hex.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace kobble::core::crypto {
namespace KOBBLE_TEST_UNIT {

using testing::hexBytes;
using testing::repeated;

// FIPS 180-2, appendices B and C, and the empty message.
TEST(Digest, Sha256AndSha512MatchThePublishedShortMessages) {
    // One row serves both hashes; a digest left empty means that hash is not checked for the
    // message.
    struct Case {
        std::string_view message;
        std::string_view sha256;
        std::string_view sha512;
    };
    // The longer messages are chosen for the padding. At 56 bytes, SHA-256's marker byte and
    // 8-byte length no longer fit the 64-byte block (56 + 1 + 8 = 65), so a second block is
    // needed. The 112-byte message does the same to SHA-512's 128-byte block (112 + 1 + 16 = 129).
    const Case cases[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454"
         "d4423643ce80e2a9ac94fa54ca49f"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b"
         "931bd47417a81a538327af927da3e"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1", ""},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmno"
         "pqrstnopqrstu",
         "",
         "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433ac7d"
         "329eeb6dd26545e96e55b874be909"},
    };
    for (const Case& c : cases) {
        if (!c.sha256.empty()) {
            // The text and byte overloads, each as raw digest and as hexadecimal, have to agree on
            // the same message, so four calls share one expected value.
            EXPECT_EQ(lowerHex(sha256(c.message)), c.sha256) << c.message;
            EXPECT_EQ(lowerHex(sha256(bytesOf(c.message))), c.sha256) << c.message;
            EXPECT_EQ(sha256Hex(c.message), c.sha256) << c.message;
            EXPECT_EQ(sha256Hex(bytesOf(c.message)), c.sha256) << c.message;
        }
        if (!c.sha512.empty()) {
            EXPECT_EQ(lowerHex(sha512(bytesOf(c.message))), c.sha512) << c.message;
        }
    }
}

// RFC 4231, test cases 1 to 4, 6 and 7 (the keys shorter and longer than SHA-256's block).
TEST(Digest, HmacSha256MatchesRfc4231) {
    struct Case {
        std::vector<std::uint8_t> key;
        std::vector<std::uint8_t> data;
        std::string_view mac;
    };
    // Takes the characters without a terminating NUL, which would otherwise become part of the key
    // or data and change the code.
    const auto text = [](std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    // A key up to 64 bytes is padded with zeros to the block, while a longer one is hashed first.
    // The 131-byte keys take the second way, the others the first.
    const Case cases[] = {
        {repeated(0x0b, 20), text("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {text("Jefe"), text("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {repeated(0xaa, 20), repeated(0xdd, 50),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {hexBytes("0102030405060708090a0b0c0d0e0f10111213141516171819"), repeated(0xcd, 50),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {repeated(0xaa, 131), text("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {repeated(0xaa, 131),
         text("This is a test using a larger than block-size key and a larger than block-size data. The key "
              "needs "
              "to be hashed before being used by the HMAC algorithm."),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lowerHex(hmacSha256(c.key, c.data)), c.mac);
}

TEST(Digest, SameBytesComparesContentAndLength) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool same;
    };
    // The rows differ in the last byte, in the first byte, or in length alone. "ab" is a prefix of
    // "abc", so a comparison that stopped at the shorter length would wrongly call them the same.
    const Case cases[] = {
        {"", "", true},        {"abc", "abc", true}, {"abc", "abd", false},
        {"abc", "bbc", false}, {"abc", "ab", false}, {"", "a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameBytes(bytesOf(c.a), bytesOf(c.b)), c.same) << c.a << " / " << c.b;
}

TEST(Random, FillsFreshBytesAndSpellsThemInLowerHex) {
    std::array<std::uint8_t, 32> first{};
    std::array<std::uint8_t, 32> second{};
    ASSERT_TRUE(randomBytes(first));
    ASSERT_TRUE(randomBytes(second));
    // Two draws of 32 bytes being equal is too unlikely to matter, so a repeat means that the
    // source is not giving fresh bytes.
    EXPECT_NE(first, second);
    // Guards against a call that reports success but leaves the buffer as it was, with its initial
    // zeros.
    EXPECT_NE(first, decltype(first){});
    // Asking for no bytes is a success, not a failure.
    EXPECT_TRUE(randomBytes(std::span<std::uint8_t>()));

    // The argument counts bytes, not digits: 16 bytes are spelled as 32 digits.
    const std::string hex = randomHex(16);
    EXPECT_EQ(hex.size(), 32u);
    EXPECT_TRUE(std::ranges::all_of(hex, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    })) << hex;
    EXPECT_NE(randomHex(16), hex);
    EXPECT_EQ(randomHex(0), "");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core::crypto
