// What a sealed file's tag covers, and the backups' round count. These run in the module's tests,
// not with SealedTest in the input tests under the sanitizers (tests/input/InputTests.cmake): each
// open derives a key again, 0.37 CPU s at the least count under AddressSanitizer (OpenSSL allocates
// and frees on every round) against 0.045 without, and the sanitizers would see nothing here that
// SealedTest's damaged files and the sealed corpus do not show them: every changed byte takes the
// same path through the same sizes. There they took 26.1 and 6.3 s, here 3.0 and 0.5.

#include "persistence/sealed/Sealed.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kPassword = "correct horse";

TEST(SealedAuthenticationTest, EveryByteFromTheSaltOnIsCovered) {
    constexpr std::string_view plain = "the household's bytes";
    const Bytes file = Sealed::seal(Bytes(plain.begin(), plain.end()), kPassword, Sealed::minimumRounds).value();
    // Salt, nonce, ciphertext, tag.
    for (std::size_t at = 16; at < file.size(); ++at) {
        Bytes changed = file;
        changed[at] ^= 0x01;
        EXPECT_EQ(Sealed::open(changed, kPassword).error(), SealError::wrongPassword) << at;
    }
}

TEST(SealedAuthenticationTest, TheBackupsCountIsWrittenAndOpens) {
    const Bytes empty = Sealed::seal({}, kPassword, Sealed::rounds).value();
    // Versions 01 01, then 600,000 big-endian.
    EXPECT_EQ(Bytes(empty.begin() + 10, empty.begin() + 16), (Bytes{0x01, 0x01, 0x00, 0x09, 0x27, 0xc0}));
    EXPECT_EQ(Sealed::open(empty, kPassword), Bytes{});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::persistence
