/*
 * Checks counting, cutting and splitting of UTF-8 text by the characters a reader sees, which may
 * span several code points. The three strings below are joined into mixed texts whose expected
 * cuts fall between such characters and never inside one.
 */
#include "core/text/Graphemes.hpp"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

const std::string womanTechnologist = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"; // three scalars joined
const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";                        // two regional indicators
const std::string eAcute = "e\xCC\x81";                                            // e and a combining accent

TEST(Graphemes, CountsAndCutsWhatAReaderSeesAsOneCharacter) {
    struct Case {
        std::string text;
        std::int64_t count;
        std::int64_t limit;
        std::string cut;
    };
    // Five characters in 24 bytes: 1, 11, 8, 3 and 1. A limit of 3 therefore keeps the first 20
    // bytes, and a limit of zero or less keeps nothing.
    const std::string mixed = "a" + womanTechnologist + flag + eAcute + "z";
    const Case cases[] = {
        {mixed, 5, 3, "a" + womanTechnologist + flag},
        {mixed, 5, 4, "a" + womanTechnologist + flag + eAcute},
        {mixed, 5, 5, mixed},
        {mixed, 5, 50, mixed},
        {mixed, 5, 0, ""},
        {mixed, 5, -1, ""},
        {"", 0, 3, ""},
        // A carriage return and its line feed are one character.
        {"a\r\nb", 3, 2, "a\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphemeCount(c.text), c.count) << c.text;
        EXPECT_EQ(firstGraphemes(c.text, c.limit), c.cut) << c.text << " to " << c.limit;
    }
}

TEST(Graphemes, StopsCountingAtTheLimit) {
    // The second argument caps the count, so 41 here means "at least 41", while 3 below is the
    // exact number.
    EXPECT_EQ(graphemeCount(std::string(10000, 'x'), 41), 41);
    EXPECT_EQ(graphemeCount("abc", 41), 3);
}

TEST(Graphemes, ReadsIllFormedBytesAsReplacementCharacters) {
    // Each stray byte is a character of its own; a cut never hands back a broken sequence.
    EXPECT_EQ(graphemeCount("a\xFF\xFE"
                            "b"),
              4);
    // The literal is in two pieces because a hex escape takes in every hex digit that follows, and
    // b is one.
    EXPECT_EQ(firstGraphemes("a\xFF\xFE"
                             "b",
                             2),
              "a\xEF\xBF\xBD");
}

TEST(Graphemes, SplitsIntoViewsOfTheTextItself) {
    // The views point into mixed, so it must outlive them. That is also why the stray byte comes
    // back as it is, where firstGraphemes puts a replacement character.
    const std::string mixed = "a" + womanTechnologist + flag + eAcute + "\xFF";
    const auto whole = splitGraphemes(mixed, 10);
    EXPECT_EQ(whole.characters,
              (std::vector<std::string_view>{"a", womanTechnologist, flag, eAcute, "\xFF"}));
    EXPECT_FALSE(whole.cut);
    for (const auto character : whole.characters)
        EXPECT_TRUE(character.data() >= mixed.data() && character.data() < mixed.data() + mixed.size());

    const auto cut = splitGraphemes(mixed, 2);
    EXPECT_EQ(cut.characters, (std::vector<std::string_view>{"a", womanTechnologist}));
    EXPECT_TRUE(cut.cut);
    EXPECT_FALSE(splitGraphemes(mixed, 5).cut) << "exactly as many as the limit is not cut";
    EXPECT_TRUE(splitGraphemes("", 0).characters.empty());
    // A limit of zero counts as a cut only when there was text to leave out.
    EXPECT_TRUE(splitGraphemes("x", 0).cut);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
