/*
 * Checks how a text is fitted into a width of 300 with a limit on lines or height. The block first
 * scales the font down, no further than the style's minimum, and cuts the text with an ellipsis
 * only if that is not enough. A style without a minimum scale is cut at full size.
 */
#include "share/text/TextBlock.hpp"

#include "share/fixtures/ShareFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::share {
namespace KOBBLE_TEST_UNIT {

TEST(TextBlock, ShrinksThenCutsATextThatNeedsMoreRoomThanItHas) {
    const QFont font = test::shareTheme().font(38, render::FontWeight::semibold);
    const QString sentence = "Biscuit steals the good cushion again";
    // Measured from a one-line block, so the height limit below follows the font the machine
    // really has.
    const double lineHeight = TextBlock("x", {.font = font}, 300).size().height();
    struct Case {
        const char* name;
        QString text;
        TextBlock::Style style;
        int lines;
        bool shrunk;
        bool cut;
    };
    // The height limit of 2.5 lines leaves room for two whole lines, as half a line is not shown.
    // An empty text has no lines at all and is neither shrunk nor cut.
    const Case cases[] = {
        {"fits", "Biscuit", {.font = font, .maxLines = 3, .minimumScale = 0.6}, 1, false, false},
        {"shrinks to fit",
         sentence + " and again",
         {.font = font, .maxLines = 3, .minimumScale = 0.6},
         3,
         true,
         false},
        {"too long",
         sentence + sentence + sentence + sentence,
         {.font = font, .maxLines = 3, .minimumScale = 0.6},
         3,
         true,
         true},
        {"cut without shrinking", sentence + sentence, {.font = font, .maxLines = 2}, 2, false, true},
        {"cut at a height",
         sentence + sentence,
         {.font = font, .maxHeight = 2.5 * lineHeight},
         2,
         false,
         true},
        {"empty", "", {.font = font, .maxLines = 3}, 0, false, false},
    };
    for (const Case& c : cases) {
        const TextBlock block(c.text, c.style, 300);

        EXPECT_EQ(block.lineCount(), c.lines) << c.name;
        if (c.shrunk) {
            EXPECT_LT(block.scale(), 1) << c.name;
            EXPECT_GE(block.scale(), c.style.minimumScale) << c.name;
        } else {
            EXPECT_EQ(block.scale(), 1) << c.name;
        }
        // The extra 0.01 allows for rounding in the text measurement.
        EXPECT_LE(block.size().width(), 300.01) << c.name;
        if (c.style.maxHeight) {
            EXPECT_LE(block.size().height(), *c.style.maxHeight) << c.name;
        }
        // U+2026 is the ellipsis; it must end the text exactly when something was cut.
        EXPECT_EQ(block.shownText().endsWith(QChar(0x2026)), c.cut) << c.name;
        if (!c.cut) {
            // Line breaks appear in the shown text as separator characters. Without them an uncut
            // text must equal the input.
            EXPECT_EQ(block.shownText().remove(QChar::LineSeparator), c.text) << c.name;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::share
