/*
 * Pins the rules for a pet's citizen record and for fussing: how amounts are added, when a record
 * comes to exist, how it fades each night and who may fuss on a given day. The tests seed a record
 * directly through the world's recordOf, run one justice call on the brain, then read back through
 * justice::record or the household's records map. That map is optional, and several tests check
 * whether it exists at all. The brain reference aliases the world's own brain, so a change through
 * either is seen by both.
 */
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::JusticeWorld;

struct CitizenRecords : ::testing::Test {
    JusticeWorld world;
    Brain& brain = world.brain;
};

// Sums are clamped, not refused: 2 - 5 ends at 0 and 10 + 4 ends at 12, while 3 + 0.5 stays exact.
TEST_F(CitizenRecords, AmountsAreAddedWithinNothingAndTheCap) {
    const struct {
        double old, add, now;
    } rows[] = {{2, -5, 0}, {10, 4, 12}, {3, 0.5, 3.5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.add);
        world.recordOf(world.miso).menace = row.old;
        justice::adjustRecord(brain, world.miso, row.add, 0, 0);
        EXPECT_EQ(justice::record(brain, world.miso).menace, row.now);
    }
}

TEST_F(CitizenRecords, OnlyARealChangeOfAHouseholdPetMakesARecord) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    justice::adjustRecord(brain, world.miso, 0, 0, 0);
    // One NaN or infinite amount voids the whole call, so the finite 1 beside it is not applied
    // either.
    justice::adjustRecord(brain, world.miso, nan, 1, 0);
    justice::adjustRecord(brain, world.miso, 1, std::numeric_limits<double>::infinity(), 0);
    justice::adjustRecord(brain, world.brain.newID(), 1, 0, 0);
    world.pet(world.pip).isStray = true;
    justice::adjustRecord(brain, world.pip, 1, 0, 0);
    EXPECT_FALSE(brain.household.records) << "nothing to note, no such pet, a stray or a NaN change nothing";

    // Zero amounts do write a record once a fuss day is passed, and that record holds nothing but
    // the day.
    justice::adjustRecord(brain, world.miso, 0, 0, 0, 18);
    EXPECT_EQ(justice::record(brain, world.miso), (CitizenRecord{.lastFuss = 18}));
}

TEST_F(CitizenRecords, RecordsFadeByNightAndGoWhenNothingIsLeft) {
    const core::Uuid gone = brain.newID();
    world.recordOf(gone).menace = 5;
    world.recordOf(world.miso).menace = 1;
    justice::tidyRecords(brain);
    // A night multiplies by 0.88, so 1 becomes 0.88 and then 0.88 * 0.88 = 0.7744.
    EXPECT_DOUBLE_EQ(justice::record(brain, world.miso).menace, 0.88);
    EXPECT_FALSE(brain.household.records->contains(gone.text())) << "a pet no longer here loses its record";
    justice::tidyRecords(brain);
    EXPECT_DOUBLE_EQ(justice::record(brain, world.miso).menace, 0.7744);

    const auto faint = [&](CitizenRecord record) {
        world.recordOf(world.miso) = record;
        justice::tidyRecords(brain);
        // The map must be tested first, because tidying drops it altogether once its last record
        // goes.
        return brain.household.records && brain.household.records->contains(world.miso.text());
    };
    const CourtEntry ruling{.id = brain.newID(), .day = 0, .ruling = CourtRuling::service, .judge = "Maple"};
    auto aged = [&](int days) {
        CourtEntry entry = ruling;
        entry.day = brain.household.day - days;
        return std::vector<CourtEntry>{entry};
    };
    EXPECT_FALSE(faint({.menace = 0.056})) << "0.04928 is below the floor";
    EXPECT_FALSE(brain.household.records) << "an emptied map goes";
    // A recent fuss keeps an otherwise faint record through day six; on day seven it no longer
    // does.
    EXPECT_TRUE(faint({.menace = 0.056, .lastFuss = brain.household.day - 6}));
    EXPECT_FALSE(faint({.menace = 0.056, .lastFuss = brain.household.day - 7}));
    EXPECT_TRUE(faint({.menace = 0.056, .court = aged(20)}));
    EXPECT_FALSE(faint({.menace = 0.056, .court = aged(21)})) << "the court entry fades first";
}

TEST_F(CitizenRecords, ComplainersMayFussOncePerDayAndNotTwoDaysRunning) {
    const core::Uuid juno = world.add("Juno", {"dramatic"});
    const core::Uuid bea = world.add("Bea", {"judgy"});
    EXPECT_DOUBLE_EQ(justice::fussWeight(world.pet(juno)), 0.2);
    EXPECT_DOUBLE_EQ(justice::fussWeight(world.pet(bea)), 0.15);
    EXPECT_TRUE(justice::isComplainer(world.pet(bea))) << "exactly at the threshold";
    EXPECT_FALSE(justice::canFuss(brain, world.miso, world.pip)) << "no complainer";
    EXPECT_TRUE(justice::canFuss(brain, juno, world.pip));

    world.file(bea, world.miso, CaseStatus::dismissed, CaseKind::fuss);
    EXPECT_FALSE(justice::canFuss(brain, juno, world.pip)) << "one fuss a day in the whole household";

    // With lastFuss on day D, D + 1 is refused and D + 2 is allowed. Bea's case is no longer from
    // the current day by then, so the refusal comes from Juno's own record.
    world.recordOf(juno).lastFuss = brain.household.day;
    world.setDay(brain.household.day + 1);
    EXPECT_FALSE(justice::canFuss(brain, juno, world.pip)) << "fussed yesterday";
    world.setDay(brain.household.day + 1);
    EXPECT_TRUE(justice::canFuss(brain, juno, world.pip));
}

TEST_F(CitizenRecords, CryingWolfStartsAtThreeFalseAlarms) {
    world.recordOf(world.miso).falseAlarms = 2.99;
    EXPECT_FALSE(justice::cryWolf(brain, world.miso));
    world.recordOf(world.miso).falseAlarms = 3;
    EXPECT_TRUE(justice::cryWolf(brain, world.miso));
}

TEST_F(CitizenRecords, AFussTopicComesFromTheCatalogOrTheFallback) {
    // The copy has to be taken before the first roll, while both brains stand at the same point of
    // the stream.
    Brain again = brain;
    const std::string topic = justice::rollFussTopic(brain);
    EXPECT_TRUE(topic == "being loud" || topic == "leaving crumbs") << topic;
    EXPECT_EQ(justice::rollFussTopic(again), topic) << "the same stream, the same topic";
    world.editContent([](content::ContentBundle& bundle) { bundle.cases.police.fuss.clear(); });
    EXPECT_EQ(justice::rollFussTopic(brain), "being in the way");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
