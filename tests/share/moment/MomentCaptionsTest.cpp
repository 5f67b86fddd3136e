/*
 * Checks how spoken lines become timed captions: how long each stays up, where a long one is cut
 * and which are visible at a given moment. Lines are first turned into captions as a batch, and
 * that list is then queried by time.
 */
#include "share/moment/MomentCaptions.hpp"

#include "share/fixtures/MomentReels.hpp"

#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

namespace kobble::share {
namespace KOBBLE_TEST_UNIT {

audio::ReplayLine line(double time, const std::string& text) {
    return {time, test::kit, "Kit", text};
}

// Repeats whole pieces, so a text has a known number of visible characters however many code
// points each piece takes.
std::string times(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// Counts the boundaries after the start, so "ab" gives 2. The finder returns -1 once it has passed
// the end.
int graphemes(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

// The time is a twelfth of a second per character, held between 2.4 and 5 s. So 30 characters give
// 2.5 s, while 24 would give 2 s and are raised to 2.4, and 100 would give 8.3 s and are lowered
// to 5.
TEST(MomentCaptions, ALineStaysUpLongerTheLongerItIs) {
    struct Case {
        std::string text;
        double shown;
    };
    const Case cases[] = {
        {times("a", 24), 2.4},
        {times("a", 30), 2.5},
        {times("a", 48), 4},
        {times("a", 100), 5},
        {"", 2.4},
        // Characters as a reader counts them: a letter with its accent, a family.
        {times("e\u0301", 30), 2.5},
        {times("\U0001F469\u200D\U0001F469\u200D\U0001F467", 48), 4},
    };
    for (const Case& c : cases) {
        const auto captions = MomentCaptions::fromLines({line(1, c.text)});
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_DOUBLE_EQ(captions[0].shown, c.shown) << c.text;
        EXPECT_TRUE(MomentCaptions::at(captions, 1).size() == 1) << c.text;
        EXPECT_TRUE(MomentCaptions::at(captions, 1 + c.shown - 0.001).size() == 1) << c.text;
        // The end instant is excluded and the start included.
        EXPECT_TRUE(MomentCaptions::at(captions, 1 + c.shown).empty()) << c.text;
        EXPECT_TRUE(MomentCaptions::at(captions, 0.999).empty()) << c.text;
    }
}

TEST(MomentCaptions, ALongLineIsCutToWholeCharacters) {
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467";
    for (const std::string& piece : {std::string("a"), std::string("e\u0301"), family}) {
        const auto caption = MomentCaptions::fromLines({line(0, times(piece, 300))}).at(0);
        EXPECT_EQ(graphemes(caption.text), 280) << piece;
        EXPECT_EQ(caption.text, QString::fromStdString(times(piece, 280))) << piece;
    }
    // A text of exactly 280 characters is at the limit and must come through unchanged.
    const std::string exact = times(family, 280);
    EXPECT_EQ(MomentCaptions::fromLines({line(0, exact)}).at(0).text, QString::fromStdString(exact));
}

TEST(MomentCaptions, OnlyTheNewestTwoShow) {
    const auto captions = MomentCaptions::fromLines(
        {line(0, "first line"), line(0.5, "second line"), line(1, "third line"), line(6, "later")});
    // At 1.2 s three lines are still within their time, so the oldest gives way. The rest come
    // back oldest first.
    const auto up = MomentCaptions::at(captions, 1.2);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0]->text, "second line");
    EXPECT_EQ(up[1]->text, "third line");
    EXPECT_EQ(MomentCaptions::at(captions, 2.5).size(), 2u); // the first is down at 2.4 s
    EXPECT_EQ(MomentCaptions::at(captions, 2.5)[0]->text, "second line");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::share
