#include "stage/projects/ProjectsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

struct ClaimFixture : ProjectsFixture {
    std::optional<brain::WindowWelcome> welcome;
    ClaimFixture() {
        addWindow(5, QRectF(400, 480, 600, 300)); // ledge "win-5-0" at y 600 from 400 to 1000
        hearings.push_back(stage.reports.answer<ask::WindowWelcome>(
            [this](const auto&) { return welcome.value_or(brain::WindowWelcome::watch); }));
    }
    // The duck owns the window, free to react, and the penguin stands on it too.
    PetActor& visited(brain::WindowWelcome answer) {
        PetActor& duck = place(1, "win-5-0", 500);
        projects.plantFlag(duck, surface("win-5-0"));
        duck.mode = mode::Idle{};
        welcome = answer;
        return place(2, "win-5-0", 800);
    }
};

TEST(WindowClaims, APetClaimsTheWindowItStandsOnAndTheFlagRidesAlong) {
    ClaimFixture f;
    PetActor& duck = f.place(1, "win-5-0", 700);
    f.projects.claimWindow(duck);
    f.clock.advance(10);
    ASSERT_EQ(f.projects.claims().size(), 1u);
    const WindowClaim& claim = f.projects.claims().at(5);
    EXPECT_EQ(claim.owner, duck.pet.id);
    EXPECT_NE(std::ranges::find(f.events, "window claimed"), f.events.end());
    const double flagX = claim.flag->position().x();
    // It walked to 0.75 pet sizes in from the left end and planted the flag 0.45 to its left.
    EXPECT_NEAR(flagX, f.surface("win-5-0").minX + 0.3 * f.s(), 1);

    // The window moves right by 100: the flag keeps its place on it.
    f.desktop.windowList[0].frame.translate(100, 0);
    f.stage.pollSurfaces();
    EXPECT_NEAR(f.projects.claims().at(5).flag->position().x(), flagX + 100, 1e-6);

    // A pet with a claim does not claim another window.
    f.addWindow(6, QRectF(1200, 480, 600, 300));
    f.projects.claimWindow(duck);
    EXPECT_EQ(f.projects.claims().size(), 1u);
}

TEST(WindowClaims, TheClaimEndsWhenTheWindowClosesOrAfterTenMinutes) {
    for (const bool closes : {true, false}) {
        ClaimFixture f;
        PetActor& duck = f.place(1, "win-5-0", 700);
        f.projects.plantFlag(duck, f.surface("win-5-0"));
        const auto flag = f.projects.claims().at(5).flag;
        if (closes)
            f.desktop.windowList.clear();
        else
            f.clock.advance(StageProjectsLive::claimSeconds);
        f.stage.pollSurfaces();
        EXPECT_TRUE(f.projects.claims().empty()) << closes;
        f.stage.scene(1)->advanceActions(1);
        EXPECT_EQ(flag->parent(), nullptr);
    }
}

TEST(WindowClaims, TheOwnerMeetsAVisitorOncePerTwentySeconds) {
    ClaimFixture f;
    PetActor& penguin = f.visited(brain::WindowWelcome::welcome);
    PetActor& duck = *f.stage.actor(samplePet(1).id);

    f.projects.checkWindowClaim(duck); // its own window: nothing
    f.projects.checkWindowClaim(penguin);
    EXPECT_EQ(std::ranges::count(f.app.spoken, "window.welcome"), 1);
    f.clock.advance(10);
    f.projects.checkWindowClaim(penguin);
    EXPECT_EQ(std::ranges::count(f.app.spoken, "window.welcome"), 1);
    f.clock.advance(15);
    f.projects.checkWindowClaim(penguin);
    EXPECT_EQ(std::ranges::count(f.app.spoken, "window.welcome"), 2);
}

TEST(WindowClaims, AChasedVisitorHopsDownAndTheDefenceIsReported) {
    ClaimFixture f;
    PetActor& penguin = f.visited(brain::WindowWelcome::chaseOff);
    const PetActor& duck = *f.stage.actor(samplePet(1).id);
    f.projects.checkWindowClaim(penguin);
    EXPECT_EQ(f.app.spoken.back(), "window.mine");
    f.clock.advance(3);
    ASSERT_EQ(f.defended.size(), 1u);
    EXPECT_EQ(f.defended[0].owner, duck.pet.id);
    EXPECT_EQ(f.defended[0].intruder, penguin.pet.id);
    f.clock.advance(3);
    EXPECT_EQ(penguin.surfaceID, "floor-1");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
