#include "ui/fixtures/PanelOnScreen.hpp"

#include <QQmlProperty>
#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The kit's controls in a window of their own, driven through Qt Quick's events.
struct KitOnScreen : test::PanelOnScreen {
    KitOnScreen() {
        router.registerView("KitHarness", QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/kit/KitHarness.qml")));
        harness = router.makeView("KitHarness");
        if (!harness) return;
        own.resize(400, 420);
        fillWith(*harness, own);
        own.show();
        window = &own;
        settle();
    }
    QQuickWindow own;
    QQuickItem* harness = nullptr;
};

TEST(KitViews, TheToggleFlipsFromItsLabelAndItsTrack) {
    KitOnScreen k;
    ASSERT_TRUE(k.harness);
    QQuickItem* toggle = k.find(QStringLiteral("toggle"));
    ASSERT_TRUE(k.click(QStringLiteral("toggleTrack")));
    EXPECT_TRUE(toggle->property("checked").toBool());
    QQuickItem* knob = k.find(QStringLiteral("toggleKnob"));
    EXPECT_EQ(knob->x(), 46 - 22 - 3) << "reduced motion: the knob is there at once";
    ASSERT_TRUE(k.click(QStringLiteral("toggleLabel")));
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_EQ(knob->x(), 3);
}

TEST(KitViews, SegmentsShareTheWidthAndTheThumbFollowsTheChoice) {
    KitOnScreen k;
    ASSERT_TRUE(k.harness);
    QQuickItem* first = k.find(QStringLiteral("segment-0"));
    QQuickItem* last = k.find(QStringLiteral("segment-2"));
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->width(), last->width());
    ASSERT_TRUE(k.click(QStringLiteral("segment-2")));
    EXPECT_EQ(k.harness->property("picked").toString(), QStringLiteral("wild"));
    EXPECT_EQ(k.find(QStringLiteral("thumb"))->x(), last->mapToItem(k.find(QStringLiteral("segments")), QPointF()).x());

    // A choice none of the options holds shows no thumb.
    k.harness->setProperty("picked", QStringLiteral("none"));
    k.settle();
    EXPECT_FALSE(k.find(QStringLiteral("thumb")));
}

TEST(KitViews, TheOutcomeLineOffersWhatTheResultAllows) {
    KitOnScreen k;
    ASSERT_TRUE(k.harness);
    struct Case {
        QVariantMap outcome;
        bool shown, tryAgain, close;
    };
    const auto outcome = [](const char* kind, bool retryable) {
        return QVariantMap{{"kind", kind}, {"title", "Not sent"}, {"detail", "No answer"}, {"retryable", retryable}};
    };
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
    EXPECT_FALSE(k.find(QStringLiteral("line")));
}

TEST(KitViews, TheBannerClosesOnlyAFinishedActionAndItsChoicesKeepItOpen) {
    KitOnScreen k;
    ASSERT_TRUE(k.harness);
    EXPECT_FALSE(k.find(QStringLiteral("closeBanner"))) << "no close while working";
    ASSERT_TRUE(k.click(QStringLiteral("choice-Open")));
    EXPECT_EQ(k.harness->property("chosen").toString(), QStringLiteral("Open"));
    EXPECT_EQ(k.harness->property("dismissals").toInt(), 0);

    k.harness->setProperty("bannerOutcome", QVariantMap{{"kind", "failure"}, {"title", "Not sent"}, {"detail", "Try later"}});
    k.keep("kit-banner-failure");
    ASSERT_TRUE(k.click(QStringLiteral("closeBanner")));
    EXPECT_EQ(k.harness->property("dismissals").toInt(), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
