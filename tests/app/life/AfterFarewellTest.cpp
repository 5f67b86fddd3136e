#include "app/fixtures/LifeRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

TEST(AfterFarewell, APetMissingADepartedHousemateSaysSoOnceInTwelveWhileItsNoteRuns) {
    LifeRig rig;
    const core::Uuid pip = rig.addPet("Pip", false);
    rig.f.brain.household.farewellLog = brain::FarewellLog{.misses = {{.pet = pip, .name = "Momo", .untilDay = 4}}};
    rig.draw = 0.5; // not the one in twelve
    rig.life->farewellMissLine(pip);
    EXPECT_TRUE(rig.lines.empty());
    rig.draw = 0;
    rig.life->farewellMissLine(pip);
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0].second, (brain::LineRequest{"farewell.miss", {{"name", "Momo"}}}));
    rig.setDay(4);
    rig.life->farewellMissLine(pip);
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
    rig.playingFarewell = true;
    rig.tick(1);
    EXPECT_TRUE(rig.notices.empty()) << "while a goodbye plays it waits";
    rig.playingFarewell = false;
    rig.tick(3);
    EXPECT_EQ(rig.notices, (std::vector<std::pair<std::string, std::string>>{
                               {"A postcard from Momo", "It came all the way from far away."}}));
    rig.f.brain.household.farewellLog->postcards[0].shown = true;
    rig.tick(1);
    EXPECT_EQ(rig.notices.size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
