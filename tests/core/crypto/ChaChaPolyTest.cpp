/*
 * Checks the ChaCha20-Poly1305 seal and open functions against published vectors, then checks what
 * open must refuse. The vectors are kept as hexadecimal text and turned into bytes in each test.
 * Sealed output is the ciphertext followed by its tag in one buffer, and the tests rely on that
 * layout when they pick bytes to flip or cut the input short. The refusal tests start from a
 * sealed message known to open, so a refusal comes from the one thing that was changed.
 */
#include "core/crypto/ChaChaPoly.hpp"

#include "core/fixtures/HexBytes.hpp"
#include "core/text/Base64.hpp"
#include "core/text/Hex.hpp"

#include <gtest/gtest.h>

namespace kobble::core::crypto::chachapoly {
namespace KOBBLE_TEST_UNIT {

using testing::hexArray;
using testing::hexBytes;

// The fields are hexadecimal except plain, which is the message text itself. Keep sealed in lower
// case, because it is compared with the output of lowerHex as well as being decoded for open.
struct Vector {
    std::string_view key;
    std::string_view nonce;
    std::string_view aad;
    std::string_view plain;
    std::string_view sealed; // ciphertext then tag
};

// RFC 8439, section 2.8.2 and appendix A.5.
const Vector kVectors[] = {
    {"808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f", "070000004041424344454647",
     "50515253c0c1c2c3c4c5c6c7",
     "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, sunscreen "
     "would "
     "be it.",
     "d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d63dbea45e8ca9671282fafb69da92728b1a71de0"
     "a9e060b29"
     "05d6a5b67ecd3b3692ddbd7f2d778b8c9803aee328091b58fab324e4fad675945585808b4831d7bc3ff4def08e4b7a9de576d26"
     "586cec64b"
     "6116"
     "1ae10b594f09e26a7e902ecbd0600691"},
    {"1c9240a5eb55d38af333888604f6b5f0473917c1402b80099dca5cbc207075c0", "000000000102030405060708",
     "f33388860000000000004e91",
     "Internet-Drafts are draft documents valid for a maximum of six months and may be updated, replaced, or "
     "obsoleted by other documents at any time. It is inappropriate to use Internet-Drafts as reference "
     "material or "
     "to cite them other than as /\xe2\x80\x9cwork in progress./\xe2\x80\x9d",
     "64a0861575861af460f062c79be643bd5e805cfd345cf389f108670ac76c8cb24c6cfc18755d43eea09ee94e382d26b0bdb7b73"
     "c321b01"
     "00d4f03b7f355894cf332f830e710b97ce98c8a84abd0b948114ad176e008d33bd60f982b1ff37c8559797a06ef4f0ef61c1863"
     "24e2b35"
     "06383606907b6a7c02b0f9f6157b53c867e4b9166c767b804d46a59b5216cde7a4e99040c5a40433225ee282a1b0a06c523eaf4"
     "534d7f8"
     "3fa1155b0047718cbc546a0d072b04b3564eea1b422273f548271a0bb2316053fa76991955ebd63159434ecebb4e466dae5a107"
     "3a67276"
     "27097a1049e617d91d361094fa68f0ff77987130305beaba2eda04df997b714d6c6f2c29a6ad5cb4022b02709b"
     "eead9d67890cbb22392336fea1851f38"},
};

TEST(ChaChaPoly, SealsAndOpensTheRfc8439Vectors) {
    for (const Vector& v : kVectors) {
        const Key key = hexArray<kKeySize>(v.key);
        const Nonce nonce = hexArray<kNonceSize>(v.nonce);
        const auto aad = hexBytes(v.aad);
        const auto sealed = seal(key, nonce, aad, bytesOf(v.plain));
        ASSERT_TRUE(sealed) << v.key;
        EXPECT_EQ(lowerHex(*sealed), v.sealed);
        // Opens the published bytes rather than the ones just sealed, so open is checked on its
        // own and not merely as the reverse of seal.
        const auto opened = open(key, nonce, aad, hexBytes(v.sealed));
        ASSERT_TRUE(opened) << v.key;
        EXPECT_EQ(std::string(opened->begin(), opened->end()), v.plain);
    }
}

// One flipped bit anywhere (cipher text, tag, associated data, key or nonce) and nothing opens.
TEST(ChaChaPoly, RefusesAnyFlippedBitAndAShortInput) {
    const Vector& v = kVectors[0];
    const Key key = hexArray<kKeySize>(v.key);
    const Nonce nonce = hexArray<kNonceSize>(v.nonce);
    const auto aad = hexBytes(v.aad);
    const auto sealed = hexBytes(v.sealed);

    // With a 114-byte message and a 16-byte tag these are bytes 0, 65, 114 and 129: the start and
    // middle of the ciphertext, then the first and last byte of the tag.
    for (const std::size_t at :
         {std::size_t{0}, sealed.size() / 2, sealed.size() - kTagSize, sealed.size() - 1}) {
        // A fresh copy for each position keeps the change to a single bit; flipping in place would
        // pile up the earlier ones.
        auto flipped = sealed;
        flipped[at] ^= 0x01;
        EXPECT_FALSE(open(key, nonce, aad, flipped)) << "byte " << at;
    }
    auto otherAad = aad;
    otherAad.back() ^= 0x80;
    EXPECT_FALSE(open(key, nonce, otherAad, sealed));
    // Leaving the associated data out is refused as well: it is not part of the sealed bytes, so
    // the opener has to supply the same data again.
    EXPECT_FALSE(open(key, nonce, {}, sealed));
    Key otherKey = key;
    otherKey[31] ^= 0x01;
    EXPECT_FALSE(open(otherKey, nonce, aad, sealed));
    Nonce otherNonce = nonce;
    otherNonce[0] ^= 0x01;
    EXPECT_FALSE(open(key, otherNonce, aad, sealed));

    // One byte less than a tag cannot hold a sealed message, so this input and the empty one must
    // be refused by length before the position of the tag is worked out.
    EXPECT_FALSE(open(key, nonce, aad, std::span(sealed).first(kTagSize - 1)));
    EXPECT_FALSE(open(key, nonce, aad, {}));
}

TEST(ChaChaPoly, AnEmptyMessageSealsToATagAlone) {
    const Key key = hexArray<kKeySize>(kVectors[0].key);
    const Nonce nonce{};
    const auto sealed = seal(key, nonce, bytesOf("header"), {});
    ASSERT_TRUE(sealed);
    // The ciphertext is as long as the message, so nothing is left here but the tag, which still
    // covers the associated data.
    EXPECT_EQ(sealed->size(), kTagSize);
    const auto opened = open(key, nonce, bytesOf("header"), *sealed);
    ASSERT_TRUE(opened);
    // Success with an empty message differs from refusal: the result is present and holds no
    // bytes. Callers have to test the result itself, not its size.
    EXPECT_TRUE(opened->empty());
    EXPECT_FALSE(open(key, nonce, bytesOf("Header"), *sealed));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core::crypto::chachapoly
