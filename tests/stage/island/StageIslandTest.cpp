#include "stage/fixtures/FakeIslandViews.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "scene/views/island/NotchIslandWings.hpp"
#include "stage/island/StageIsland.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using P = scene::NotchIslandPresentation;

// A started stage on one 1920 × 1080 monitor with a 24-point top panel, and its island.
struct IslandFixture : test::StageFixture {
    test::FakeIslandViews views;
    StageIsland island{stage, stageHooks, clock, views};
    test::FakeScreenReader reader;

    IslandFixture() : StageFixture({topPanelled()}) {
        start();
        desktop.pointer = {200, 700}; // far from the top
        island.screenReader = &reader;
    }
    static Screen topPanelled() {
        Screen screen = test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080));
        screen.visibleFrame = QRectF(0, 24, 1920, 1056);
        return screen;
    }
    static scene::NotchIslandModel model(const std::string& title) { return {.title = title, .detail = "Gate 12"}; }
    P presentation() const { return island.windows().at(1).state->presentation(); }
    void tick(double seconds) {
        clock.advance(seconds);
        island.updateIsland(clock.now());
    }
};

TEST(StageIsland, ThePrimaryDisplaysTopCentreCarriesTheIsland) {
    IslandFixture f;
    EXPECT_TRUE(f.island.hasNotch());
    f.island.setIsland(IslandFixture::model("Flight"));
    const auto& window = f.island.windows().at(1);
    EXPECT_EQ(window.notch, QRectF(860, 1044, 200, 36));
    EXPECT_EQ(window.item->frame, QRectF(960 - 290, 1080 - 156, 580, 156));
    EXPECT_FALSE(window.item->interactive);
    EXPECT_EQ(window.state->bodySize(), QSizeF(300, 90));

    test::change(f.stage, &StageSettings::useNotch, false);
    EXPECT_FALSE(f.island.hasNotch());
    EXPECT_FALSE(f.island.notchAlert(IslandFixture::model("Score"), 5));
}

// Where no display has a notch, the strip that stands in for one holds a focus run's compact
// wings whole, clear of its rounded outline: the pet in its ring on the left, the time left over
// "focus" on the right.
TEST(StageIsland, TheStripStandingInForANotchHoldsTheCompactWingsWhole) {
    test::ensureGui();
    IslandFixture f;
    const scene::NotchIslandModel run{.title = "Focus · 24 min", .progress = 0.2, .pet = render::PetLook{},
                                      .compact = "24 min", .compactDetail = "focus"};
    f.island.setIsland(run);
    const scene::NotchIslandState& state = *f.island.windows().at(1).state;
    const QSizeF strip = state.notchSize();
    const auto wings = scene::NotchIslandWings::make(scene::ViewContext{test::theme()}, run,
                                                     {strip.width(), state.wing(), strip.height()}, nullptr);
    for (const auto& [side, wing] : {std::pair{"left", wings->left()}, std::pair{"right", wings->right()}}) {
        ASSERT_EQ(wing->subviews().size(), 1u) << side;
        EXPECT_LE(wing->subviews().front()->sizeThatFits({}).height(), strip.height() - 4) << side << " wing";
    }
}

TEST(StageIsland, AlertsStayAtLeastFourSecondsAndAreAnnounced) {
    for (const auto& [asked, stays] : std::vector<std::pair<double, double>>{{2, 4}, {10, 10}}) {
        IslandFixture f;
        ASSERT_TRUE(f.island.notchAlert(IslandFixture::model("Goal"), asked));
        EXPECT_EQ(f.presentation(), P::expanded);
        EXPECT_EQ(f.island.windows().at(1).state->pulse(), 1);
        EXPECT_EQ(f.reader.announced.back(), std::pair(std::string("Goal. Gate 12"), 50));
        f.tick(stays);
        EXPECT_TRUE(f.island.alert());
        f.tick(0.01);
        EXPECT_FALSE(f.island.alert());
        // With nothing standing, the island hides and its view goes a little later.
        EXPECT_EQ(f.presentation(), P::hidden);
        f.clock.advance(0.6);
        EXPECT_TRUE(f.island.windows().empty());
    }
}

TEST(StageIsland, NoAlertOnAHiddenStage) {
    IslandFixture f;
    f.stage.setHidden(true, HideReason::fullScreen);
    EXPECT_FALSE(f.island.notchAlert(IslandFixture::model("Goal"), 5));
    EXPECT_FALSE(f.island.alert());
    EXPECT_TRUE(f.reader.announced.empty());
}

TEST(StageIsland, NewStandingContentShowsExpandedForThreeSecondsThenCompact) {
    IslandFixture f;
    f.island.setIsland(IslandFixture::model("Focus"));
    EXPECT_EQ(f.presentation(), P::expanded);
    f.tick(3.01);
    EXPECT_EQ(f.presentation(), P::compact);
    f.island.setIsland(IslandFixture::model("Focus, 10 min left")); // a change, not an arrival
    EXPECT_EQ(f.presentation(), P::compact);
    f.island.setIsland(std::nullopt);
    EXPECT_EQ(f.presentation(), P::hidden);
    f.island.setIsland(IslandFixture::model("Focus"));
    EXPECT_EQ(f.presentation(), P::expanded);

    // An alert over standing content falls back to compact when it ends.
    f.tick(3.01);
    ASSERT_TRUE(f.island.notchAlert(IslandFixture::model("Parcel"), 4));
    EXPECT_EQ(f.presentation(), P::expanded);
    f.tick(4.01);
    EXPECT_EQ(f.presentation(), P::compact);
    EXPECT_EQ(f.island.windows().at(1).state->model(), IslandFixture::model("Focus"));
}

TEST(StageIsland, GetsOutOfThePointersWay) {
    IslandFixture f;
    f.island.setIsland(IslandFixture::model("Focus"));
    f.tick(3.01);
    f.desktop.pointer = {960, 10}; // by the top panel
    f.tick(0.03);
    EXPECT_EQ(f.presentation(), P::hidden);
    f.desktop.pointer = {960, 600};
    f.tick(0.5);
    EXPECT_EQ(f.presentation(), P::hidden); // not yet
    f.tick(0.4);
    EXPECT_EQ(f.presentation(), P::compact);

    // Ending alerts on time looks at no pointer: only the pointer's own ticks move the island.
    ASSERT_TRUE(f.island.notchAlert(IslandFixture::model("Parcel"), 4));
    f.desktop.pointer = {960, 10};
    f.clock.advance(4.01);
    f.island.expire(f.clock.now());
    EXPECT_FALSE(f.island.alert());
    EXPECT_EQ(f.presentation(), P::compact);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
