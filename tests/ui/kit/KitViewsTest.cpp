/*
 * Drives the basic controls in a real window: toggle, segments, outcome line, banner, trust meter,
 * chips, cards, scroll areas and action labels. Each test loads a page, changes it by mouse,
 * keyboard, accessibility action or page property, lets it settle, and then looks at visible
 * items, their places and the values the page received. `find` yields nothing for an item that is
 * not shown, so many checks simply ask whether it finds one. Several tests also run on a mirrored
 * page, where left and right swap but the meaning of each control stays.
 */
#include "ui/fixtures/KitOnScreen.hpp"


#include <QAccessible>
#include <QQmlProperty>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::KitOnScreen;

TEST(KitViews, TheToggleFlipsFromItsLabelAndItsTrack) {
    KitOnScreen k;
    ASSERT_TRUE(k.harness);
    QQuickItem* toggle = k.find(QStringLiteral("toggle"));
    ASSERT_TRUE(k.click(QStringLiteral("toggleTrack")));
    EXPECT_TRUE(toggle->property("checked").toBool());
    QQuickItem* knob = k.find(QStringLiteral("toggleKnob"));
    // On a track of 46, a knob of 22 with a gap of 3 rests at x 21 when on. The check comes
    // straight after the click, so a running animation would fail it.
    EXPECT_EQ(knob->x(), 46 - 22 - 3) << "reduced motion: the knob is there at once";
    ASSERT_TRUE(k.click(QStringLiteral("toggleLabel")));
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_EQ(knob->x(), 3);
}

// Right to left too, where the segments run from the right and the thumb with them.
TEST(KitViews, SegmentsShareTheWidthAndTheThumbFollowsTheChoice) {
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        KitOnScreen k(QStringLiteral("KitHarness"), rightToLeft);
        ASSERT_TRUE(k.harness);
        QQuickItem* first = k.find(QStringLiteral("segment-0"));
        QQuickItem* last = k.find(QStringLiteral("segment-2"));
        ASSERT_TRUE(first && last);
        EXPECT_EQ(first->width(), last->width());
        QQuickItem* segments = k.find(QStringLiteral("segments"));
        // The last segment comes first and the first one second, so the thumb has to travel both
        // ways, and the choice left for the check below is "calm".
        for (const char* segment : {"segment-2", "segment-0"}) {
            ASSERT_TRUE(k.click(QLatin1String(segment)));
            QQuickItem* chosen = k.find(QLatin1String(segment));
            // The segment's origin is mapped into the control's coordinates, because the thumb's x
            // is measured there. On a mirrored page both move together, so the same comparison
            // holds.
            EXPECT_EQ(k.find(QStringLiteral("thumb"))->x(), chosen->mapToItem(segments, QPointF()).x()) << segment;
        }
        EXPECT_EQ(k.harness->property("picked").toString(), QStringLiteral("calm"));

        // A choice none of the options holds shows no thumb.
        k.harness->setProperty("picked", QStringLiteral("none"));
        k.settle();
        EXPECT_FALSE(k.find(QStringLiteral("thumb")));
    }
}

