/*
 * Tests what the pets do after a housemate has left: now and then one says it misses the friend,
 * and postcards arrive. Each test writes a FarewellLog straight into the household, then moves the
 * rig's day, draw and busy flags and reads the lines or notices that come out. The log's shown
 * flag is set by hand, since the glue only sends a PostcardShown input and leaves the marking to
 * the brain.
 */
#include "app/fixtures/LifeRig.hpp"
#include "brain/travel/TravelInputs.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

TEST(AfterFarewell, APetMissingADepartedHousemateSaysSoOnceInTwelveWhileItsNoteRuns) {
    LifeRig rig;
    const core::Uuid pip = rig.addPet("Pip", false);
    rig.f.brain.household.farewellLog = brain::FarewellLog{.misses = {{.pet = pip, .name = "Momo", .untilDay = 4}}};
    // One in twelve is about 0.083, so a draw of 0.5 stays silent and a draw of 0 speaks.
    rig.setDraw(0.5); // not the one in twelve
    rig.life().farewellMissLine(pip);
    EXPECT_TRUE(rig.lines.empty());
    rig.setDraw(0);
    rig.life().farewellMissLine(pip);
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0].second, (brain::LineRequest{"farewell.miss", {{"name", "Momo"}}}));
    // The draw is still 0, so only the day can silence the pet: untilDay is the first day without
    // the line, not the last day with it.
    rig.setDay(4);
    rig.life().farewellMissLine(pip);
    EXPECT_EQ(rig.lines.size(), 1u) << "the note has run out";
}

TEST(AfterFarewell, ADuePostcardIsAnnouncedOnceWhenThePetsMaySpeak) {
    LifeRig rig;
    rig.f.brain.household.farewellLog = brain::FarewellLog{
        .postcards = {{.id = core::Uuid::random(), .name = "Momo", .place = "nowhere", .dueDay = 3}}};
    rig.setDay(2);
    rig.tick(1);
    EXPECT_TRUE(rig.notices.empty()) << "not due yet";
    rig.setDay(3);
    rig.busy = true;
    rig.tick(1);
    EXPECT_TRUE(rig.notices.empty()) << "during a call it waits";
    rig.busy = false;
    rig.setFarewellPlaying(true);
    rig.tick(1);
    EXPECT_TRUE(rig.notices.empty()) << "while a goodbye plays it waits";
    rig.setFarewellPlaying(false);
    // Three ticks in a row give one notice although the postcard is not marked shown yet, so the
    // glue itself must remember what it has announced.
    rig.tick(3);
    EXPECT_EQ(rig.notices, (std::vector<std::pair<std::string, std::string>>{
                               {"A postcard from Momo", "It came all the way from far away."}}));
    rig.f.brain.household.farewellLog->postcards[0].shown = true;
    rig.tick(1);
    EXPECT_EQ(rig.notices.size(), 1u);
}

// Clicking the notification opens the card it told of and marks it shown, so it is not told again
// after a restart and the next postcard can follow; a click once the glue is gone does nothing.
TEST(AfterFarewell, ThePostcardsNotificationOpensItsCard) {
    LifeRig rig;
    const core::Uuid first = core::Uuid::random();
    const core::Uuid second = core::Uuid::random();
    // Both postcards are due at once, yet one tick announces just the first. Bo's has to wait
    // until Momo's is marked shown.
    rig.f.brain.household.farewellLog = brain::FarewellLog{
        .postcards = {{.id = first, .name = "Momo", .dueDay = 0}, {.id = second, .name = "Bo", .dueDay = 0}}};
    rig.tick(1);
    ASSERT_EQ(rig.noticeActions.size(), 1u);
    EXPECT_EQ(rig.noticeActions[0].first, "Read it");
    ASSERT_TRUE(rig.noticeActions[0].second);
    rig.noticeActions[0].second();
    EXPECT_EQ(rig.postcardsShown(), std::vector{first});
    EXPECT_EQ(rig.acted, std::vector{brain::BrainInput{brain::input::PostcardShown{first}}});

    rig.f.brain.household.farewellLog->postcards[0].shown = true; // as the brain marked it
    rig.tick(1);
    ASSERT_EQ(rig.notices.size(), 2u);
    EXPECT_EQ(rig.notices[1].first, "A postcard from Bo");
    // Copied out so that it can still be called after dropGlue(). The callback therefore has to
    // notice that the glue is gone instead of using it.
    const auto click = rig.noticeActions[1].second;
    rig.dropGlue();
    click();
    EXPECT_EQ(rig.postcardsShown(), std::vector{first});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
