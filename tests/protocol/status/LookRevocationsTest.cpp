/*
 * Checks a list of revoked keys held as Base64 text: how a raw key is looked up in it and which
 * JSON documents are accepted. The helpers build 32-byte keys and two spellings of the same key,
 * so that lookup must go by the decoded bytes and not by the text.
 */
#include "protocol/status/LookRevocations.hpp"

#include "core/text/Base64.hpp"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace kobble::protocol {
namespace KOBBLE_TEST_UNIT {

std::array<std::uint8_t, 32> key(std::uint8_t fill) {
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    bytes[31] = 0xF0; // its last character then carries bits past the key
    return bytes;
}

std::string text(std::span<const std::uint8_t> bytes) {
    return core::base64Encode(bytes);
}

// The same key with the two spare bits of its last character set, as a careless encoder writes it.
std::string withSpareBits(std::span<const std::uint8_t> bytes) {
    std::string written = text(bytes);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // A 32-byte key makes 44 characters, the last being padding, so index 42 holds the final four
    // key bits and two spare ones. For the byte 0xF0 that is A, index 0, which becomes D, index 3.
    written[42] = alphabet[alphabet.find(written[42]) | 3];
    return written;
}

TEST(LookRevocations, AListedKeyIsRevokedHoweverItsSpareBitsWereWritten) {
    const auto a = key(1);
    const auto b = key(2);
    // Were both spellings equal, the lookup of b would prove nothing about spare bits.
    ASSERT_NE(withSpareBits(b), text(b));
    const LookRevocations list{.keys = {text(a), withSpareBits(b)}};
    ASSERT_TRUE(list.accepted());
    EXPECT_TRUE(list.contains(a));
    EXPECT_TRUE(list.contains(b));
    EXPECT_FALSE(list.contains(key(3)));
    EXPECT_FALSE(list.contains(std::span(a).first(31)));
    EXPECT_FALSE(LookRevocations{}.contains(a));
}

TEST(LookRevocations, OneBadEntryOrTooManyRefuseTheWholeList) {
    // Each index fills its own key, so up to 256 entries stay distinct and only their number
    // decides.
    const auto keys = [](std::size_t count) {
        std::string json = R"({"keys": [)";
        for (std::size_t i = 0; i < count; ++i)
            json += (i ? ",\"" : "\"") + text(key(std::uint8_t(i))) + "\"";
        return json + "]}";
    };
    const std::array<std::uint8_t, 33> long33{};
    const std::array<std::uint8_t, 31> short31{};
    const std::string good = text(key(9));
    struct Case {
        std::string json;
        bool read;
    };
    // The limit is 200 entries of exactly 32 bytes. Missing padding, a line break within the text
    // or a non-string entry refuses everything, while spare bits do not.
    const Case cases[] = {
        {keys(200), true},
        {keys(201), false},
        {R"({"keys": [], "issued": 4})", true},
        {R"({"issued": 4})", false},
        {R"({"keys": [")" + text(short31) + "\"]}", false},
        {R"({"keys": [")" + text(long33) + "\"]}", false},
        {R"({"keys": [")" + good.substr(0, 43) + "\"]}", false},
        {R"({"keys": [")" + good.substr(0, 20) + "\\n" + good.substr(20) + "\"]}", false},
        {R"({"keys": [")" + good.substr(0, 43) + "!\"]}", false},
        {R"({"keys": [")" + good + "\", 5]}", false},
        {R"({"keys": [")" + withSpareBits(key(9)) + "\"]}", true},
    };
    for (const auto& c : cases) {
        const auto list = core::decodeText<LookRevocations>(c.json);
        EXPECT_EQ(list && list->accepted(), c.read) << c.json.substr(0, 90);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::protocol
