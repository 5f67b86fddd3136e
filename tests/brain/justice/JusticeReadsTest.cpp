/*
 * Checks what is read out of cases and citizen records: scores and standings, court history,
 * summaries, case lists and the sentences shown for a case. The record and list tests put state
 * into the brain through the fixture's two helpers, then compare what the justice functions derive
 * from it. The sentence tests build cases by hand and pass a table of names, so they don't depend
 * on the brain's state. Expected texts are compared whole, so a change of wording or punctuation
 * shows up here.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/life/justice/CaseFact.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::BrainFixture;

// Pads n with zeros to the twelve digits of the last UUID group, so 77 ends in 000000000077. Equal
// width makes the text order follow the number order, which the court history's tie-break relies
// on. n must not be negative: a minus sign would make the parse fail and leave nothing to
// dereference.
core::Uuid idOf(int n) {
    return *core::Uuid::parse("00000000-0000-0000-0000-" + std::string(12 - std::to_string(n).size(), '0') + std::to_string(n));
}

struct JusticeReads : ::testing::Test {
    BrainFixture world;
    core::Uuid miso = world.add("Miso");
    core::Uuid pip = world.add("Pip");

    // Creates what is missing on the way: first the optional map, then a default record under the
    // pet's id text. Even a call that only means to look therefore leaves a record behind, so
    // tests of the no-record case must not call it first.
    CitizenRecord& recordOf(const core::Uuid& pet) {
        if (!world.brain.household.records) world.brain.household.records.emplace();
        return (*world.brain.household.records)[pet.text()];
    }
    // Appends, so the list runs from oldest to newest. Ids start at 100 and follow the list's
    // size: the first case gets 100, the second 101. They stay unique as long as no case is
    // removed, and clear of the small ids written by hand in the tests.
    PetCase& file(CaseKind kind, const core::Uuid& reporter, const core::Uuid& accused, CaseStatus status) {
        if (!world.brain.household.cases) world.brain.household.cases.emplace();
        auto& cases = *world.brain.household.cases;
        cases.push_back(PetCase{.id = idOf(static_cast<int>(cases.size()) + 100), .kind = kind, .reporter = reporter,
                                .accused = accused, .status = status});
        return cases.back();
    }
};

TEST(Standing, BandsAreTestedFromTheWorstAndAreNotSymmetric) {
    // Each limit belongs to the stronger band: 0.7 is already a menace, and -0.3 already a good
    // citizen. The two sides differ, since 0.34 is still regular while -0.3 is not. NaN fails
    // every comparison and so ends up as regular.
    const std::pair<double, Standing> cases[] = {
        {1, Standing::menace},          {0.7, Standing::menace},         {0.69, Standing::troublemaker},
        {0.35, Standing::troublemaker}, {0.34, Standing::regular},       {0, Standing::regular},
        {-0.29, Standing::regular},     {-0.3, Standing::goodCitizen},   {-0.69, Standing::goodCitizen},
        {-0.7, Standing::modelCitizen}, {-1, Standing::modelCitizen},
        {std::numeric_limits<double>::quiet_NaN(), Standing::regular},
    };
    for (const auto& [score, expected] : cases) {
        SCOPED_TRACE(score);
        EXPECT_EQ(standingOf(score), expected);
    }
    EXPECT_EQ(label(Standing::goodCitizen), "Good citizen");
    EXPECT_EQ(sentence(Standing::troublemaker), "A bit of trouble lately.");
}

TEST_F(JusticeReads, TheScoreIsMenaceLessGoodOverSixHeldWithinOne) {
    // No records map exists yet, so these two lines cover reading without any stored state: score
    // 0 and a default record.
    EXPECT_EQ(justice::standingScore(world.brain, miso), 0);
    EXPECT_EQ(justice::record(world.brain, miso), CitizenRecord{});
    // Worked rows: (9 - 1) / 6 is 1.33 and is held at 1; (0 - 12) / 6 is -2 and is held at -1; 4.5
    // / 6 is 0.75, past the 0.7 limit; 2.4 / 6 is 0.4, past 0.35.
    const struct {
        double menace, good, score;
        Standing standing;
    } cases[] = {{9, 1, 1, Standing::menace},
                 {0, 12, -1, Standing::modelCitizen},
                 {4.5, 0, 0.75, Standing::menace},
                 {2.4, 0, 0.4, Standing::troublemaker}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.menace);
        recordOf(miso) = CitizenRecord{.menace = row.menace, .good = row.good};
        EXPECT_NEAR(justice::standingScore(world.brain, miso), row.score, 1e-9);
        EXPECT_EQ(justice::standing(world.brain, miso), row.standing);
    }
    EXPECT_EQ(justice::standingScore(world.brain, pip), 0); // another pet's record is not Pip's
}

TEST_F(JusticeReads, CourtHistoryKeepsTwentyOneDaysNewestFirst) {
    world.brain.household.day = 30;
    recordOf(miso).court = std::vector<CourtEntry>{
        {.id = idOf(1), .day = 9, .ruling = CourtRuling::service, .judge = "Maple"},  // 21 days: faded
        {.id = idOf(2), .day = 10, .ruling = CourtRuling::grounded, .judge = "Maple"}, // 20 days: kept
        {.id = idOf(3), .day = 28, .ruling = CourtRuling::secondChance, .judge = "Oak"},
        {.id = idOf(4), .day = 28, .ruling = CourtRuling::service, .judge = "Oak"},
    };
    const auto history = justice::courtHistory(world.brain, miso);
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].id, idOf(4)); // same day: by id text, descending
    EXPECT_EQ(history[1].id, idOf(3));
    EXPECT_EQ(history[2].id, idOf(2));
    // The age is counted from the day passed in, not from the household's day. The entry is from
    // day 28, so 30 gives 2 days, 29 gives yesterday, and 27 gives -1, which must not show as a
    // negative age.
    EXPECT_EQ(history[0].line(30), "Community service · Judge Oak · 2 days ago");
    EXPECT_EQ(history[0].line(29), "Community service · Judge Oak · yesterday");
    EXPECT_EQ(history[0].line(27), "Community service · Judge Oak · today"); // a later day reads today
    EXPECT_TRUE(justice::courtHistory(world.brain, pip).empty());
}

TEST_F(JusticeReads, TheSummaryCountsRoundedFalseAlarmsAndCourtVisits) {
    // A part that counts nothing is left out entirely, separator included, which is why a rounded
    // 0.4 below still reads as plain "Regular".
    EXPECT_EQ(justice::recordSummary(world.brain, miso), "Regular");
    recordOf(miso).falseAlarms = 0.4;
    EXPECT_EQ(justice::recordSummary(world.brain, miso), "Regular");
    recordOf(miso).falseAlarms = 0.5; // halves away from zero
    EXPECT_EQ(justice::recordSummary(world.brain, miso), "Regular · 1 false alarm");
    // 2.4 / 6 gives 0.4, a troublemaker; 2.6 rounds to 3 and takes the plural, while the single
    // court entry keeps the singular.
    recordOf(miso) = CitizenRecord{.menace = 2.4, .falseAlarms = 2.6,
                                   .court = std::vector<CourtEntry>{{.id = idOf(1), .day = 1, .judge = "Oak"}}};
    EXPECT_EQ(justice::recordSummary(world.brain, miso), "Troublemaker · 3 false alarms · 1 court visit");
}

TEST_F(JusticeReads, CasesInvolvingAPetComeNewestFirst) {
    const core::Uuid bo = world.add("Bo");
    file(CaseKind::prank, miso, pip, CaseStatus::warning);
    // Miso is only a supporter here, yet the case counts as involving Miso. In the prank Miso is
    // the reporter, and in the damage case Miso has no part, so that one must not be listed.
    file(CaseKind::heist, pip, bo, CaseStatus::open).supporters = std::vector<core::Uuid>{miso};
    file(CaseKind::damage, bo, pip, CaseStatus::hearing);
    const auto involving = justice::casesInvolving(world.brain, miso);
    ASSERT_EQ(involving.size(), 2u);
    EXPECT_EQ(involving[0].kind, CaseKind::heist);
    EXPECT_EQ(involving[1].kind, CaseKind::prank);
    // Only the heist is left: the prank already ended in a warning and the damage case is in its
    // hearing.
    const auto open = justice::openCases(world.brain);
    ASSERT_EQ(open.size(), 1u); // a hearing waits for nobody
    EXPECT_EQ(open[0].kind, CaseKind::heist);
}

TEST_F(JusticeReads, ComplainersAddTheirTraitsWeightsAndNeverGoBelowNothing) {
    // Weights are summed and then held at zero or above. "dramatic" alone gives 0.5, but together
    // with "chill" the sum is 0, so "chill" takes off at least that much. A shy pet scores the
    // same as one with no traits.
    const struct {
        std::vector<std::string> traits;
        double score;
    } cases[] = {{{"dramatic", "chill"}, 0}, {{"dramatic"}, 0.5}, {{"judgy"}, 0.45}, {{"shy"}, 0}, {{}, 0},
                 {{"proud", "loud", "jealous"}, 0.7}};
    for (const auto& row : cases) {
        // Works on a copy, so the traits of one row never reach the pet in the brain.
        Pet pet = world.pet(miso);
        pet.traits = row.traits;
        EXPECT_NEAR(justice::complainerScore(pet), row.score, 1e-9) << ::testing::PrintToString(row.traits);
    }
}

TEST_F(JusticeReads, StatementsFillNamesItemsAndLateLoanSpans) {
    const PetNames names{{miso, "Miso"}, {pip, "Pip"}};
    PetCase caper{.kind = CaseKind::caper, .reporter = miso, .accused = pip};
    caper.subject.other = idOf(77); // gone from the household
    // The other pet's id is not in the names, and the sentence simply goes without it. An accused
    // who can't be found can't be left out that way, so the fuss below says "a friend" instead.
    EXPECT_EQ(CaseFact::text(caper, names), "Miso says Pip pulled a caper.");
    PetCase fuss{.kind = CaseKind::fuss, .reporter = miso, .accused = idOf(78)};
    fuss.subject.topic = "too loud";
    EXPECT_EQ(CaseFact::text(fuss, names), "Miso says a friend was too loud.");
    // This overload takes ready texts instead of a case: reporter, accused, item, other pet, then
    // hours. The empty item and the 0 hours leave no trace in a ruckus.
    EXPECT_EQ(CaseFact::text(CaseKind::ruckus, "Miso", "Pip", "", "Bo", 0),
              "Miso says Pip went after Bo and made a ruckus.");
    // Below a day the span is in hours, with at least 1 shown, so 0 reads as "1 hour". From 24 on
    // it is in whole days, rounded down: 47 hours is 1 day, 48 is 2.
    const std::pair<int, std::string> spans[] = {
        {0, "1 hour"}, {1, "1 hour"}, {23, "23 hours"}, {24, "1 day"}, {47, "1 day"}, {48, "2 days"}};
    for (const auto& [hours, span] : spans) {
        EXPECT_EQ(CaseFact::text(CaseKind::lateLoan, "Miso", "Pip", "scarf", std::nullopt, hours),
                  "Miso says Pip still has the scarf. It's been " + span + ".");
    }
}

TEST_F(JusticeReads, OutcomesNameTheOfficerTheUserOrNobody) {
    const PetNames names{{miso, "Miso"}, {pip, "Pip"}};
    const content::PoliceOfficer maple{.id = idOf(9), .name = "Maple", .rank = content::OfficerRank::officer};
    const content::PoliceOfficer oak{.id = idOf(10), .name = "Oak", .rank = content::OfficerRank::judge};
    const content::PoliceCrew crew{.vehicle = content::PoliceVehicle::car, .officers = {maple}};
    // Minutes are set to 3 whatever the status, so the rows also show that only the time-out
    // sentences mention them. The kind is left at its default because outcomes don't name it.
    auto make = [&](CaseStatus status, std::optional<CaseDecider> by, bool withCrew) {
        PetCase made{.reporter = miso, .accused = pip, .status = status, .decidedBy = by, .minutes = 3};
        if (withCrew) made.crew = crew;
        return made;
    };
    // An open case waits for the user even with a crew and a decider set, and a hearing without a
    // crew reads the same way. With no decider, a dismissal is "Dropped." but a warning counts as
    // the user's. In a backfire the named pet is the reporter, Miso, not the accused.
    const struct {
        PetCase petCase;
        std::string outcome;
    } cases[] = {
        {make(CaseStatus::open, CaseDecider::officer, true), "Waiting for you."},
        {make(CaseStatus::hearing, std::nullopt, true), "Officer Maple is on the case."},
        {make(CaseStatus::hearing, std::nullopt, false), "Waiting for you."},
        {make(CaseStatus::dismissed, CaseDecider::user, true), "You dismissed it."},
        {make(CaseStatus::dismissed, std::nullopt, false), "Dropped."},
        {make(CaseStatus::dismissed, CaseDecider::officer, true), "Dismissed by Officer Maple."},
        {make(CaseStatus::warning, std::nullopt, false), "You gave a warning."},
        {make(CaseStatus::timeOut, CaseDecider::officer, true), "A time-out of 3 minutes from Officer Maple."},
        {make(CaseStatus::timeOut, CaseDecider::user, false), "A time-out of 3 minutes from you."},
        {make(CaseStatus::settled, std::nullopt, false), "They sorted it out."},
        {make(CaseStatus::settled, CaseDecider::officer, true), "Officer Maple got them to shake paws."},
        {make(CaseStatus::backfired, CaseDecider::user, false), "It backfired: Miso got the time-out."},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(CaseFact::outcome(row.petCase, names), row.outcome) << core::enumId(row.petCase.status);
    }
    // A court needs a crew with a judge; without one the case reads by its status.
    PetCase court = make(CaseStatus::timeOut, CaseDecider::officer, true);
    // The ruling and its own minutes are set first, with no judge in the crew, and the text must
    // not change yet. Once the judge is added, courtMinutes (1, singular) replaces the 3 of the
    // time-out.
    court.court = CourtRuling::service;
    court.courtMinutes = 1;
    EXPECT_EQ(CaseFact::outcome(court, names), "A time-out of 3 minutes from Officer Maple.");
    court.crew->judge = oak;
    EXPECT_EQ(CaseFact::outcome(court, names), "Judge Oak ruled community service: 1 minute.");
    // The kind matters only now: the full line puts the statement, which names the prank, in front
    // of the outcome.
    court.kind = CaseKind::prank;
    EXPECT_EQ(CaseFact::line(court, names), "Miso says Pip pulled a prank. Judge Oak ruled community service: 1 minute.");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