// Without a pointer: Tab stops on the switch and then on the chosen segment only, Space flips and
// chooses, the arrows walk the segments in reading order (mirrored right to left) and hold at the
// ends, and a screen reader's press acts on each.
TEST(KitViews, TheToggleAndTheSegmentsTakeTheKeyboardAndAScreenReadersPress) {
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        KitOnScreen k(QStringLiteral("KitHarness"), rightToLeft);
        ASSERT_TRUE(k.harness);
        QQuickItem* toggle = k.find(QStringLiteral("toggle"));
        ASSERT_TRUE(toggle);
        // The ring may exist while hidden, so finding the object is not enough and its visibility
        // is asked as well.
        const auto ringed = [](QQuickItem* item) {
            auto* ring = item->findChild<QQuickItem*>(QStringLiteral("focusRing"));
            return ring && ring->isVisible();
        };
        k.key(Qt::Key_Tab);
        ASSERT_TRUE(toggle->hasActiveFocus());
        EXPECT_TRUE(ringed(toggle));
        k.key(Qt::Key_Space);
        EXPECT_TRUE(toggle->property("checked").toBool());

        k.key(Qt::Key_Tab);
        // The page starts with "normal" chosen, the middle segment. Landing there shows that Tab
        // goes to the choice and not to the first segment in line.
        QQuickItem* normal = k.find(QStringLiteral("segment-1"));
        ASSERT_TRUE(normal->hasActiveFocus()) << "Tab lands on the chosen segment";
        EXPECT_TRUE(ringed(normal));
        EXPECT_FALSE(toggle->property("activeFocus").toBool());

        // Forward means onward in reading order, so on a mirrored page the left arrow leads to the
        // next segment.
        const int forward = rightToLeft ? Qt::Key_Left : Qt::Key_Right;
        const int backward = rightToLeft ? Qt::Key_Right : Qt::Key_Left;
        struct Step {
            int key;
            const char* picked;
            const char* focused;
        };
        // From "normal", forward gives "wild", a second forward holds there, and backward returns
        // to "normal". Up and Down then go to "calm" and back in both directions of reading, so
        // they are not mirrored. The choice moves along with the focus at each step.
        for (const Step& step : {Step{forward, "wild", "segment-2"}, Step{forward, "wild", "segment-2"},
                                 Step{backward, "normal", "segment-1"}, Step{Qt::Key_Up, "calm", "segment-0"},
                                 Step{Qt::Key_Down, "normal", "segment-1"}}) {
            k.key(step.key);
            EXPECT_EQ(k.harness->property("picked").toString(), step.picked) << step.focused;
            EXPECT_TRUE(k.find(QLatin1String(step.focused))->hasActiveFocus()) << step.focused;
        }

        QAccessibleInterface* wild = QAccessible::queryAccessibleInterface(k.find(QStringLiteral("segment-2")));
        ASSERT_TRUE(wild && wild->actionInterface());
        // The steps above ended on "normal", so this press makes a real change. It goes through
        // the accessibility interface with no mouse or key event.
        wild->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        k.settle();
        EXPECT_EQ(k.harness->property("picked").toString(), "wild") << "a screen reader's press chooses";
        QAccessibleInterface* sw = QAccessible::queryAccessibleInterface(toggle);
        ASSERT_TRUE(sw && sw->actionInterface());
        sw->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        k.settle();
        // Space had switched the toggle on earlier in this pass, so one more press must leave it
        // off.
        EXPECT_FALSE(toggle->property("checked").toBool()) << "and flips";
    }
}

TEST(KitViews, TheOutcomeLineOffersWhatTheResultAllows) {
    KitOnScreen k;
    ASSERT_TRUE(k.harness);
    // The three flags say which of the line, its retry button and its close button should be
    // visible for the outcome.
    struct Case {
        QVariantMap outcome;
        bool shown, tryAgain, close;
    };
    const auto outcome = [](const char* kind, bool retryable) {
        return QVariantMap{{"kind", kind}, {"title", "Not sent"}, {"detail", "No answer"}, {"retryable", retryable}};
    };
    // Working shows no line at all and success has nothing to press. An unsure result offers
    // another try even though it is not marked retryable, while a failure does so only when
    // marked. The retryable failure comes last because the click after the loop needs its close
    // button.
    const Case cases[] = {
        {outcome("working", false), false, false, false}, {outcome("success", false), true, false, false},
        {outcome("unsure", false), true, true, true},     {outcome("failure", false), true, false, true},
        {outcome("failure", true), true, true, true},
    };
    for (const auto& c : cases) {
        k.harness->setProperty("outcome", c.outcome);
        k.settle();
        const auto label = c.outcome.value("kind").toString().toStdString();
        EXPECT_EQ(k.find(QStringLiteral("line")) != nullptr, c.shown) << label;
        EXPECT_EQ(k.find(QStringLiteral("tryAgain")) != nullptr, c.tryAgain) << label;
        EXPECT_EQ(k.find(QStringLiteral("closeOutcome")) != nullptr, c.close) << label;
    }
    k.keep("kit-outcome-line");
    ASSERT_TRUE(k.click(QStringLiteral("closeOutcome")));
    // The page's outcome was not changed, so closing alone has to hide the line.
    EXPECT_FALSE(k.find(QStringLiteral("line")));
}

