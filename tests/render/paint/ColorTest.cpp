/*
 * Pins down how RGB reads and writes hex text, mixes, measures brightness and compares, along with
 * the default fur colours. Channels are doubles from 0 to 1, but parsing and mixing land on whole
 * steps of 1/255. That is why many checks here can ask for exact equality.
 */
#include "render/paint/RGB.hpp"
#include "render/rig/Fur.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <unordered_set>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

TEST(Color, ParsesHexText) {
    struct Case {
        const char* text;
        RGB expected;
    };
    const RGB fur{0xF2 / 255.0, 0x99 / 255.0, 0x4A / 255.0, 1};
    const RGB black{0, 0, 0, 1};
    // Hash signs are dropped at both ends, and the rest must be one hex number, with a plus
    // allowed in front; anything else gives black. Short text is not the CSS shorthand: "#ABC" is
    // the number 0x000ABC, so red is 0, green 0x0A and blue 0xBC.
    const Case cases[] = {
        {"#F2994A", fur},
        {"F2994A", fur},
        {"##F2994A#", fur},
        {"#f2994a", fur},
        {" #F2994A", black},
        {"#F2994A ", black},
        {"", black},
        {"#", black},
        {"GG0000", black},
        {"#ABC", {0, 0x0A / 255.0, 0xBC / 255.0, 1}},
        {"+FFFFFF", RGB::white},
        {"-FFFFFF", black},
        {"+", black},
        {"#F2#994A", black},
        {"12F2994A", fur},       // eight digits: only the lower six count
        {"00000000F2994A", fur}, // leading zeros are not significant
        {"1FFFFFFFF", black},    // more than 32 bits
        {"\xC3\xA9", black},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RGB::fromHex(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(Color, WritesHexAndMixesOnTheByteGrid) {
    const RGB cat = RGB::fromHex(Fur::defaults(core::Kind::cat));
    EXPECT_EQ(RGB::fromHex("#f2994a").hex(), "#F2994A");
    // Red goes from 242 towards 255 by 0.6 of the gap, 242 + 7.8 = 249.8, and rounds to 250, which
    // is FA.
    EXPECT_EQ(cat.mixed(255, 0.6).hex(), "#FAD6B7");
    EXPECT_EQ(cat.mixed(0, 0.3).hex(), "#A96B34");
    EXPECT_EQ(cat.mixed(0, 0.3), RGB::fromHex("#A96B34"));
    EXPECT_EQ(cat.mixed(128, 1), (RGB{128 / 255.0, 128 / 255.0, 128 / 255.0, 1}));
    // Mixing by nothing still rounds: 0.5 x 255 = 127.5 becomes 128. Alpha is left as it was.
    EXPECT_EQ((RGB{0.5, 0.5, 0.5, 0.25}).mixed(0, 0), (RGB{128 / 255.0, 128 / 255.0, 128 / 255.0, 0.25}));
    EXPECT_EQ((RGB{0.5 / 255, 0, 0, 1}).hex(), "#010000"); // halves away from zero
    // Out-of-range channels never write more than two digits.
    EXPECT_EQ((RGB{2, -1, std::nan(""), 1}).hex(), "#FF0000");
}

TEST(Color, Luminance) {
    EXPECT_DOUBLE_EQ(RGB::white.luminance(), 1);
    EXPECT_DOUBLE_EQ(RGB::fromHex("#000000").luminance(), 0);
    // The weights apply to the channels as stored. These lie between 0.12 and 0.17, and so does
    // the result; undoing the gamma curve first would give less than 0.03.
    EXPECT_NEAR(RGB::fromHex("#241f2b").luminance(), 0.129, 0.0005);
}

TEST(Color, EqualityAndHashCoverAllChannels) {
    EXPECT_NE(RGB::clear, (RGB{0, 0, 0, 1}));
    // White is listed twice and counts once, while clear and opaque black stay apart.
    std::unordered_set<RGB, RGBHash> set{RGB::white, RGB::clear, RGB{0, 0, 0, 1}, RGB::white};
    EXPECT_EQ(set.size(), 3u);
}

TEST(Color, DefaultFurOfEveryKind) {
    EXPECT_EQ(Fur::defaults(core::Kind::cat), "#F2994A");
    EXPECT_EQ(Fur::defaults(core::Kind::penguin), "#2F3A4A");
    EXPECT_EQ(Fur::defaults(core::Kind::fox), "#E8782A");
    EXPECT_EQ(Fur::defaults(core::Kind::otter), "#8A5A3C");
    for (const auto kind : core::allCases<core::Kind>()) {
        const auto text = Fur::defaults(kind);
        // The round trip holds only for text in the form hex() writes, a # and six capital digits,
        // so a default in small letters would fail.
        EXPECT_EQ(RGB::fromHex(text).hex(), text) << core::enumId(kind);
    }
}

} // namespace
} // namespace kobble::render
