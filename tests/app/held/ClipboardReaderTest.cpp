/*
 * Checks how the clipboard's content becomes a held item, or is refused as concealed or empty.
 * Nearly all cases go through clipboard::read(), which picks the kind, title, size and detail;
 * looksSecret() and byteCountText() are also tested on their own. The cases stay close to the
 * limits for length and size.
 */
#include "app/held/ClipboardReader.hpp"
#include "content/fixtures/ShippedLanguage.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

const core::Uuid pet = core::Uuid::random();
const core::Date now = core::Date::fromSeconds(1'800'000'000);

// If the content was refused, the test is marked as failed but goes on with an empty item, where
// std::get alone would throw.
HeldItem itemOf(const ClipboardContent& content) {
    auto reading = clipboard::read(content, pet, now);
    EXPECT_TRUE(std::holds_alternative<HeldItem>(reading));
    return std::holds_alternative<HeldItem>(reading) ? std::get<HeldItem>(reading) : HeldItem{};
}

TEST(ClipboardReader, RefusesConcealedContentBeforeAnythingElse) {
    // Files and text are present as well, so the concealed mark must be looked at first.
    EXPECT_EQ(clipboard::read({.concealed = true, .files = {"/tmp/a"}, .text = "x"}, pet, now),
              clipboard::Reading(clipboard::Concealed{}));
    EXPECT_EQ(clipboard::read({.text = " \n\t\u2028 "}, pet, now), clipboard::Reading(clipboard::Empty{}));
    EXPECT_EQ(clipboard::read({}, pet, now), clipboard::Reading(clipboard::Empty{}));
    // An image goes before text only if it has bytes; with an empty one the text is taken.
    EXPECT_EQ(itemOf({.png = core::Bytes{1, 2, 3}, .text = "words"}).kind, HeldItem::Kind::image) << "an image wins";
    EXPECT_EQ(itemOf({.png = core::Bytes{}, .text = "words"}).kind, HeldItem::Kind::text);
}

// A few bytes are counted in the language's forms: one byte is no "1 bytes".
TEST(ClipboardReader, AFewBytesAreCountedInTheLanguage) {
    const struct {
        const char* language;
        std::int64_t bytes;
        const char* shown;
    } cases[] = {{"en", 1, "1 byte"}, {"en", 999, "999 bytes"}, {"ru", 3, "3 байта"}, {"ru", 5, "5 байт"}, {"de", 1, "1 Byte"}};
    for (const auto& c : cases) {
        // byteCountText() is not told the language, so it depends on the one this object puts in
        // place. The object must live until the check is done.
        const content::test::ShippedLanguage shown(c.language);
        EXPECT_EQ(clipboard::byteCountText(c.bytes), c.shown) << c.language << " " << c.bytes;
    }
}

TEST(ClipboardReader, TellsLinksFromTexts) {
    struct Case {
        std::string text;
        HeldItem::Kind kind;
        std::string title;
    };
    // Only a whole text that is one http or https address with a host becomes a link, titled by
    // that host. Case and trailing space do not matter. In other titles, runs of white space
    // shrink to one space.
    const std::vector<Case> cases{
        {"https://www.example.org/a?b=c", HeldItem::Kind::link, "www.example.org"},
        {"HTTP://example.org \n", HeldItem::Kind::link, "example.org"},
        {"see https://example.org", HeldItem::Kind::text, "see https://example.org"},
        {"ftp://example.org/file", HeldItem::Kind::text, "ftp://example.org/file"},
        {"https:///path", HeldItem::Kind::text, "https:///path"},
        {"one\n\ttwo   three", HeldItem::Kind::text, "one two three"},
    };
    for (const auto& c : cases) {
        const auto item = itemOf({.text = c.text});
        EXPECT_EQ(item.kind, c.kind) << c.text;
        EXPECT_EQ(item.title, c.title) << c.text;
        EXPECT_EQ(item.pet, pet);
        EXPECT_EQ(item.since, now);
    }
}

TEST(ClipboardReader, KeepsTheFirstTwentyThousandCharacters) {
    const auto item = itemOf({.text = std::string(25'000, 'a')});
    // Size and detail describe the 20,000 characters kept, not the 25,000 copied; the title stops
    // at 40.
    EXPECT_EQ(item.text->size(), 20'000u);
    EXPECT_EQ(item.size, 20'000);
    EXPECT_EQ(item.detail, "Characters: 20,000");
    EXPECT_EQ(item.title.size(), 40u);
    EXPECT_EQ(itemOf({.text = std::string(6 * 1024 * 1024, 'b')}).size, 20'000) << "a huge copy is cut first";
}

TEST(ClipboardReader, FlagsTextsThatLookLikePasswords) {
    struct Case {
        std::string text;
        bool secret;
    };
    // Eleven characters are too few and twelve enough, while 201 are too many. Letters and digits
    // must both occur, a space or colon rules the text out, and letters outside ASCII count as
    // letters.
    const std::vector<Case> cases{
        {"abc12345678", false},       {"abc123456789", true},     {std::string(200, 'a') + "1", false},
        {"abc1234 56789", false},     {"123456789012", false},    {"abcdefghijkl", false},
        {"user:pass1234word", false}, {"Пароль2024секрет", true},
    };
    for (const auto& c : cases) EXPECT_EQ(clipboard::looksSecret(c.text), c.secret) << c.text;
    // The title would otherwise show the password itself.
    EXPECT_EQ(itemOf({.text = "abc123456789"}).title, "A private thing");
}

TEST(ClipboardReader, KeepsAnImageOnlyUpToEightMegabytes) {
    // Megabytes are decimal here: exactly 8,000,000 bytes are kept and read as 8.0 MB.
    const auto kept = itemOf({.png = core::Bytes(8'000'000, 7)});
    EXPECT_TRUE(kept.imageData);
    EXPECT_EQ(kept.detail, "8.0 MB");
    // One byte more and the picture's data is dropped, but the item remains with its true size and
    // a title.
    const auto big = itemOf({.png = core::Bytes(8'000'001, 7)});
    EXPECT_FALSE(big.imageData);
    EXPECT_EQ(big.size, 8'000'001);
    EXPECT_EQ(big.title, "Image");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
