/*
 * Exercises the larger parts of the kit on one page: a button with running work, notices, a list
 * editor, loading and reveal effects, and a picker for the home display. Each test opens the page
 * afresh, acts through clicks, direct method calls or changed page properties, and reads counters
 * and visible items back. The page plays the owner: the parts report to it, and its answer, such
 * as `finish`, `addFinished` or a new list of rows, moves them on. Motion is reduced unless a test
 * turns it on.
 */
#include "ui/fixtures/KitOnScreen.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::KitOnScreen;

// A property that does not exist also reads as 0, so the name must match the page's exactly.
int counted(KitOnScreen& k, const char* name) { return k.harness->property(name).toInt(); }

TEST(KitMoreViews, TheAsyncButtonRunsOnceUntilItsWorkEnds) {
    KitOnScreen k(QStringLiteral("KitMore"));
    ASSERT_TRUE(k.harness);
    ASSERT_TRUE(k.click(QStringLiteral("async")));
    // The click still returns true on the busy button: it tells that the item was found and
    // pressed, not that the press had an effect. The counter below shows the effect.
    ASSERT_TRUE(k.click(QStringLiteral("async")));
    EXPECT_EQ(counted(k, "runs"), 1) << "the second press finds it running";
    QQuickItem* button = k.find(QStringLiteral("async"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(k.find(QStringLiteral("spinner"), button)) << "shown even with less motion";
    // The work has no end of its own here. Calling `finish` stands for the owner reporting it
    // done, and until then the button stays disabled.
    QMetaObject::invokeMethod(button, "finish");
    k.settle();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(k.find(QStringLiteral("spinner"), button));
}

TEST(KitMoreViews, NoticesOfferTryAgainOnlyWithARetry) {
    KitOnScreen k(QStringLiteral("KitMore"));
    ASSERT_TRUE(k.harness);
    // Both notices use the same name for their button, so each search is limited to one notice. A
    // search of the whole page would find the error's button.
    EXPECT_FALSE(k.find(QStringLiteral("noticeRetry"), k.find(QStringLiteral("info"))));
    QQuickItem* retry = k.find(QStringLiteral("noticeRetry"), k.find(QStringLiteral("error")));
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->property("text").toString(), QStringLiteral("Try again"));
    ASSERT_TRUE(k.click(QStringLiteral("noticeRetry"), Qt::LeftButton, k.find(QStringLiteral("error"))));
    EXPECT_EQ(counted(k, "retries"), 1);
    // A long text wraps: the box grows with it.
    EXPECT_GT(k.find(QStringLiteral("error"))->height(), k.find(QStringLiteral("info"))->height());
}

// The symbol leads, the button trails and the words fill between, mirrored on a right-to-left page.
TEST(KitMoreViews, ANoticesSymbolWordsAndButtonStandApartInEitherDirection) {
    for (const bool rightToLeft : {false, true}) {
        KitOnScreen k(QStringLiteral("KitMore"), rightToLeft);
        ASSERT_TRUE(k.harness);
        QQuickItem* notice = k.find(QStringLiteral("error"));
        ASSERT_TRUE(notice);
        // Gives an item's left and right edges in the notice's own coordinates, so that items with
        // different parents can be compared.
        const auto span = [notice](QQuickItem* item) {
            const QRectF box = item->mapRectToItem(notice, QRectF(0, 0, item->width(), item->height()));
            return std::pair{box.left(), box.right()};
        };
        QQuickItem* words = nullptr;
        // The text is recognised by having a `wrapMode` property, which symbol and button do not
        // offer as direct children. If several children had one, the last would be taken.
        for (QQuickItem* child : notice->childItems())
            if (child->property("wrapMode").isValid()) words = child;
        ASSERT_TRUE(words);
        auto [symbolLeft, symbolRight] = span(k.find(QStringLiteral("noticeSymbol"), notice));
        auto [wordsLeft, wordsRight] = span(words);
        auto [buttonLeft, buttonRight] = span(k.find(QStringLiteral("noticeRetry"), notice));
        if (rightToLeft) {
            // Edges may touch but not overlap, hence less or equal. Two checks in a row prove the
            // order of all three items.
            EXPECT_LE(wordsRight, symbolLeft) << "the symbol stands at the right";
            EXPECT_LE(buttonRight, wordsLeft) << "the button at the left";
        } else {
            EXPECT_LE(symbolRight, wordsLeft);
            EXPECT_LE(wordsRight, buttonLeft);
        }
    }
}

TEST(KitMoreViews, TheListEditorGuardsItsAddAndHighlightsWhatANoticeNames) {
    KitOnScreen k(QStringLiteral("KitMore"));
    ASSERT_TRUE(k.harness);
    QQuickItem* editor = k.find(QStringLiteral("editor"));
    EXPECT_EQ(k.find(QStringLiteral("countLine"))->property("text").toString(), QStringLiteral("3 of 5 used"));

    // Two presses in a row add once; the editor waits for its owner.
    ASSERT_TRUE(k.click(QStringLiteral("addButton")));
    // Calls `submit` directly, past the button, so the editor's own busy guard is tested and not
    // just a disabled button.
    QMetaObject::invokeMethod(editor, "submit");
    EXPECT_EQ(counted(k, "adds"), 1);
    EXPECT_TRUE(editor->property("busy").toBool());
    QMetaObject::invokeMethod(editor, "addFinished");
    EXPECT_FALSE(editor->property("busy").toBool());

    // A notice naming a row outlines it; the banner's close clears the notice, not the outline.
    k.harness->setProperty("notice", QVariantMap{{"id", "n1"}, {"outcome", QVariantMap{{"kind", "success"}, {"title", "Added"}}},
                                                 {"highlight", "a"}});
    k.settle();
    EXPECT_EQ(editor->property("flash").toString(), QStringLiteral("a"));
    k.keep("kit-list-editor");

    // At the limit the reason stands in place of the fields and a submit does nothing.
    k.harness->setProperty("limit", QVariantMap{{"used", 5}, {"max", 5}, {"reason", "Five sites at most."}, {"showsCount", true}});
    k.settle();
    EXPECT_FALSE(k.find(QStringLiteral("addArea")));
    EXPECT_TRUE(k.find(QStringLiteral("limitReason")));
    // The fields are gone, but the method can still be called, so the limit has to be checked
    // inside it too. The count stays at the 1 from before.
    QMetaObject::invokeMethod(editor, "submit");
    EXPECT_EQ(counted(k, "adds"), 1);

    // Removing still works at the limit, as it is the way back under it. The editor only reports
    // the id, and the rows change when the page sets them.
    ASSERT_TRUE(k.click(QStringLiteral("remove-b")));
    EXPECT_EQ(k.harness->property("removed").toStringList(), QStringList{QStringLiteral("b")});
    k.harness->setProperty("rows", QVariantList{});
    k.settle();
    EXPECT_TRUE(k.find(QStringLiteral("emptyBox")));
}

TEST(KitMoreViews, WithLessMotionNothingMovesAndEverythingShowsAtOnce) {
    KitOnScreen k(QStringLiteral("KitMore"));
    ASSERT_TRUE(k.harness);
    EXPECT_FALSE(k.find(QStringLiteral("halo"))) << "only the solid dot";
    // The item is 19.2 wide even though no halo is drawn.
    EXPECT_EQ(k.find(QStringLiteral("pulse"))->width(), 8 * 2.4);
    QQuickItem* revealed = k.find(QStringLiteral("revealed"));
    ASSERT_TRUE(revealed);
    EXPECT_EQ(revealed->opacity(), 1);
    EXPECT_EQ(revealed->y(), 0);
    // Numbering starts at 0, so chip-10 is the eleventh and takes the first width again.
    QQuickItem* chip = k.find(QStringLiteral("chip-10"), k.find(QStringLiteral("skeletonChips")));
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->width(), 92) << "the widths start again after ten";
    EXPECT_DOUBLE_EQ(chip->opacity(), 0.75);
}

