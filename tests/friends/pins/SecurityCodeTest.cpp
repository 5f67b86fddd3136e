/*
 * Compares securityCode with known digests: the full SHA-256 as 64 lower-case hex digits in 16
 * groups of four, the same whichever key is passed first.
 */
#include "friends/pins/SecurityCode.hpp"

#include "core/text/Base64.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(SecurityCode, HashesTheLabelAndBothKeysInUnsignedByteOrder) {
    // SHA-256 of "KOBBLE-FRIEND-VERIFY-1\n" and the two keys, the smaller first, worked out apart
    // from this code.
    struct Known {
        const char* name;
        core::Bytes smaller, larger;
        const char* code;
    };
    // The second pair catches a signed comparison, in which 0x80 is -128 and would sort before
    // 0x01. The third has 31 equal bytes and then an end, where the shorter key counts as smaller.
    const Known known[] = {
        {"keys of ones and twos", core::Bytes(32, 1), core::Bytes(32, 2),
         "58e9 1094 33b6 97a9 9d64 c789 d3d4 0824 0021 94ff 0d4f 94ea 5e84 84ed e0c8 2cde"},
        {"a byte above 0x7f sorts last", core::Bytes(32, 0x01), core::Bytes(32, 0x80),
         "a88d 4bfd ad5c bca8 07d5 bf13 3a56 b861 780c dbe7 0580 ced4 92f1 9290 14d0 516c"},
        {"a prefix sorts first", core::Bytes(31, 0x10), core::Bytes(32, 0x10),
         "05b2 b9d9 e873 f31f a7eb 3d1b 5c91 670a accf 93a6 db00 c19a 3412 fa4a ef86 6672"},
    };
    for (const auto& k : known) {
        EXPECT_EQ(securityCode(k.smaller, k.larger), k.code) << k.name;
        EXPECT_EQ(securityCode(k.larger, k.smaller), k.code) << k.name << ", as the friend computes it";
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
