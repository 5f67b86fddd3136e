#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/justice/JusticeEvents.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::JusticeWorld;
using Params = std::map<std::string, std::string>;

struct Settlement : ::testing::Test {
    JusticeWorld world;
    Brain& brain = world.brain;
    core::Uuid bea = world.add("Bea");

    BrainEvents settle(CaseVerdict verdict, const PetCase& filed, Params params,
                       std::optional<core::Uuid> officer = std::nullopt) {
        params["case"] = filed.id.text();
        return justice::settleCase(brain, verdict, filed.reporter, filed.accused, officer, params);
    }
    const PetCase& stored(std::size_t index = 0) const { return brain.household.cases->at(index); }
    std::vector<std::string> memoriesOf(const core::Uuid& pet) const {
        std::vector<std::string> texts;
        for (const Memory& memory : brain.household.memories)
            if (memory.owner == pet && (memory.kind == MemoryKind::caseFile || memory.kind == MemoryKind::makeUp))
                texts.push_back(memory.templateText);
        return texts;
    }
};

TEST_F(Settlement, AUsersTimeOutSeatsTheAccusedAndItsBackers) {
    PetCase& filed = world.file(world.miso, world.pip);
    filed.supporters = std::vector<core::Uuid>{bea};
    const BrainEvents events = settle(CaseVerdict::timeOut, filed, {{"minutes", "4"}, {"rule", "yes"}});
    EXPECT_EQ(stored().status, CaseStatus::timeOut);
    EXPECT_EQ(stored().decidedBy, CaseDecider::user);
    EXPECT_EQ(stored().minutes, 4);
    ASSERT_EQ(brain.timeOuts.size(), 2u);
    EXPECT_EQ(brain.timeOuts[0].pet, world.pip);
    EXPECT_EQ(brain.timeOuts[0].other, world.miso);
    EXPECT_EQ(brain.timeOuts[0].minutes(), 4);
    EXPECT_TRUE(brain.timeOuts[1].companion);
    const auto tags = JusticeWorld::tags(events);
    ASSERT_GE(tags.size(), 3u);
    EXPECT_EQ(tags[tags.size() - 3], "caseDecided");
    const auto lines = JusticeWorld::lines(events);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ((std::vector<std::string>(lines.end() - 2, lines.end())),
              (std::vector<std::string>{"case.timeout.a", "case.timeout.b"}));
    EXPECT_DOUBLE_EQ(justice::record(brain, world.pip).menace, 0.5 + 1.5);
    EXPECT_EQ(memoriesOf(world.pip).front(), "{a} reported me. I sat out a time-out.");
}

TEST_F(Settlement, ATakenStoolTurnsATimeOutIntoAWarning) {
    world.sitting(bea);
    const PetCase& filed = world.file(world.miso, world.pip);
    const BrainEvents events = settle(CaseVerdict::timeOut, filed, {{"minutes", "4"}, {"rule", "yes"}});
    EXPECT_EQ(stored().status, CaseStatus::warning);
    EXPECT_EQ(stored().minutes, std::nullopt);
    EXPECT_EQ(brain.timeOuts.size(), 1u);
    EXPECT_EQ(JusticeWorld::lines(events), (std::vector<std::string>{"case.warning.a", "case.warning.b"}));
    EXPECT_DOUBLE_EQ(justice::record(brain, world.pip).menace, 1);
}

TEST_F(Settlement, ABackfireOnAnOftenBlamedReporterIsDismissed) {
    for (int n = 0; n < 4; ++n) world.file(world.miso, bea, CaseStatus::backfired).filedDay = brain.household.day - 1;
    const PetCase& filed = world.file(world.miso, world.pip);
    settle(CaseVerdict::backfired, filed, {}, bea);
    const PetCase& settled = brain.household.cases->back();
    EXPECT_EQ(settled.status, CaseStatus::dismissed);
    EXPECT_EQ(settled.decidedBy, CaseDecider::officer);
    EXPECT_TRUE(simmers::running(brain, world.miso)) << "the reporter fumes";
    EXPECT_DOUBLE_EQ(justice::record(brain, world.miso).falseAlarms, 1);
    EXPECT_DOUBLE_EQ(justice::record(brain, world.pip).good, 0.4);
    EXPECT_TRUE(brain.timeOuts.empty());
}

TEST_F(Settlement, ADismissedFussIsRememberedForTheRecord) {
    const PetCase& fuss = world.file(world.miso, world.pip, CaseStatus::hearing, CaseKind::fuss);
    settle(CaseVerdict::dismissed, fuss, {});
    EXPECT_EQ(memoriesOf(world.miso), std::vector<std::string>{"I called the police about {b} and filmed it. For the record."});
    EXPECT_EQ(memoriesOf(world.pip), std::vector<std::string>{"{a} called the police on me over nothing."});
    EXPECT_EQ(brain.household.memories.back().salience, 0.3);
    EXPECT_FALSE(brain.household.records) << "no police took part: no false alarm";
}

