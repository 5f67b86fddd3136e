#include "brain/fixtures/BelongingsFixture.hpp"
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/justice/JusticeEvents.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::JusticeWorld;
using testing::tagsOf;

struct TimeOuts : ::testing::Test {
    JusticeWorld world;
    Brain& brain = world.brain;

    BrainEvents start(const core::Uuid& pet, int minutes, SentenceKind kind = SentenceKind::stool,
                      bool companion = false) {
        return justice::startTimeOut(brain, pet, minutes, world.pip, std::nullopt, companion, kind);
    }
    static std::vector<std::string> lines(const BrainEvents& events) { return JusticeWorld::lines(events); }
    bool madeUp(const BrainEvents& events) {
        return std::ranges::any_of(events, [](const BrainEvent& event) {
            const auto* added = event.as<event::MemoryAdded>();
            return added != nullptr && added->memory.templateText == "Made up with {other}.";
        });
    }
};

TEST_F(TimeOuts, LengthsAreHeldWithinTheirKindsRange) {
    const struct {
        SentenceKind kind;
        int asked, minutes;
    } rows[] = {{SentenceKind::stool, 1, 3}, {SentenceKind::stool, 12, 10}, {SentenceKind::service, 45, 30},
                {SentenceKind::grounded, 10, 30}, {SentenceKind::grounded, 90, 90}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        brain.timeOuts.clear();
        const BrainEvents events = start(world.miso, row.asked, row.kind);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().as<event::TimeOutStarted>()->timeOut.minutes(), row.minutes);
        EXPECT_TRUE(simmers::running(brain, world.miso)) << "the sitter sulks";
    }
}

TEST_F(TimeOuts, OneStoolAtATimeButCompanionsJoinIt) {
    const core::Uuid bea = world.add("Bea");
    const core::Uuid juno = world.add("Juno");
    const core::Uuid kit = world.add("Kit");
    ASSERT_FALSE(start(world.miso, 5).empty());
    EXPECT_TRUE(start(bea, 5).empty()) << "a second sitter who is no companion";
    EXPECT_TRUE(start(world.miso, 5, SentenceKind::stool, true).empty()) << "one sentence a pet";
    EXPECT_FALSE(start(bea, 5, SentenceKind::stool, true).empty());
    EXPECT_FALSE(start(juno, 5, SentenceKind::stool, true).empty());
    EXPECT_TRUE(start(kit, 5, SentenceKind::stool, true).empty()) << "three stools at most";
}

TEST_F(TimeOuts, BackersSitBesideTheAccusedForAShare) {
    const core::Uuid bea = world.add("Bea");
    PetCase& filed = world.file(world.miso, world.pip, CaseStatus::timeOut);
    filed.supporters = std::vector<core::Uuid>{world.miso, bea};
    ASSERT_FALSE(start(world.pip, 10).empty());
    const BrainEvents events = justice::startCompanions(brain, brain.household.cases->back(), 10);
    ASSERT_EQ(brain.timeOuts.size(), 2u) << "the reporter among the backers is skipped";
    const TimeOut& companion = brain.timeOuts.back();
    EXPECT_EQ(companion.pet, bea);
    EXPECT_TRUE(companion.companion);
    EXPECT_EQ(companion.minutes(), 6);
    EXPECT_EQ(companion.other, std::nullopt);
    EXPECT_DOUBLE_EQ(justice::record(brain, bea).menace, 0.6);
    EXPECT_EQ(lines(events), std::vector<std::string>{"timeout.companion"});

    brain.timeOuts.resize(1);
    brain.household.cases->back().court = CourtRuling::service;
    EXPECT_TRUE(justice::startCompanions(brain, brain.household.cases->back(), 10).empty()) << "not after a court";
}

TEST_F(TimeOuts, HowATimeOutEndsDecidesItsLinesAndWhatFollows) {
    EXPECT_TRUE(justice::endTimeOut(brain, TimeOutEnd::letOut, world.miso, std::nullopt).empty());

    ASSERT_FALSE(start(world.miso, 3).empty());
    world.advance(180);
    BrainEvents ended = justice::tickCases(brain);
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(ended.front().as<event::TimeOutEnded>()->how, TimeOutEnd::served);
    EXPECT_EQ(lines(ended), std::vector<std::string>{"timeout.over"}) << "no welcome back after a stool";

    const core::Uuid caseID = brain.newID();
    justice::addCourtEntry(brain, world.miso, CourtRuling::service, 20, "Maple", caseID);
    ASSERT_FALSE(justice::startTimeOut(brain, world.miso, 20, world.pip, caseID, false, SentenceKind::service).empty());
    world.setAffinity(world.pip, world.miso, 30);
    world.advance(20 * 60);
    ended = justice::tickCases(brain);
    EXPECT_EQ(ended.front().as<event::TimeOutEnded>()->by, world.pip) << "the welcoming friend";
    const auto keys = lines(ended);
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 3)),
              (std::vector<std::string>{"service.over", "court.welcome", "court.thanks"}));
    EXPECT_DOUBLE_EQ(justice::record(brain, world.miso).good, 1.5);
    EXPECT_EQ(justice::record(brain, world.miso).court->back().finished, true);
    EXPECT_TRUE(std::ranges::any_of(brain.household.memories, [](const Memory& memory) {
        return memory.templateText == "Tidied the desk after court. Felt better for it.";
    }));

    ASSERT_FALSE(start(world.miso, 5).empty());
    brain.context.zidaHidden = true;
    ended = justice::tickCases(brain);
    EXPECT_EQ(ended.front().as<event::TimeOutEnded>()->how, TimeOutEnd::interrupted);
    EXPECT_TRUE(lines(ended).empty());
    brain.context.zidaHidden = false;
    ASSERT_FALSE(start(world.miso, 5).empty());
    world.pet(world.miso).status = PetStatus::Home{};
    EXPECT_EQ(justice::tickCases(brain).front().as<event::TimeOutEnded>()->how, TimeOutEnd::gone);
}

