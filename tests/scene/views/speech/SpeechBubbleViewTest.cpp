/*
 * Checks how a speech bubble turns loudness into type, width, border and shaking, and how its card
 * and tail share the frame. The bubble helper places each view at its ideal size, so card sizes
 * and positions can be read at once. Loudness is brought into the range 0 to 1 by the view, and
 * the static style functions are then asked with that value.
 */
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/speech/SpeechBubbleView.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using Tail = SpeechBubbleView::Tail;

// Without the place call the card would have no size from a layout to compare. Animation is off
// unless a test asks for it, since shaking depends on it.
std::shared_ptr<SpeechBubbleView> bubble(const std::string& text, double loudness, Tail tail = Tail::down,
                                         bool animated = false, std::string_view language = "en") {
    auto view = SpeechBubbleView::make(test::viewContext(), text, tail, loudness, animated, language);
    view->place({{0, 0}, view->sizeThatFits({})});
    return view;
}

// Long enough to reach the width limit at every loudness in the table and to need more than two
// lines at loudness 0.
const std::string longLine =
    "I have been thinking about snacks all morning and I would like you to know that the situation is now critical, "
    "truly critical, and that somebody has to open the cupboard before I open it myself";

TEST(SpeechBubble, LoudnessSetsTypeWidthLimitBorderAndShake) {
    struct Case {
        double given;
        double loudness;
        double fontSize;
        bool bold;
        double maxWidth;
        double border;
        bool shakes;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Type size is 14 + 4 × loudness and the width limit 220 + 40 × loudness: 0.55 gives 16.2 and
    // 242. Bold type and shaking are off at 0.5 and on at 0.55; the thicker border is off at 0.6
    // and on at 0.75. Values outside the range go to the nearer end, and NaN counts as 1.
    const Case cases[] = {
        {0, 0, 14, false, 220, 2, false},       {0.5, 0.5, 16, false, 240, 2, false},
        {0.55, 0.55, 16.2, true, 242, 2, true}, {0.6, 0.6, 16.4, true, 244, 2, true},
        {0.75, 0.75, 17, true, 250, 3.5, true}, {1, 1, 18, true, 260, 3.5, true},
        {-0.3, 0, 14, false, 220, 2, false},    {7, 1, 18, true, 260, 3.5, true},
        {nan, 1, 18, true, 260, 3.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const auto view = bubble(longLine, c.given, Tail::down, true);
        // The clamped value is used from here on, not the given one, which may be NaN.
        const double l = view->loudness();
        EXPECT_DOUBLE_EQ(l, c.loudness);
        EXPECT_DOUBLE_EQ(SpeechBubbleView::fontSize(l), c.fontSize);
        EXPECT_EQ(SpeechBubbleView::bold(l), c.bold);
        EXPECT_DOUBLE_EQ(SpeechBubbleView::borderWidth(l), c.border);
        EXPECT_EQ(view->shaking(), c.shakes);
        // A long line wraps within the width limit, filling most of it, never more.
        EXPECT_GT(view->card()->size().width(), c.maxWidth - 30);
        EXPECT_LE(view->card()->size().width(), c.maxWidth);
        EXPECT_DOUBLE_EQ(SpeechBubbleView::maxWidth(l), c.maxWidth);
    }
}

TEST(SpeechBubble, AShortLineKeepsItsOwnWidthAndPadding) {
    const auto quiet = bubble("Hi!", 0);
    const auto loud = bubble("Hi!", 1);
    EXPECT_LT(quiet->card()->size().width(), 80);
    // Padding 12 × 8 at 0 and 14 × 10 at 1, around a larger text when loud.
    EXPECT_GT(loud->card()->size().width(), quiet->card()->size().width() + 4);
    const auto empty = bubble("", 0);
    // With no text only the padding is left: 2 × 12 wide and 2 × 8 high. The tail then adds 9
    // below.
    EXPECT_EQ(empty->card()->size(), QSizeF(24, 16));
    EXPECT_EQ(empty->size(), QSizeF(24, 16 + 9));
}

TEST(SpeechBubble, ATooLongLineIsCutAfterTwoLines) {
    const auto view = bubble(longLine, 0);
    const auto two = bubble("Snacks now please, or else", 0);
    const auto wrapped = bubble("Snacks now please, there is a crisis going on in this household and it is me", 0);
    // This text fits on one line; taking off the 16 of vertical padding leaves the height of a
    // line.
    const double oneLine = two->card()->size().height() - 16;
    // The long line is no taller than the text that needs just two lines, which shows the cut.
    EXPECT_NEAR(view->card()->size().height() - 16, 2 * oneLine, 1);
    EXPECT_NEAR(wrapped->card()->size().height() - 16, 2 * oneLine, 1);
}

TEST(SpeechBubble, TailSidesArrangeCardAndTail) {
    const auto down = bubble("Hello there", 0.5, Tail::down);
    const auto left = bubble("Hello there", 0.5, Tail::left);
    const auto right = bubble("Hello there", 0.5, Tail::right);
    const QSizeF card = down->card()->size();
    EXPECT_EQ(down->size(), QSizeF(card.width(), card.height() + 9));
    // A side tail adds its 9 to the width, where a tail below adds it to the height.
    EXPECT_EQ(left->size(), QSizeF(card.width() + 9, card.height()));
    EXPECT_EQ(right->size(), left->size());
    // Resting at its −2.5·L offset: the card sits left of its slot.
    EXPECT_DOUBLE_EQ(down->card()->position().x(), card.width() / 2 - 1.25);
    const QPainterPath tail = bubbleTail({16, 9});
    // The three elements are the starting point and two lines.
    EXPECT_EQ(tail.elementCount(), 3); // open at the top: no closing line
    EXPECT_EQ(tail.currentPosition(), QPointF(16, 0));
}

TEST(SpeechBubble, AQuietOrStillBubbleNeverShakes) {
    // Shaking needs both enough loudness and animation: 0.5 is too quiet, and a still bubble stays
    // at rest even at 1.
    EXPECT_FALSE(bubble("Hey", 0.5, Tail::down, true)->shaking());
    EXPECT_FALSE(bubble("Hey", 1, Tail::down, false)->shaking());
    EXPECT_FALSE(bubble("Hey", 1, Tail::down, false)->hasActions());
    EXPECT_TRUE(bubble("Hey", 1, Tail::down, true)->hasAction("shake"));
}

TEST(SpeechBubble, TheHintStaysOnOneLine) {
    auto hint = HintView::make(test::viewContext(), "Click to pet · drag to throw, and a good deal more besides that");
    // The hint goes past the 100 proposed and reports its full width, so whoever places it must
    // allow for that.
    const QSizeF size = hint->sizeThatFits({100, std::nullopt});
    EXPECT_GT(size.width(), 300);
    EXPECT_LT(size.height(), 30);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
