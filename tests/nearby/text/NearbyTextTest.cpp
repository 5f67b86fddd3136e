/*
 * Checks the rules for text that nearby peers show each other, mostly as tables of input and
 * expected result. clean() turns raw text into one tidy line, and name(), note() and lookName()
 * return such cleaned text or nullopt when a rule refuses it. Lengths are therefore measured on
 * the cleaned form, apart from a separate limit on the raw input. The word filter is state shared
 * by these calls, so the test that installs one also removes it.
 */
#include "nearby/text/NearbyText.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby::NearbyText {
namespace KOBBLE_TEST_UNIT {

using std::nullopt;
using std::optional;
using std::string;

// Builds inputs that sit exactly on a limit or one step past it; a count of zero gives an empty
// string.
string repeat(std::string_view piece, int count) {
    string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

TEST(NearbyText, CleansToOneSpacedLineInComposedForm) {
    struct Case {
        string text;
        optional<string> cleaned;
    };
    // The last two rows show that the input is measured before trimming: 1020 spaces and four
    // letters make 1024 bytes and pass, while one more space makes 1025 and is refused, though
    // both would trim to "Tabs". The \xC3 row is broken UTF-8, as that lead byte needs a
    // continuation byte and is followed by a bracket.
    const Case cases[] = {
        {"", nullopt},
        {" \t\n ", nullopt},
        {"  Ms   Tibbles  ", "Ms Tibbles"},
        // Controls vanish without leaving a space; other white space is one space.
        {"Ms\tTibbles", "MsTibbles"},
        {"Ms\u00A0\u2003Tibbles", "Ms Tibbles"},
        // A decomposed é is composed; joiners, bidirectional marks, private use and separators go.
        {"Cafe\u0301", "Caf\u00E9"},
        {"Bis\u200Dcuit\u202E\uE000\u2028", "Biscuit"},
        {"\xC3(", nullopt},
        {repeat(" ", 1020) + "Tabs", "Tabs"},
        {repeat(" ", 1021) + "Tabs", nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clean(c.text), c.cleaned) << c.text;
}

TEST(NearbyText, NamesAndNotesKeepToTheirLengthInCharacters) {
    EXPECT_EQ(name("Biscuit", 6), nullopt);
    EXPECT_EQ(name("Biscuit", 7), "Biscuit");
    // Counted once cleaned: the joiners of a family emoji go, leaving three characters and a flag.
    const string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1EB\U0001F1F7";
    // The flag is two code points but counts as one character, so three people and a flag make 4
    // and do not fit in 3.
    EXPECT_EQ(name(family, 3), nullopt);
    EXPECT_EQ(name(family, 4), "\U0001F468\U0001F469\U0001F467\U0001F1EB\U0001F1F7");
    // 140 of these letters take 280 bytes, so the limit counts characters and not bytes. The next
    // line is refused at 141, counted after each pair is composed.
    EXPECT_EQ(note(repeat("\u00E9", 140)), repeat("\u00E9", 140));
    EXPECT_EQ(note(repeat("e\u0301", 141)), nullopt);
    EXPECT_EQ(note("call me at home@park"), nullopt);
}

TEST(NearbyText, TellsContactDetailsFromOrdinaryText) {
    struct Case {
        std::string_view text;
        bool contact;
    };
    // Seven digits count as a phone number even when spaced out or written in Arabic digits, and
    // six do not. The +44 row also has only six, so there it is the plus sign that tells. A dot
    // before a space or between digits, and a colon inside a time, stay ordinary text.
    const Case cases[] = {
        {"awww", true},
        {"me at home@park", true},
        {"find us dot com", true},
        {"find us DOT  COM", true},
        {"mypet.gg", true},
        {"1 2 3 4 5 6 7", true},
        {"\u0661\u0662\u0663\u0664\u0665\u0666\u0667", true},
        {"see http:pets", true},
        {"pets.example.fr", true},
        {"call +44 20 79", true},
        {"Biscuit the cat", false},
        {"Ms. Tibbles, 3.5 stars", false},
        {"123456", false},
        {"lunch at 12:30?", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(looksLikeContact(c.text), c.contact) << c.text;
}

TEST(NearbyText, FoldsLookAlikesAway) {
    struct Case {
        std::string_view text;
        std::string_view folded;
    };
    // Case, accents, spaces and emoji go, and look-alikes share one letter: both 1 and i become l,
    // so "ADM1N" and a Cyrillic-led "admin" fold to the same "admln". A word compared with folded
    // text must be folded too.
    const Case cases[] = {
        {"Caf\u00E9!", "cafel"},  {"\uFF26\uFF55\uFF4C\uFF4C", "full"},
        {"2 $ea", "2sea"},        {"ADM1N", "admln"},
        {"\u0410dmin", "admln"},  {"K0bble fan", "kobblefan"},
        {"\U0001F600 6 9", "69"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fold(c.text), c.folded) << c.text;
}

TEST(NearbyText, LookNamesAreTheStrictestCheck) {
    struct Case {
        string text;
        optional<string> nickname;
    };
    // Four equal characters in a row are refused, but "aAaa" passes because case counts. Twenty
    // characters are the most, as "Pickle the Great xyz" shows. In the emoji rows the skin tones
    // alternate so that no character repeats, which leaves the byte limit to decide: 2 + 4 * 16 +
    // 8 = 74 bytes pass, and 2 + 5 * 16 = 82 do not.
    const Case cases[] = {
        {"aaa", "aaa"},
        {"aaaa", nullopt},
        {"aAaa", "aAaa"},
        {"!!!", nullopt},
        {repeat("ab", 10), repeat("ab", 10)},
        {repeat("ab", 10) + "c", nullopt},
        {"Biscuit fan", "Biscuit fan"},
        {"Pickle the Great xyz", "Pickle the Great xyz"},
        {"Pickle the Great xyz1", nullopt},
        {"Admin", nullopt},
        {"ADM1N", nullopt},
        {"s u p p o r t", nullopt},
        {"\u0410dmin", nullopt},
        {"K0bble fan", nullopt},
        {"my kobbleteam", nullopt},
        // Two combining marks pass, three do not; one that composes into its letter does not count.
        {"Zq\u0301\u0302", "Zq\u0301\u0302"},
        {"Zq\u0301\u0302\u0303", nullopt},
        {"Ze\u0301\u0302\u0303", "Z\u00E9\u0302\u0303"},
        {repeat("\u00E9", 20), nullopt},
        {repeat(" ", 120) + "Tabs", "Tabs"},
        {repeat(" ", 125) + "Tabs", nullopt},
        // At most 80 bytes: each emoji with a skin tone is 8.
        {"ab" + repeat("\U0001F44D\U0001F3FD\U0001F44D\U0001F3FE", 4) + "\U0001F44D\U0001F3FD",
         "ab" + repeat("\U0001F44D\U0001F3FD\U0001F44D\U0001F3FE", 4) + "\U0001F44D\U0001F3FD"},
        {"ab" + repeat("\U0001F44D\U0001F3FD\U0001F44D\U0001F3FE", 5), nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lookName(c.text), c.nickname) << c.text;
}

TEST(NearbyText, InstalledWordFilterRefusesWhatItRefuses) {
    EXPECT_EQ(name("Grumpy", 32), "Grumpy");
    // The filter returns true for text it accepts. It refuses "rump" here, which sits inside both
    // "Grumpy" and "grumpy".
    installWordFilter([](std::string_view text) { return !text.contains("rump"); });
    EXPECT_EQ(name("Grumpy", 32), nullopt);
    EXPECT_EQ(note("a grumpy cat"), nullopt);
    EXPECT_EQ(lookName("Grumpy"), nullopt);
    EXPECT_EQ(name("Happy", 32), "Happy");
    // Passing null takes the filter out again; left in place, it would affect whatever runs later
    // in this process.
    installWordFilter(nullptr);
    EXPECT_EQ(name("Grumpy", 32), "Grumpy");
}

TEST(NearbyText, IdsAndInviteCodesAreNarrowAscii) {
    struct Case {
        string text;
        bool id;
        bool invite;
    };
    // Ids are lower case and at most 40 long, while invite codes are capitals and digits, from 6
    // to 16 long. "Cat" mixes the cases and is neither.
    const Case cases[] = {
        {"cat.tabby-2_x", true, false}, {"ABC123", false, true},
        {"abc123", true, false},        {"ABC12", false, false},
        {repeat("A", 16), false, true}, {repeat("A", 17), false, false},
        {"ABC 123", false, false},      {"ABC-123", false, false},
        {"Cat", false, false},          {"", false, false},
        {repeat("a", 40), true, false}, {repeat("a", 41), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isID(c.text), c.id) << c.text;
        EXPECT_EQ(isInviteCode(c.text), c.invite) << c.text;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby::NearbyText