TEST_F(TimeOuts, AGroundedPetIsNeverCheered) {
    world.setAffinity(world.pip, world.miso, 90);
    ASSERT_FALSE(start(world.miso, 120, SentenceKind::grounded).empty());
    for (int minute = 0; minute < 119; ++minute) {
        world.advance(60);
        ASSERT_TRUE(justice::tickCases(brain).empty()) << minute;
    }
}

TEST_F(TimeOuts, TheMakeUpChanceByCharacter) {
    const core::Uuid both = world.add("Both", {"peacemaker", "friendly"});
    const core::Uuid other = world.add("Other", {"peacemaker", "friendly"});
    const core::Uuid grudgy = world.add("Grudgy", {"holdsGrudges"});
    const core::Uuid bitter = world.add("Bitter", {"holdsGrudges"});
    const struct {
        core::Uuid sitter, other;
        bool backfired;
        double chance;
    } rows[] = {{world.miso, world.pip, false, 0.3}, {both, other, false, 0.8}, {grudgy, bitter, false, 0.05},
                {world.miso, world.pip, true, 0.15}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chance);
        for (int day = 1; day < 40; ++day) {
            world.setDay(day);
            PetCase& filed = world.file(row.other, row.sitter, row.backfired ? CaseStatus::backfired : CaseStatus::timeOut);
            const core::Uuid caseID = filed.id;
            brain.timeOuts.clear();
            ASSERT_FALSE(justice::startTimeOut(brain, row.sitter, 3, row.other, caseID, false, SentenceKind::stool)
                             .empty());
            Brain copy = brain;
            const double draw = copy.roll("cases.makeup", [](core::PCG32& generator) { return generator.unit(); });
            ASSERT_EQ(madeUp(justice::endTimeOut(brain, TimeOutEnd::letOut, row.sitter, std::nullopt)),
                      draw < row.chance) << day;
            brain.household.cases.reset();
        }
    }
}

TEST_F(TimeOuts, AHearingWithoutItsSceneIsDismissedAfterThreeMinutes) {
    world.file(world.miso, world.pip, CaseStatus::hearing);
    PetCase& staged = world.file(world.pip, world.miso, CaseStatus::hearing);
    const core::Uuid scene = brain.newID();
    brain.activeSurprises[scene] = SurpriseInstance{.id = scene, .type = "case.sent.warning",
                                                   .params = {{"case", staged.id.text()}}};
    world.advance(180);
    EXPECT_TRUE(justice::tickCases(brain).empty());
    world.advance(1);
    const BrainEvents events = justice::tickCases(brain);
    ASSERT_EQ(tagsOf(events), std::vector<std::string_view>{"caseDecided"});
    EXPECT_EQ(brain.household.cases->front().status, CaseStatus::dismissed);
    EXPECT_EQ(brain.household.cases->back().status, CaseStatus::hearing) << "its scene still runs";
}

TEST_F(TimeOuts, TheNightDismissesStaleCasesAndDropsThoseOfPetsGone) {
    const core::Uuid bea = world.add("Bea");
    world.file(world.miso, world.pip).filedDay = brain.household.day - 1;
    world.file(world.pip, world.miso).filedDay = brain.household.day - 2;
    world.file(bea, world.miso);
    std::erase_if(brain.household.zida, [&](const Pet& pet) { return pet.id == bea; });
    const BrainEvents events = justice::tidyCases(brain);
    ASSERT_EQ(brain.household.cases->size(), 2u);
    EXPECT_EQ(brain.household.cases->at(0).status, CaseStatus::open);
    EXPECT_EQ(brain.household.cases->at(1).status, CaseStatus::dismissed);
    EXPECT_EQ(tagsOf(events), std::vector<std::string_view>{"caseDecided"});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
