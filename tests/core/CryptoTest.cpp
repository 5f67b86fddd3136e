/*
 * Checks Base64, in its padded and its URL form, by round trips, known texts and malformed input,
 * then Ed25519 against a published vector. The second test reads its key and compares its results
 * through the Base64 functions, so a fault there shows up in both.
 */
#include "core/text/Base64.hpp"
#include "core/Ed25519.hpp"

#include <gtest/gtest.h>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

TEST(Base64, RoundTripsAndRejectsEverythingNotStrict) {
    // Lengths 0 to 6 meet every remainder of division by three, and so no padding, one "=" and
    // two.
    for (std::string_view text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        const std::string encoded = base64Encode(bytesOf(text));
        const auto decoded = base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), text);
        const auto url = base64UrlDecode(base64UrlEncode(bytesOf(text)));
        ASSERT_TRUE(url);
        EXPECT_EQ(std::string(url->begin(), url->end()), text);
    }
    EXPECT_EQ(base64Encode(bytesOf("foobar")), "Zm9vYmFy");
    EXPECT_EQ(base64Encode(bytesOf("fo")), "Zm8=");
    // The bits of fb ff split into 62, 63 and 60, which gives both characters that differ from the
    // standard alphabet, and no padding follows.
    EXPECT_EQ(base64UrlEncode(Bytes{0xfb, 0xff}), "-_8");
    // "Zm9=" has the right shape, but 9 stands for 111101 and its last two bits belong to no byte.
    // They must be zero, as in "Zm8=".
    for (std::string_view bad : {"Zm8", "Zm8=\n", "Zm 8=", "Zm9=", "Z===", "Zm8=Zm8=", "-_8=", "Zm8==="}) {
        EXPECT_FALSE(base64Decode(bad)) << bad;
    }
    EXPECT_FALSE(base64UrlDecode("+/8"));
    EXPECT_FALSE(base64UrlDecode("Zm8="));
}

// RFC 8032 section 7.1, test 2.
TEST(Ed25519, SignsAndVerifiesTheRfcVector) {
    const auto secret = *base64Decode("TM3Pvja/ocvlqaZK0NRVX0bMLO13x5Xw0ud03I+6neo=");
    ed25519::PrivateKey privateKey{};
    // std::copy checks no bounds: the text must decode to no more bytes than the key holds, here
    // 32.
    std::copy(secret.begin(), secret.end(), privateKey.begin());
    const auto publicKey = ed25519::publicKeyOf(privateKey);
    ASSERT_TRUE(publicKey);
    EXPECT_EQ(base64Encode(*publicKey), "PUAXw+hDiVqStwqnTRt+vJyYLM8uxJaMwM1V8Sr0Zgw=");
    const Bytes message{0x72};
    const auto signature = ed25519::sign(privateKey, message);
    EXPECT_EQ(base64Encode(signature),
              "kqAJqfDUyrhyDoILX2QlQKKye1QWUD+Ps3YiI+vbadoIWsHkPhWZbkWPNhPQ8R2MOHsurrQwKu6wDSkWErsMAA==");
    EXPECT_TRUE(ed25519::verify(*publicKey, message, signature));

    const Bytes otherMessage{0x73};
    EXPECT_FALSE(ed25519::verify(*publicKey, otherMessage, signature));
    auto flipped = signature;
    flipped[10] ^= 1;
    EXPECT_FALSE(ed25519::verify(*publicKey, message, flipped));
    EXPECT_FALSE(ed25519::verify(std::span(*publicKey).first(31), message, signature));
    EXPECT_FALSE(ed25519::verify(ed25519::generate().publicKey, message, signature));
}

} // namespace
} // namespace kobble::core