TEST_F(Settlement, ACourtRulesWithinItsRangeOrGivesASecondChance) {
    const struct {
        const char* ruling;
        const char* minutes;
        CaseStatus status;
        CourtRuling court;
        std::optional<int> courtMinutes;
        std::optional<SentenceKind> sentence;
    } rows[] = {
        {"grounded", "150", CaseStatus::warning, CourtRuling::secondChance, std::nullopt, std::nullopt},
        {"service", "25", CaseStatus::timeOut, CourtRuling::service, 25, SentenceKind::service},
        {"secondChance", "7", CaseStatus::warning, CourtRuling::secondChance, 7, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ruling);
        JusticeWorld fresh;
        const core::Uuid watcher = fresh.add("Watcher");
        const PetCase& filed = fresh.file(fresh.miso, fresh.pip, CaseStatus::hearing);
        const Params params{{"case", filed.id.text()}, {"court", "yes"}, {"ruling", row.ruling},
                            {"minutes", row.minutes}, {"audience", "," + watcher.text() + ",," + fresh.miso.text()}};
        justice::settleCase(fresh.brain, CaseVerdict::timeOut, fresh.miso, fresh.pip, std::nullopt, params);
        const PetCase& settled = fresh.brain.household.cases->front();
        EXPECT_EQ(settled.status, row.status);
        EXPECT_EQ(settled.court, row.court);
        EXPECT_EQ(settled.courtMinutes, row.courtMinutes);
        EXPECT_EQ(settled.minutes, std::nullopt);
        const CitizenRecord record = justice::record(fresh.brain, fresh.pip);
        ASSERT_TRUE(record.court.has_value());
        const auto& court = *record.court;
        ASSERT_EQ(court.size(), 1u);
        EXPECT_EQ(court[0].ruling, row.court);
        EXPECT_EQ(court[0].judge, "Maple") << "no crew, no judge";
        EXPECT_EQ(fresh.brain.timeOuts.empty(), !row.sentence);
        if (row.sentence) {
            EXPECT_EQ(fresh.brain.timeOuts[0].kind, *row.sentence);
        }
        const auto watched = std::ranges::count(fresh.brain.household.memories, std::string("I watched {b} go before the judge."),
                                                &Memory::templateText);
        EXPECT_EQ(watched, 1) << "the reporter and the empty pieces are skipped";
    }
}

TEST_F(Settlement, AnOvernightTimeOutRecordsItsMinutesWithoutAStool) {
    const PetCase& filed = world.file(world.miso, world.pip);
    settle(CaseVerdict::timeOut, filed, {{"overnight", "yes"}, {"minutes", "5"}});
    EXPECT_EQ(stored().status, CaseStatus::timeOut);
    EXPECT_EQ(stored().minutes, 5);
    EXPECT_EQ(stored().decidedBy, CaseDecider::officer) << "the night's police";
    EXPECT_TRUE(brain.timeOuts.empty());
}

TEST_F(Settlement, ASettledCaseClearsTheGrudgesBeforeTheHandshake) {
    Memory& grudge = world.remembers(world.miso, MemoryKind::prank, {world.pip, world.miso}, "{a} pranked me.");
    grudge.isGrudge = true;
    const core::Uuid grudgeID = grudge.id;
    const PetCase& filed = world.file(world.miso, world.pip);
    settle(CaseVerdict::settled, filed, {});
    EXPECT_TRUE(std::ranges::find(brain.household.memories, grudgeID, &Memory::id)->resolved);
    EXPECT_EQ(memoriesOf(world.pip), std::vector<std::string>{"Shook paws with {a}. All sorted."});
    EXPECT_DOUBLE_EQ(justice::record(brain, world.miso).good, 0.6);
}

TEST_F(Settlement, AClosedCaseIsNeverSettledAgain) {
    const PetCase& filed = world.file(world.miso, world.pip, CaseStatus::warning);
    EXPECT_TRUE(settle(CaseVerdict::timeOut, filed, {}).empty());
    EXPECT_TRUE(justice::settleCase(brain, CaseVerdict::warning, world.miso, world.miso, std::nullopt, {}).empty());
    EXPECT_TRUE(justice::settleCase(brain, CaseVerdict::warning, world.miso, world.pip, std::nullopt, {}).empty())
        << "no case named and no lead to file";
}

TEST_F(Settlement, AnUpheldPostCaseTakesDownTheNewestPostOnly) {
    auto& feed = brain.household.phones.emplace().feed;
    for (int n = 0; n < 3; ++n) feed.push_back(Post{.id = brain.newID(), .author = world.pip, .about = world.miso});
    feed.push_back(Post{.id = brain.newID(), .author = bea, .about = world.miso});
    for (int round = 0; round < 2; ++round)
        settle(CaseVerdict::warning, world.file(world.miso, world.pip, CaseStatus::open, CaseKind::subtweet), {});
    const auto& posts = brain.household.phones->feed;
    EXPECT_EQ((std::vector<bool>{posts[0].removed, posts[1].removed, posts[2].removed, posts[3].removed}),
              (std::vector<bool>{false, true, true, false}));
}

TEST_F(Settlement, ALateLoanIsEndedWhenUpheldAndExtendedWhenNot) {
    const auto lent = [&] {
        content::Belonging kite{.id = brain.newID(), .item = "kite", .owner = world.miso};
        kite.loan = content::Loan{.borrower = world.pip, .since = brain.now(), .dueAt = brain.now(),
                                  .complainedAt = brain.now(), .reportedAt = brain.now()};
        brain.household.belongings = BelongingList{std::vector<content::Belonging>{kite}};
        PetCase& filed = world.file(world.miso, world.pip, CaseStatus::open, CaseKind::lateLoan);
        filed.subject.belonging = kite.id;
        return filed;
    };
    settle(CaseVerdict::dismissed, lent(), {});
    const content::Loan& loan = *brain.household.belongings->front().loan;
    EXPECT_EQ(loan.dueAt, brain.now().adding(86400));
    EXPECT_EQ(loan.extended, 1);
    EXPECT_FALSE(loan.complainedAt || loan.reportedAt);

    settle(CaseVerdict::warning, lent(), {});
    EXPECT_FALSE(brain.household.belongings->front().loan) << "ended by ruling";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
