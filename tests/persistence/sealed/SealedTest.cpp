/*
 * Checks the sealed format from the cipher up: first AES-256-GCM alone against known results, then
 * whole seals made and opened with a password. The tests rest on a fixed layout: 10 bytes of
 * magic, 2 version bytes, a 4-byte big-endian round count, 28 bytes of salt and nonce, the
 * ciphertext and a 16-byte tag. Refusals follow it: without the magic the answer is notSealed, a
 * bad header or size gives corrupt, and what only the tag can catch gives wrongPassword.
 */
#include "persistence/sealed/Sealed.hpp"

#include "persistence/fixtures/TestDatabase.hpp"
#include "persistence/sealed/SealCipher.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

using Bytes = std::vector<std::uint8_t>;

// The least work `open` accepts keeps these tests quick; the format is the same at every count.
constexpr std::uint32_t kQuick = Sealed::minimumRounds;
constexpr const char* kPassword = "correct horse";

// Takes two digits per byte, so an odd last digit is dropped and an empty text gives no bytes. A
// pair such as "zz" makes std::stoi throw.
Bytes hex(std::string_view text) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
    return out;
}

Bytes bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Throws because gtest's ASSERT macros work only in functions returning void; the exception fails
// the calling test at once.
Bytes sealed(const Bytes& plain, std::string_view password = kPassword, std::uint32_t rounds = kQuick) {
    auto out = Sealed::seal(plain, password, rounds);
    if (!out) throw std::runtime_error("seal failed");
    return *out;
}