TEST(KitMoreViews, WithMotionTheDotPulsesAndALateItemWaitsItsTurn) {
    KitOnScreen k(QStringLiteral("KitMore"));
    ASSERT_TRUE(k.harness);
    k.reduceMotion = false; // the desktop's animations are on again
    // The changed setting takes effect when the theme is refreshed, so the flag has to be set
    // first.
    k.panelTheme.refresh();
    k.settle();
    EXPECT_TRUE(k.find(QStringLiteral("halo")));
    QQuickItem* reveal = k.find(QStringLiteral("reveal"));
    EXPECT_EQ(reveal->property("delay").toInt(), 210) << "no item waits longer than the seventh";
    QQuickItem* chip = k.find(QStringLiteral("chip-0"), k.find(QStringLiteral("skeletonChips")));
    // 0.75 is the still opacity from the test with reduced motion, so a higher value shows that
    // the animation is running.
    EXPECT_GT(chip->opacity(), 0.75) << "breathing from 0.95";
}

TEST(KitMoreViews, TheHomeDisplayPickerChoosesAndClears) {
    KitOnScreen k(QStringLiteral("KitMore"));
    ASSERT_TRUE(k.harness);
    // The pointer is kept through the test, so the sentence has to change in this same item when
    // the choice changes.
    QQuickItem* summary = k.find(QStringLiteral("displaySummary"));
    EXPECT_EQ(summary->property("text").toString(), QStringLiteral("Zida roam all your displays."));
    QQuickItem* left = k.find(QStringLiteral("display-left"));
    QQuickItem* right = k.find(QStringLiteral("display-right"));
    ASSERT_TRUE(left && right);
    EXPECT_GT(left->y() + left->height() / 2, right->y() + right->height() / 2) << "the smaller display sits lower";
    ASSERT_TRUE(k.click(QStringLiteral("display-right")));
    EXPECT_EQ(k.harness->property("home").toString(), QStringLiteral("right"));
    EXPECT_EQ(summary->property("text").toString(),
              QStringLiteral("Zida spend most of their time on Dell U2720 and still look around the others."));
    k.keep("kit-display-picker");
    // Pressing the display already chosen takes the choice back, leaving a null home and not an
    // empty id.
    ASSERT_TRUE(k.click(QStringLiteral("display-right")));
    EXPECT_TRUE(k.harness->property("home").isNull());
    // Choosing the left display first gives the next press something to clear. Home is null at
    // this point, so without it the last check would pass even if the button did nothing.
    ASSERT_TRUE(k.click(QStringLiteral("display-left")));
    ASSERT_TRUE(k.click(QStringLiteral("everyDisplay")));
    EXPECT_TRUE(k.harness->property("home").isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