TEST(KitViews, TheBannerClosesOnlyAFinishedActionAndItsChoicesKeepItOpen) {
    KitOnScreen k;
    ASSERT_TRUE(k.harness);
    // The page opens with an action still running. That is the state in which closing must not be
    // offered, though its choices can be pressed.
    EXPECT_FALSE(k.find(QStringLiteral("closeBanner"))) << "no close while working";
    ASSERT_TRUE(k.click(QStringLiteral("choice-Open")));
    EXPECT_EQ(k.harness->property("chosen").toString(), QStringLiteral("Open"));
    EXPECT_EQ(k.harness->property("dismissals").toInt(), 0);

    // A finished outcome is told to the screen reader once, a failure more urgently.
    k.world.announced.clear();
    const QVariantMap failure{{"kind", "failure"}, {"title", "Not sent"}, {"detail", "Try later"}};
    k.harness->setProperty("bannerOutcome", failure);
    k.harness->setProperty("bannerOutcome", failure); // equal: nothing again
    k.keep("kit-banner-failure");
    k.harness->setProperty("bannerOutcome", QVariantMap{{"kind", "success"}, {"title", "Sent"}});
    // Each entry is the urgency followed by the words: title and detail joined by a full stop, or
    // the title alone when there is no detail. Failure ranks 90 and success 50. Nothing settles
    // between the last change and this check, so the announcement must be made as the property
    // changes.
    EXPECT_EQ(k.world.announced, (std::vector<std::string>{"90 Not sent. Try later", "50 Sent"}));
    ASSERT_TRUE(k.click(QStringLiteral("closeBanner")));
    EXPECT_EQ(k.harness->property("dismissals").toInt(), 1);
}

TEST(KitViews, RightToLeftTheControlsStartAtTheRight) {
    KitOnScreen k(QStringLiteral("KitHarness"), true);
    ASSERT_TRUE(k.harness);
    // The close button appears only on a finished outcome, so the banner has to leave its working
    // state before its place can be measured.
    k.harness->setProperty("bannerOutcome", QVariantMap{{"kind", "failure"}, {"title", "Not sent"}, {"detail", "Try later"}});
    k.settle();
    // Takes the left edge in window coordinates, because the items compared here have different
    // parents.
    const auto x = [&](const char* name) { return k.find(QLatin1String(name))->mapToScene({}).x(); };
    EXPECT_GT(x("segment-0"), x("segment-2")) << "the first segment at the right";
    EXPECT_LT(x("closeBanner"), 100) << "the close button at the left";
    EXPECT_GT(x("toggleLabel"), x("toggleTrack"));
    ASSERT_TRUE(k.click(QStringLiteral("toggleTrack")));
    // The same x of 3 means off on a left-to-right page. Mirrored, it is the far end of the track
    // and means on.
    EXPECT_EQ(k.find(QStringLiteral("toggleKnob"))->x(), 3) << "on, at the trailing end";
    k.keep("kit-rtl");
}

// How many of the meter's ten steps are drawn in `color`.
int stepsIn(KitOnScreen& k, const QColor& color) {
    int count = 0;
    // Each step is found by its number and read directly, so all ten must be on the page, unfilled
    // ones included.
    for (int i = 0; i < 10; ++i) count += k.find(QStringLiteral("step-%1").arg(i))->property("color").value<QColor>() == color;
    return count;
}

