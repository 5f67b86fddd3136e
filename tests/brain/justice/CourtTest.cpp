/*
 * Covers the court: the odds of each ruling, its length, who may be tried and when, who watches,
 * and the entries left on a record. Past rulings feed back into later ones, because the entries on
 * the accused's record count as load and also set the wait before the next sitting. Random results
 * are checked by peeking at the court stream on a copied brain, which leaves the real stream where
 * it was.
 */
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using content::OfficerTemper;
using testing::JusticeWorld;

struct Court : ::testing::Test {
    JusticeWorld world;
    Brain& brain = world.brain;

    // Gives the raw number that the next court draw will start from. It must be called before the
    // method under test, which moves the stream on.
    std::uint32_t peekCourt() {
        Brain copy = brain;
        return copy.roll("cases.court", [](core::PCG32& generator) { return generator.next32(); });
    }
    // addCourtEntry appends at the back, so back() is the entry just made, and its day is then
    // moved into the past.
    void ruled(const core::Uuid& pet, int daysAgo) {
        justice::addCourtEntry(brain, pet, CourtRuling::service, 25, "Maple", std::nullopt);
        world.recordOf(pet).court->back().day = brain.household.day - daysAgo;
    }
    // Sets up both halves of a repeat menace: a score of 0.7 and a time-out closed today. Either
    // half alone is not enough.
    void menace() {
        world.recordOf(world.pip).menace = 4.2; // score 0.7
        world.file(world.miso, world.pip, CaseStatus::timeOut);
    }
};

TEST_F(Court, OddsWeighEvidenceLoadAndTheJudge) {
    const struct {
        double evidence, load;
        OfficerTemper judge;
        double chance, service, grounded;
    } rows[] = {
        {1, 0, OfficerTemper::strict, 0.18, 0.5, 0.39},
        {0, 0, OfficerTemper::soft, 0.78, 0.5, 0.04},
        {0.8, 2, OfficerTemper::strict, 0.05, 0.5, 0.79},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.evidence);
        // Without this reset the rulings of earlier rows would add to this row's load.
        world.recordOf(world.pip).court.reset();
        for (int n = 0; n < row.load; ++n) ruled(world.pip, 0);
        const auto odds = justice::courtOdds(brain, row.evidence, world.pip, row.judge);
        // The table holds raw weights, while courtOdds returns shares of their sum. The first row
        // sums to 1.07, which gives about 0.168, 0.467 and 0.364.
        const double total = row.chance + row.service + row.grounded;
        EXPECT_NEAR(odds[0].second, row.chance / total, 1e-12);
        EXPECT_NEAR(odds[1].second, row.service / total, 1e-12);
        EXPECT_NEAR(odds[2].second, row.grounded / total, 1e-12);
    }
}

// byDraw lists the minutes for the three values of the draw modulo 3. Service moves by single
// minutes between 20 and 30, grounding by fives between 30 and 120. The ends are clamped, which is
// why some rows repeat a value, as in 115, 120, 120.
TEST_F(Court, MinutesOfARuling) {
    const struct {
        CourtRuling ruling;
        double evidence, load;
        OfficerTemper judge;
        std::array<int, 3> byDraw;
    } rows[] = {
        {CourtRuling::service, 0.5, 0, OfficerTemper::strict, {25, 26, 27}},
        {CourtRuling::service, 0.5, 0, OfficerTemper::soft, {23, 24, 25}},
        {CourtRuling::service, 1, 0, OfficerTemper::strict, {30, 30, 30}},
        {CourtRuling::service, 0, 0, OfficerTemper::soft, {20, 20, 20}},
        {CourtRuling::grounded, 0.5, 0, OfficerTemper::strict, {55, 60, 65}},
        {CourtRuling::grounded, 0, 0, OfficerTemper::soft, {30, 30, 35}},
        {CourtRuling::grounded, 1, 2, OfficerTemper::strict, {115, 120, 120}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(core::enumId(row.ruling)) + " " + std::to_string(row.evidence));
        world.recordOf(world.pip).court.reset();
        for (int n = 0; n < row.load; ++n) ruled(world.pip, 0);
        const auto j = peekCourt() % 3;
        EXPECT_EQ(justice::courtMinutes(brain, row.ruling, row.evidence, world.pip, row.judge), row.byDraw[j]);
    }
    const auto before = peekCourt();
    EXPECT_EQ(justice::courtMinutes(brain, CourtRuling::secondChance, 1, world.pip, OfficerTemper::strict), std::nullopt);
    EXPECT_EQ(peekCourt(), before) << "a second chance draws nothing";
}

