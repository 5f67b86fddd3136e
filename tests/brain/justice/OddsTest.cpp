/*
 * Checks the odds of each verdict, the rolls made from them, and the rules on who may sit, when
 * police may come and which old cases are dropped. Expected odds are written as raw weights and
 * divided by their sum before comparing. Rolls move random streams that are stored in the
 * household, so tests predict or repeat a draw on a copy of the brain taken before the roll. The
 * gate tests change one condition at a time.
 */
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using content::OfficerTemper;
using testing::JusticeWorld;

struct Odds : ::testing::Test {
    JusticeWorld world;
    Brain& brain = world.brain;

    // Miso is always the reporter and Pip the accused, so a test shifts the odds through the
    // records of these two. An empty temper means no particular officer.
    VerdictOdds odds(double evidence, std::optional<OfficerTemper> temper, bool stoolFree = true) {
        return justice::verdictOdds(brain, evidence, world.miso, world.pip, temper, stoolFree);
    }
    // The next draw of a stream, without using it up.
    std::uint32_t peek(std::string_view stream) {
        Brain copy = brain;
        return copy.roll(stream, [](core::PCG32& generator) { return generator.next32(); });
    }
};

// raw holds weights in the order dismissed, warning, timeOut, settled, backfired. Dividing here
// lets the tests write the weights as they are added up: 0.61 out of a total of 1.27 is compared
// as about 0.48.
void expectOdds(const VerdictOdds& odds, const VerdictOdds& raw) {
    const double total = raw.sum();
    EXPECT_NEAR(odds.dismissed, raw.dismissed / total, 1e-12);
    EXPECT_NEAR(odds.warning, raw.warning / total, 1e-12);
    EXPECT_NEAR(odds.timeOut, raw.timeOut / total, 1e-12);
    EXPECT_NEAR(odds.settled, raw.settled / total, 1e-12);
    EXPECT_NEAR(odds.backfired, raw.backfired / total, 1e-12);
}

TEST_F(Odds, AStrictOfficerOnFullEvidence) {
    expectOdds(odds(1, OfficerTemper::strict), {0.04, 0.3, 0.61, 0.3, 0.02});
    // With the stool taken, time-out and backfire drop to 0 before the division, and the rest
    // share the whole: the total is now 0.64, so a dismissal rises from about 0.03 to 0.0625.
    expectOdds(odds(1, OfficerTemper::strict, false), {0.04, 0.3, 0, 0.3, 0});
    EXPECT_NEAR(odds(0.3, std::nullopt).sum(), 1, 1e-12);
}

TEST_F(Odds, TinyAndNegativeWeightsAreFlooredBeforeDividing) {
    world.recordOf(world.pip).good = 6; // score -1: leniency 0.1
    const VerdictOdds soft = odds(0, OfficerTemper::soft);
    // dismissed 0.45 + 0.1 + 0.08 + 0.1 (gap -45) + 0.1; timeOut 0.08 - 0.12 - 0.1 floored.
    expectOdds(soft, {0.83, 0.4, 0.01, 0.45, 0.02});
}

TEST_F(Odds, ACryingWolfReporterIsLikelierDismissedAndHalvesTheBackfire) {
    // Three false alarms add 0.225 to the dismissal, 0.075 each. Five would add 0.375 at that
    // rate, but the addition stops at 0.3. The backfire is 0.01 in both cases.
    world.recordOf(world.miso).falseAlarms = 3;
    expectOdds(odds(1, OfficerTemper::strict), {0.04 + 0.225, 0.3, 0.61, 0.3, 0.01});
    world.recordOf(world.miso).falseAlarms = 5;
    expectOdds(odds(1, OfficerTemper::strict), {0.04 + 0.3, 0.3, 0.61, 0.3, 0.01});
}

TEST_F(Odds, WithoutATemperTheStandingMixesStrictAndSoft) {
    for (const double good : {0.0, 6.0}) {
        SCOPED_TRACE(good);
        world.recordOf(world.pip) = CitizenRecord{.menace = 6 - good, .good = good};
        // A good of 0 leaves menace 6 and a score of 1, where strict weighs 0.75; a good of 6
        // gives a score of -1, where it weighs 0.25. The mix is made from odds that are already
        // divided, so it still sums to 1.
        const double w = good == 0 ? 0.75 : 0.25;
        const VerdictOdds strict = odds(0.6, OfficerTemper::strict);
        const VerdictOdds soft = odds(0.6, OfficerTemper::soft);
        EXPECT_NEAR(odds(0.6, std::nullopt).timeOut, w * strict.timeOut + (1 - w) * soft.timeOut, 1e-12);
        EXPECT_NEAR(odds(0.6, std::nullopt).dismissed, w * strict.dismissed + (1 - w) * soft.dismissed, 1e-12);
    }
}

TEST_F(Odds, MinutesOnTheStool) {
    const struct {
        double evidence;
        std::optional<OfficerTemper> temper;
        double sitterScore;
        int beforeDraw; // evidence, temper and sitter before the draw's -1, 0 or +1
    } rows[] = {
        {0.8, OfficerTemper::strict, 0, 7},
        {0, OfficerTemper::soft, -1, 0},
        {1, OfficerTemper::strict, 1, 11},
        {0.125, std::nullopt, -0.25, 3}, // 0.5 rounds up, -0.5 rounds down
    };
    // The limits of 3 and 10 apply after the draw. The 0 row therefore gives 3 and the 11 row
    // gives 10 whatever is drawn, while the 7 row can give 6, 7 or 8.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.evidence);
        // Turns the wanted score back into a record: the score is menace less good over six, so
        // -0.25 needs a good of 1.5.
        world.recordOf(world.pip) = row.sitterScore > 0 ? CitizenRecord{.menace = row.sitterScore * 6}
                                                        : CitizenRecord{.good = -row.sitterScore * 6};
        // Has to be read before the call below, which uses up this draw. The cast comes before the
        // subtraction because the draw is unsigned and 0 - 1 would wrap around.
        const int shift = static_cast<int>(peek("cases.minutes") % 3) - 1;
        EXPECT_EQ(justice::timeOutMinutes(brain, row.evidence, row.temper, world.pip),
                  std::clamp(row.beforeDraw + shift, 3, 10));
    }
}

