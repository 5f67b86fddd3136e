/*
 * Measures, wraps, cuts, aligns and shrinks text in a TextView. The tests ask sizeThatFits for a
 * size under a proposed width, and where lines or shown text matter they place the view at that
 * size before reading lineRects or shownText. Expected sizes come mostly from a second measurement
 * of the same text, so they hold without knowing exact font metrics.
 */
#include "render/paint/Fonts.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/views/kit/TextView.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// The application is ensured first because a QFont needs a QGuiApplication to exist. A maxLines of
// 0 sets no limit.
TextView::Style style(int maxLines = 0, bool rightToLeft = false) {
    test::ensureGuiApplication();
    return {.font = QFont(render::Fonts::sansFamily()), .size = 14, .maxLines = maxLines, .rightToLeft = rightToLeft};
}

TEST(TextView, IdealSizeIsOneUnwrappedLineAndAProposalWraps) {
    auto text = TextView::make(QStringLiteral("Snacks are a human right"), style());
    const QSizeF ideal = text->sizeThatFits({});
    EXPECT_GT(ideal.width(), 100);
    const QSizeF wrapped = text->sizeThatFits({80, std::nullopt});
    EXPECT_LE(wrapped.width(), 80);
    // More than one line is needed here; the 1 leaves slack for rounding.
    EXPECT_GT(wrapped.height(), 2 * ideal.height() - 1);
    // Room to spare: the text keeps its own width.
    EXPECT_EQ(text->sizeThatFits({500, std::nullopt}), ideal);
    // Empty text takes no room at all, not even the height of a line.
    EXPECT_EQ(TextView::make(QString(), style())->sizeThatFits({}), QSizeF(0, 0));
}

TEST(TextView, ALineLimitCutsTheRestWithAnEllipsis) {
    const QString line = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    auto two = TextView::make(line, style(2));
    auto all = TextView::make(line, style());
    const QSizeF cut = two->sizeThatFits({90, std::nullopt});
    const QSizeF full = all->sizeThatFits({90, std::nullopt});
    // With nothing proposed the text stays on one line, so this height is the unit for both checks
    // below.
    const double lineHeight = all->sizeThatFits({}).height();
    EXPECT_NEAR(cut.height(), 2 * lineHeight, 0.5);
    EXPECT_GT(full.height(), 3 * lineHeight - 0.5);
    two->place({{0, 0}, cut});
    ASSERT_EQ(two->lineRects().size(), 2U);
    EXPECT_TRUE(two->shownText().endsWith(QChar(0x2026)));
    EXPECT_TRUE(two->shownText().startsWith(QStringLiteral("one two")));
}

TEST(TextView, RightToLeftLinesEndAtTheTrailingEdge) {
    // Hebrew: the short last line sits at the right edge when the text runs right to left.
    const QString hebrew = QStringLiteral("שלום לכם חברים יקרים מאוד שלום");
    auto rtl = TextView::make(hebrew, style(0, true));
    auto ltr = TextView::make(hebrew, style(0, false));
    for (auto* view : {rtl.get(), ltr.get()}) view->place({{0, 0}, view->sizeThatFits({120, std::nullopt})});
    const auto rtlLines = rtl->lineRects();
    const auto ltrLines = ltr->lineRects();
    ASSERT_GE(rtlLines.size(), 2U);
    ASSERT_EQ(rtlLines.size(), ltrLines.size());
    bool ragged = false;
    for (std::size_t i = 0; i < rtlLines.size(); ++i) {
        EXPECT_NEAR(rtlLines[i].right(), rtl->size().width(), 0.5);
        EXPECT_NEAR(ltrLines[i].left(), 0, 0.5);
        // Only a line narrower than the view can start away from the left edge.
        ragged = ragged || rtlLines[i].left() > 1;
    }
    EXPECT_TRUE(ragged); // one line is shorter, so its start shows where the lines are aligned
}

TEST(TextView, ASingleShrinkingLineShrinksToItsFloorThenCuts) {
    auto text = TextView::make(QStringLiteral("EXTRA"), style(1));
    // The lambda runs at once, to set a scale floor that the style helper has no parameter for.
    auto shrinking = TextView::make(QStringLiteral("EXTRA"), [] {
        auto s = style(1);
        s.minimumScale = 0.6;
        return s;
    }());
    const double natural = text->sizeThatFits({}).width();
    // Three quarters of the room: it shrinks to fit whole.
    const QSizeF shrunk = shrinking->sizeThatFits({natural * 0.75, std::nullopt});
    shrinking->place({{0, 0}, shrunk});
    EXPECT_EQ(shrinking->shownText(), QStringLiteral("EXTRA"));
    // A lower height shows the type itself got smaller, not that letters were dropped.
    EXPECT_LT(shrunk.height(), text->sizeThatFits({}).height());
    // A third of the room: past the floor, cut.
    shrinking->place({{0, 0}, shrinking->sizeThatFits({natural * 0.3, std::nullopt})});
    // At the 0.6 floor the word still needs twice the 0.3 offered.
    EXPECT_NE(shrinking->shownText(), QStringLiteral("EXTRA"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