TEST_F(Court, ARepeatMenaceGoesToCourtAtMostOncePerGap) {
    EXPECT_FALSE(justice::canHoldCourt(brain, world.pip));
    menace();
    EXPECT_TRUE(justice::isRepeatMenace(brain, world.pip));
    EXPECT_TRUE(justice::canHoldCourt(brain, world.pip));
    world.recordOf(world.pip).menace = 4.14; // 0.69
    EXPECT_FALSE(justice::isRepeatMenace(brain, world.pip));
    world.recordOf(world.pip).menace = 4.2;
    // The time-out's age counts from its closing: day six still makes a repeat menace, day seven
    // does not. The clock then goes back by seven so that the checks below start from a valid
    // menace.
    world.setDay(brain.household.day + 6);
    EXPECT_TRUE(justice::isRepeatMenace(brain, world.pip)) << "a time-out six days old";
    world.setDay(brain.household.day + 1);
    EXPECT_FALSE(justice::isRepeatMenace(brain, world.pip)) << "seven days old";
    world.setDay(brain.household.day - 7);

    ruled(world.pip, 2);
    EXPECT_FALSE(justice::canHoldCourt(brain, world.pip));
    // One day further back makes the last ruling three days old, which is the shortest wait that
    // lets a new court sit.
    world.recordOf(world.pip).court->back().day -= 1;
    EXPECT_TRUE(justice::canHoldCourt(brain, world.pip));

    world.file(world.miso, world.pip, CaseStatus::timeOut).court = CourtRuling::secondChance;
    EXPECT_FALSE(justice::canHoldCourt(brain, world.pip)) << "a court sat today";
    // Clearing the ruling lifts the block of today's court, so the refusals below can only come
    // from Miso's service sentence. It stops Pip although another pet serves it.
    brain.household.cases->back().court.reset();
    world.sitting(world.miso, SentenceKind::service);
    EXPECT_FALSE(justice::canServe(brain, world.pip)) << "one long sentence at a time";
    EXPECT_FALSE(justice::canHoldCourt(brain, world.pip));
}

TEST_F(Court, TheAudienceIsFreeAndNeverTwice) {
    const core::Uuid bea = world.add("Bea");
    const core::Uuid juno = world.add("Juno");
    const core::Uuid sitter = world.add("Sitter");
    const core::Uuid busy = world.add("Busy");
    const core::Uuid stray = world.add("Stray");
    world.sitting(sitter);
    brain.context.occupied.insert(busy);
    world.pet(stray).isStray = true;
    // Reporter and accused are left out as well, so of the seven pets only Bea and Juno remain.
    // The comparison as sets leaves the order open.
    const auto audience = justice::courtAudience(brain, world.miso, world.pip);
    EXPECT_EQ(std::set<core::Uuid>(audience.begin(), audience.end()), (std::set<core::Uuid>{bea, juno}));
}

TEST_F(Court, EntriesKeepTheNewestEightAndFinishTheFirstMatch) {
    const core::Uuid caseID = brain.newID();
    // Minutes run from 40 to 48 over nine entries; the oldest, 40, is dropped, and 41 moves to the
    // front. They share one case id on purpose, so finishing by id has several candidates and must
    // stop at the first.
    for (int n = 0; n < 9; ++n) justice::addCourtEntry(brain, world.pip, CourtRuling::grounded, 40 + n, "Oak", caseID);
    const auto& court = *world.recordOf(world.pip).court;
    ASSERT_EQ(court.size(), courtKept);
    EXPECT_EQ(court.front().minutes, 41);
    justice::finishCourtEntry(brain, caseID, world.pip);
    EXPECT_EQ(court[0].finished, true);
    EXPECT_EQ(court[1].finished, std::nullopt);

    world.pet(world.miso).isStray = true;
    // A stray gets no court entry, and no empty record is left behind for it either.
    justice::addCourtEntry(brain, world.miso, CourtRuling::service, 20, "Oak", caseID);
    EXPECT_FALSE(brain.household.records->contains(world.miso.text()));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