TEST(KitViews, TheTrustMeterFillsRoundedStepsInTheColourOfTheUnroundedTrust) {
    KitOnScreen k(QStringLiteral("KitParts"));
    ASSERT_TRUE(k.harness);
    // Looks the colour up in the theme by name, so the checks follow the palette in use and hold
    // no colour values of their own.
    const auto colour = [&](const char* token) { return k.panelTheme.colors().value(QLatin1String(token)).value<QColor>(); };
    struct Case {
        double trust;
        int filled;
        const char* tone;
    };
    // 6.5 and 7 fill the same seven steps but in different colours, which shows that the colour
    // comes from the unrounded value. 12 and -1 are held to ten steps and none.
    for (const Case& c : {Case{3.5, 4, "danger"}, Case{6.5, 7, "primary"}, Case{7, 7, "toggleOn"}, Case{0.4, 0, "danger"},
                          Case{12, 10, "toggleOn"}, Case{-1, 0, "danger"}}) {
        k.harness->setProperty("trust", c.trust);
        k.settle();
        EXPECT_EQ(stepsIn(k, colour(c.tone)), c.filled) << c.trust;
        // The two counts must add up to ten, so no step can be left in a third colour, such as the
        // tone of the case before.
        EXPECT_EQ(stepsIn(k, colour("track")), 10 - c.filled) << c.trust;
    }
    EXPECT_EQ(k.find(QStringLiteral("step-0"))->width(), k.find(QStringLiteral("step-9"))->width());
}

TEST(KitViews, ChipsSectionTitlesCardsAndBoundedScrolls) {
    KitOnScreen k(QStringLiteral("KitParts"));
    ASSERT_TRUE(k.harness);
    QQuickItem* chip = k.find(QStringLiteral("chip"));
    EXPECT_GT(chip->width(), 200) << "a long chip grows with its text";
    EXPECT_LT(chip->height(), 30) << "on one line";
    // A label that is not known gets the neutral background instead of none.
    EXPECT_EQ(k.find(QStringLiteral("unknown"))->property("color").value<QColor>(), QColor(0xF1, 0xEE, 0xF4));
    EXPECT_EQ(k.find(QStringLiteral("besties"))->property("color").value<QColor>(), QColor(0xDD, 0xF4, 0xF1));
    EXPECT_EQ(k.find(QStringLiteral("worded"))->property("text").toString(), QStringLiteral("Not speaking"));
    QQuickItem* card = k.find(QStringLiteral("card"));
    EXPECT_GT(card->height(), 24 + 13) << "its padding on both sides of the text";

    QQuickItem* bounded = k.find(QStringLiteral("bounded"));
    EXPECT_EQ(bounded->height(), 120) << "as tall as a short content";
    // The area follows its content up to a limit: 120 gives 120, while 500 stops at 300. The
    // content keeps its full 500, and that difference is what can be scrolled.
    k.harness->setProperty("contentHeight", 500);
    k.settle();
    EXPECT_EQ(bounded->height(), 300) << "a tall one scrolls";
    EXPECT_EQ(bounded->property("contentHeight").toDouble(), 500);
    k.keep("kit-parts");
}

TEST(KitViews, AnActionLabelFollowsItsOutcomeAndReadsReadyWithoutAResultText) {
    KitOnScreen k(QStringLiteral("KitParts"));
    ASSERT_TRUE(k.harness);
    struct Case {
        // A plain QVariant and not a map, so the first case can pass an empty one, meaning that no
        // action has run yet.
        QVariant outcome;
        QString failedText, shows, mark;
    };
    // The title is a word no case expects, so a label that took its text from the outcome would
    // fail.
    const auto outcome = [](const char* kind) { return QVariant(QVariantMap{{"kind", kind}, {"title", "Whatever"}}); };
    const Case cases[] = {
        {{}, {}, "Send", "paperplane"},
        {outcome("working"), {}, "Sending", "rays"},
        {outcome("success"), {}, "Sent", "checkmark.circle.fill"},
        {outcome("unsure"), {}, "Maybe sent", "questionmark"},
        {outcome("failure"), {}, "Send", "paperplane"},
        {outcome("failure"), "Not sent", "Not sent", "xmark.circle.fill"},
    };
    // A failure without its own text reads "Send" with the ready mark again, and with one it shows
    // that text and the failure mark. Both properties are set before settling, so each case is
    // judged on its own pair. The empty text of the earlier cases is written too, so none depends
    // on what the page started with.
    for (const Case& c : cases) {
        k.harness->setProperty("failedText", c.failedText);
        k.harness->setProperty("outcome", c.outcome);
        k.settle();
        EXPECT_EQ(k.find(QStringLiteral("actionText"))->property("text").toString(), c.shows);
        EXPECT_EQ(k.find(QStringLiteral("actionMark"))->property("name").toString(), c.mark) << c.shows.toStdString();
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