TEST(SealedTest, AesGcmMatchesPublishedVectors) {
    // Published AES-256-GCM test cases with 256-bit keys (the standard vectors 13, 14 and 16).
    struct Case {
        const char* key;
        const char* nonce;
        const char* aad;
        const char* plain;
        const char* cipher;
        const char* tag;
    };
    const Case cases[] = {
        {"0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "", "", "",
         "530f8afbc74536b9a963b4f1c4cb738b"},
        {"0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000", "",
         "00000000000000000000000000000000", "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
        {"feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
         "feedfacedeadbeeffeedfacedeadbeefabaddad2",
         "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657"
         "ba637b39",
         "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0a"
         "bcc9f662",
         "76fc6ece0f4e1768cddf8853bb2d551b"},
    };
    for (const Case& c : cases) {
        detail::SealKey key;
        const Bytes k = hex(c.key);
        // The copy checks no bounds: key.bytes() must have room for the 32 bytes that 64 hex
        // digits give.
        std::copy(k.begin(), k.end(), key.bytes().begin());
        const Bytes nonce = hex(c.nonce), aad = hex(c.aad), plain = hex(c.plain), tag = hex(c.tag);
        Bytes expected = hex(c.cipher);
        // aesGcmSeal returns the ciphertext with the tag behind it, while aesGcmOpen takes the two
        // apart. GCM keeps the length, so the first plain.size() bytes are ciphertext; in the
        // first case that is an empty span and all 16 bytes are tag.
        expected.insert(expected.end(), tag.begin(), tag.end());
        EXPECT_EQ(detail::aesGcmSeal(key, nonce, aad, plain), expected) << c.tag;
        const std::span<const std::uint8_t> all(expected);
        EXPECT_EQ(detail::aesGcmOpen(key, nonce, aad, all.first(plain.size()), all.last(16)), plain) << c.tag;
        // One more zero byte of associated data must fail the tag, also where there was none
        // before, and then no plaintext comes back.
        Bytes otherAad = aad;
        otherAad.push_back(0);
        EXPECT_EQ(detail::aesGcmOpen(key, nonce, otherAad, all.first(plain.size()), all.last(16)), std::nullopt);
    }
}

TEST(SealedTest, LayoutOfAnEmptySealAndFreshSaltAndNonce) {
    const Bytes empty = sealed({});
    ASSERT_EQ(empty.size(), 60u);
    EXPECT_EQ(std::string(empty.begin(), empty.begin() + 10), "KOBBLESEAL");
    // Both versions are 1, then 0x000186a0 = 100,000, the least round count.
    EXPECT_EQ(Bytes(empty.begin() + 10, empty.begin() + 16), hex("0101000186a0"));
    EXPECT_EQ(Sealed::open(empty, kPassword), Bytes{});

    const Bytes plain = bytes("a household");
    const Bytes first = sealed(plain), second = sealed(plain);
    EXPECT_EQ(first.size(), plain.size() + 60);
    // Bytes 16 to 43, salt and nonce, are compared as one block. The same password and plaintext
    // must still give a new pair, since AES-GCM needs a nonce that is not repeated under one key.
    EXPECT_NE(Bytes(first.begin() + 16, first.begin() + 44), Bytes(second.begin() + 16, second.begin() + 44));
    EXPECT_NE(first, second);
    EXPECT_EQ(Sealed::open(first, kPassword), plain);
    EXPECT_EQ(Sealed::open(second, kPassword), plain);
}

TEST(SealedTest, PasswordsAreCountedInCharactersAndComparedInNfc) {
    EXPECT_EQ(Sealed::seal({}, "seven77", kQuick).error(), SealError::weakPassword);
    EXPECT_TRUE(Sealed::seal({}, "eight888", kQuick).has_value());
    const std::string precomposed = "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9";
    const std::string combining = "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301";
    const std::string sevenCombining = "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301x";
    EXPECT_TRUE(Sealed::seal({}, precomposed, kQuick).has_value());
    EXPECT_TRUE(Sealed::seal({}, combining, kQuick).has_value());
    // The x is a single byte, so the substr drops just that and leaves whole accented letters:
    // more than eight code points, but fewer than eight characters.
    EXPECT_EQ(Sealed::seal({}, sevenCombining.substr(0, sevenCombining.size() - 1), kQuick).error(),
              SealError::weakPassword);
    // Four family emoji are four characters however many code points they hold.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // Each family is five code points joined into one character, so a count of code points would
    // find 20 and accept this password.
    EXPECT_EQ(Sealed::seal({}, family + family + family + family, kQuick).error(), SealError::weakPassword);

    // Sealed with é as one code point, opened with e and U+0301. NFC makes the same bytes of both,
    // so both derive the same key.
    const Bytes file = sealed(bytes("plain"), precomposed);
    EXPECT_EQ(Sealed::open(file, combining), bytes("plain"));
    // Opening never judges the password's strength.
    for (const char* wrong : {"", "short", "correct horsf"}) {
        EXPECT_EQ(Sealed::open(file, wrong).error(), SealError::wrongPassword) << wrong;
    }
}

TEST(SealedTest, RoundLimitsHoldForSealAndOpen) {
    for (std::uint32_t rounds : {Sealed::minimumRounds - 1, Sealed::maximumRounds + 1, 0u}) {
        EXPECT_EQ(Sealed::seal({}, kPassword, rounds).error(), SealError::corrupt) << rounds;
    }
    Bytes file = sealed(bytes("x"));
    // One round below the minimum and one above the maximum, written over a valid file.
    for (const char* count : {"0001869f", "004c4b41", "ffffffff"}) {
        Bytes changed = file;
        const Bytes c = hex(count);
        // The count fills bytes 12 to 15. The values are 99,999, then 5,000,001, then the largest
        // that 32 bits hold.
        std::copy(c.begin(), c.end(), changed.begin() + 12);
        EXPECT_EQ(Sealed::open(changed, kPassword).error(), SealError::corrupt) << count;
    }
    // A count changed within the range can't be told from a wrong password.
    file[15] ^= 0x01;
    // 100,000 became 100,001, which is allowed, so a key is derived; it is a different key, and
    // the tag fails.
    EXPECT_EQ(Sealed::open(file, kPassword).error(), SealError::wrongPassword);
}

TEST(SealedTest, DamageAndForeignDataAreRefused) {
    const Bytes file = sealed(bytes("the household's bytes"));
    // KOBBLESEA lacks only the last letter of the magic, so a partial match counts as foreign too.
    for (const Bytes& foreign : {Bytes{}, bytes("KOBBLESEA"), bytes("SQLite format 3"), Bytes(100, 0)}) {
        EXPECT_EQ(Sealed::open(foreign, kPassword).error(), SealError::notSealed);
    }
    // Truncated anywhere below the smallest valid size.
    for (std::size_t size : {10u, 44u, 59u}) {
        // These keep the full magic, so they are taken for sealed data and fail on their size; 59
        // is one byte less than a seal of nothing.
        EXPECT_EQ(Sealed::open(std::span(file).first(size), kPassword).error(), SealError::corrupt) << size;
    }
    for (std::size_t at : {10u, 11u}) {
        Bytes changed = file;
        changed[at] = 2;
        EXPECT_EQ(Sealed::open(changed, kPassword).error(), SealError::corrupt) << at;
    }
    // That every byte from the salt on is covered, SealedAuthenticationTest checks.
    // A truncated tail shortens the tag onto the ciphertext.
    EXPECT_EQ(Sealed::open(std::span(file).first(file.size() - 1), kPassword).error(), SealError::wrongPassword);
}

TEST(SealedTest, SlicesAndFilesAreReadFromTheirOwnFirstByte) {
    const Bytes file = sealed({});
    Bytes larger = bytes("prefix");
    larger.insert(larger.end(), file.begin(), file.end());
    larger.push_back(0xFF);
    // Skips the 6 bytes of the prefix and leaves out the 0xFF behind. The end matters as much as
    // the start, as the tag is the last 16 bytes of what is passed.
    const auto slice = std::span<const std::uint8_t>(larger).subspan(6, 60);
    EXPECT_TRUE(Sealed::isSealed(slice));
    EXPECT_FALSE(Sealed::isSealed(larger));
    EXPECT_EQ(Sealed::open(slice, kPassword), Bytes{});

    testing::TempFolder folder;
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the caller reads it.
    const auto write = [&](const char* name, std::string_view content) {
        std::ofstream(folder.file(name), std::ios::binary) << content;
        return folder.file(name);
    };
    // Only the magic decides here, so a file that could never be opened still counts as sealed. A
    // missing file and a folder answer false instead of failing.
    EXPECT_TRUE(Sealed::isSealedFile(write("damaged", "KOBBLESEAL and then nothing useful")));
    EXPECT_FALSE(Sealed::isSealedFile(write("short", "KOBBLESEA")));
    EXPECT_FALSE(Sealed::isSealedFile(folder.file("missing")));
    EXPECT_FALSE(Sealed::isSealedFile(folder.path()));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::persistence