TEST_F(Odds, TheSameStreamsGiveTheSameVerdict) {
    for (int day = 0; day < 20; ++day) {
        world.setDay(day);
        // Copied before the first roll, so both brains start from the same stream states.
        Brain again = brain;
        const CaseVerdict verdict = justice::rollVerdict(brain, 0.6, world.miso, world.pip, std::nullopt);
        EXPECT_EQ(justice::rollVerdict(again, 0.6, world.miso, world.pip, std::nullopt), verdict) << day;
        EXPECT_EQ(again.household.rngStates, brain.household.rngStates) << "and leave them where they stopped";
    }
}

TEST_F(Odds, NobodyIsSentToSitWhileAStoolIsTaken) {
    const core::Uuid bea = world.add("Bea");
    // Bea is neither reporter nor accused, so the stool is blocked for the whole household. With a
    // free stool these inputs give a time-out nearly half the time, so 200 draws without one are
    // not luck.
    world.sitting(bea);
    for (int draw = 0; draw < 200; ++draw) {
        const CaseVerdict verdict = justice::rollVerdict(brain, 1, world.miso, world.pip, OfficerTemper::strict);
        ASSERT_FALSE(sendsToStool(verdict)) << draw;
    }
    EXPECT_FALSE(justice::canStartTimeOut(brain, world.pip));
    EXPECT_TRUE(justice::canSit(brain, world.pip)) << "a companion may still join";
}

TEST_F(Odds, TheStoolAndThePoliceWaitForAQuietDesktop) {
    EXPECT_TRUE(justice::policeCanCome(brain));
    EXPECT_TRUE(justice::canSit(brain, world.pip));
    brain.context.focusActive = true;
    EXPECT_FALSE(justice::policeCanCome(brain));
    EXPECT_FALSE(justice::canSit(brain, world.pip));
    brain.context.focusActive = false;
    world.sitting(world.pip, SentenceKind::service);
    EXPECT_FALSE(justice::canSit(brain, world.pip)) << "one sentence at a time";
    world.pet(world.miso).status = PetStatus::Home{};
    EXPECT_FALSE(justice::canSit(brain, world.miso)) << "only a pet on the desktop sits";
    // An id that belongs to no pet is answered with false rather than treated as an error.
    const core::Uuid stranger = brain.newID();
    EXPECT_FALSE(justice::canSit(brain, stranger));
}

TEST_F(Odds, AnOfficerNeedsAnOpenCaseBothPartiesOutAndPoliceFree) {
    PetCase& filed = world.file(world.miso, world.pip);
    EXPECT_TRUE(justice::canSendOfficer(brain, filed));
    filed.status = CaseStatus::hearing;
    EXPECT_FALSE(justice::canSendOfficer(brain, filed));
    filed.status = CaseStatus::open;
    world.pet(world.pip).status = PetStatus::Home{};
    EXPECT_FALSE(justice::canSendOfficer(brain, filed)) << "the accused is at home";
    // Each blocker is undone before the next one is set, so every refusal has a single cause.
    world.pet(world.pip).status = PetStatus::Out{};
    const core::Uuid scene = brain.newID();
    brain.activeSurprises[scene] = SurpriseInstance{.id = scene, .type = "case.report"};
    EXPECT_FALSE(justice::canSendOfficer(brain, filed)) << "a scene is running";
    brain.activeSurprises.clear();
    world.sitting(world.miso);
    EXPECT_FALSE(justice::canSendOfficer(brain, filed)) << "the reporter sits out a time-out";
}

TEST_F(Odds, TrimmingDropsTheOldestClosedCasesOnly) {
    world.file(world.miso, world.pip, CaseStatus::open);
    const PetCase& oldestClosed = world.file(world.miso, world.pip, CaseStatus::warning);
    // Kept as a value because trimming removes the case that the reference stands for.
    const core::Uuid dropped = oldestClosed.id;
    // Starts at 2 for the two cases above, which brings the list to casesKept + 1, one too many.
    // The open case is the oldest of all but is passed over, so the warning goes.
    for (std::size_t n = 2; n < casesKept + 1; ++n) world.file(world.miso, world.pip, CaseStatus::settled);
    justice::trimCases(brain);
    ASSERT_EQ(brain.household.cases->size(), casesKept);
    EXPECT_EQ(brain.household.cases->front().status, CaseStatus::open);
    EXPECT_FALSE(justice::petCase(brain, dropped));

    brain.household.cases.reset();
    // One over the limit again, but with nothing closed to drop, so the list may stay longer than
    // casesKept.
    for (std::size_t n = 0; n < casesKept + 1; ++n) world.file(world.miso, world.pip, CaseStatus::hearing);
    justice::trimCases(brain);
    EXPECT_EQ(brain.household.cases->size(), casesKept + 1) << "open and hearing cases always stay";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
