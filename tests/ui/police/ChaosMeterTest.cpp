/*
 * Checks the chaos meter first as plain values, from a level and a rising flag, and then as drawn
 * items in a QML harness with one meter for each level. The drawn half counts paws by object name
 * and runs once in each appearance.
 */
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PoliceDesk.hpp"
#include "ui/police/ChaosMeter.hpp"
#include "ui/police/PoliceModel.hpp"

#include <QUrl>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(ChaosMeter, EachStageFillsItsPawsInItsOneColourAndMarksRisingAboveCalm) {
    const ChaosMeter cases[] = {
        {0, 0, std::nullopt, "Calm", "Chaos: Calm, 0 of 5 paws"},
        {1, 1, "#E0A100", "Stirring · rising", "Chaos: Stirring, 1 of 5 paws"},
        {2, 2, "#E58A00", "Rowdy · rising", "Chaos: Rowdy, 2 of 5 paws"},
        {3, 3, "#E5671A", "Wild · rising", "Chaos: Wild, 3 of 5 paws"},
        {4, 4, "#D64545", "Mayhem · rising", "Chaos: Mayhem, 4 of 5 paws"},
        {5, 5, "#D64545", "Total chaos · rising", "Chaos: Total chaos, 5 of 5 paws"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        // Calm never shows the rising mark, and the spoken label never mentions rising.
        EXPECT_EQ(ChaosMeter::of(expected.level, true), expected);
        auto steady = expected;
        // Calm has no mark, so find gives npos and substr keeps the whole text; the same line
        // therefore serves all six rows.
        steady.stage = steady.stage.substr(0, steady.stage.find(" · "));
        EXPECT_EQ(ChaosMeter::of(expected.level, false), steady);
    }
    // Levels outside 0 to 5 are brought to the nearer end. The second check compares whole values,
    // so -2 has to match calm in its text and label too, even while rising.
    EXPECT_EQ(ChaosMeter::of(9, false).filled, 5);
    EXPECT_EQ(ChaosMeter::of(-2, true), ChaosMeter::of(0, false));
}

// Counts the item itself and everything below it, however deeply the paws are nested in the meter.
int filledPaws(QQuickItem* item) {
    int filled = item->objectName() == QStringLiteral("paw:filled") ? 1 : 0;
    for (QQuickItem* child : item->childItems()) filled += filledPaws(child);
    return filled;
}

class ChaosOnScreen : public ::testing::TestWithParam<render::AppearanceChoice> {};

TEST_P(ChaosOnScreen, TheMeterShowsEveryStage) {
    test::PanelOnScreen screen(GetParam());
    test::PoliceDesk desk;
    // The model is provided before the harness is made, so it is already there for anything the
    // view looks up while loading.
    screen.router.provide(QStringLiteral("police"), &desk.model);
    screen.router.registerView("ChaosHarness", QUrl::fromLocalFile(QStringLiteral(KOBBLE_SOURCE_DIR "/tests/ui/police/ChaosHarness.qml")));
    QQuickItem* harness = screen.router.makeView("ChaosHarness");
    ASSERT_TRUE(harness);
    QQuickWindow own;
    own.resize(400, static_cast<int>(harness->height()));
    fillWith(*harness, own);
    own.show();
    screen.window = &own;
    screen.settle();
    for (int level = 0; level <= 5; ++level) {
        QQuickItem* meter = screen.find(QStringLiteral("meter%1").arg(level));
        ASSERT_TRUE(meter);
        EXPECT_EQ(filledPaws(meter), level);
    }
    // Starting the search at meter3 picks that meter's own stage text, not one belonging to
    // another level.
    EXPECT_EQ(screen.find("chaosStage", screen.find("meter3"))->property("text").toString(), "Wild · rising");
    screen.keep(std::string("chaos-meter-") + (GetParam() == render::AppearanceChoice::dark ? "dark" : "light"));
    // The window is declared after the screen and so is destroyed before it; clearing the pointer
    // keeps the screen from holding a window that is gone.
    screen.window = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Looks, ChaosOnScreen,
                         ::testing::Values(render::AppearanceChoice::light, render::AppearanceChoice::dark));

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
