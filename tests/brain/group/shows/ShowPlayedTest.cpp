/*
 * Feeds hand-built show outcomes to group::showPlayed and checks what they leave in the household:
 * memories, affinities and the show log, along with the emote events returned. An outcome names
 * winners, contestants, roles and scores separately, and a test fills in just the lists its rule
 * needs, because pets named as contestants or in roles also bond by sharing the stage. Affinities
 * are read before the call and compared after it. The last test also sends a household through
 * group::boundRestored.
 */
#include "brain/fixtures/GroupWorld.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/ShowOutcome.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

// The base is built before these members, so its world is there for the add calls. The trait on
// proud is what makes a sore loser; star and judge are given none.
struct ShowPlayed : testing::GroupWorld {
    core::Uuid star = add("Star");
    core::Uuid proud = add("Proud", {"proud"});
    core::Uuid judge = add("Judge");

    static ShowOutcome finished(std::vector<core::Uuid> winners = {}) {
        // Contestants, roles and scores stay empty, so a test that does not set them sees no
        // effects from them.
        return ShowOutcome{.show = "contest.bake", .name = "Bake Off", .winners = std::move(winners), .finished = true};
    }
    // Returns the templates with their placeholders unfilled, so the show's name or a score has to
    // be checked through params.
    std::vector<std::string> texts(const core::Uuid& pet) const {
        std::vector<std::string> all;
        for (const Memory& m : world.brain.memories(pet)) all.push_back(m.templateText);
        return all;
    }
    // A pet in the box does not count as present, so it gets no memory of winning or of most story
    // parts; the detective is the exception.
    void sendAway(const core::Uuid& pet) { world.pet(pet).status = PetStatus{petstatus::InBox{}}; }
};

TEST_F(ShowPlayed, AShowStoppedShortLeavesNoTrace) {
    // The outcome has a winner and lacks nothing but the flag, so finished alone must hold back
    // the memory, the events and the log record.
    ShowOutcome stopped = finished({star});
    stopped.finished = false;
    // A copy of the whole household, so a change anywhere in it fails the comparison.
    const Household before = world.brain.household;
    EXPECT_TRUE(group::showPlayed(world.brain, stopped).empty());
    EXPECT_EQ(world.brain.household, before);
}

TEST_F(ShowPlayed, PresentWinnersGlowOnceAndSoreLosersCoolTowardThem) {
    const core::Uuid away = add("Away");
    sendAway(away);
    ShowOutcome outcome = finished({star, away});
    // proud has to be listed here to count as a loser; the winners list alone says nothing about
    // who lost.
    outcome.contestants = {star, proud, away};
    const double proudToStar = affinity(proud, star);
    const BrainEvents events = group::showPlayed(world.brain, outcome);
    EXPECT_EQ(std::ranges::count(events, BrainEvent::emote(star, Mood::happy)), 1);
    EXPECT_EQ(texts(star), std::vector<std::string>{"Won {show}. Still glowing."});
    EXPECT_EQ(world.brain.memories(star)[0].params.at("show"), "Bake Off");
    EXPECT_TRUE(texts(away).empty());
    // -2 for losing to the star, +1 for sharing the stage.
    EXPECT_DOUBLE_EQ(affinity(proud, star), proudToStar - 2 + 1);

    // A proud winner is no sore loser.
    const double starToProud = affinity(star, proud);
    // starToProud was read after the first show, so the effects of that one are already in it and
    // just the +1 for this show remains.
    outcome.winners = {proud, star};
    outcome.contestants = {proud, star};
    (void)group::showPlayed(world.brain, outcome);
    EXPECT_DOUBLE_EQ(affinity(star, proud), starToProud + 1);
}

TEST_F(ShowPlayed, AJudgeIsThankedByWinnersAndResentedForLowScores) {
    // The judge is also named as a winner and gets a score of 2 below, to show that a judge keeps
    // no grudge memory about itself.
    ShowOutcome outcome = finished({star, judge});
    outcome.roles = {{"judge", judge}};
    const core::Uuid six = add("Six");
    // A 5 is low enough to be resented and a 6 is not, so the limit lies between the two.
    outcome.scores = {{star, 9}, {proud, 5}, {judge, 2}, {six, 6}};
    const double starToJudge = affinity(star, judge), proudToJudge = affinity(proud, judge);
    (void)group::showPlayed(world.brain, outcome);
    // Roles and contestants share the stage: here only the judge, so no +1 anywhere.
    EXPECT_DOUBLE_EQ(affinity(star, judge), starToJudge + 3);
    EXPECT_DOUBLE_EQ(affinity(proud, judge), proudToJudge - 3);
    EXPECT_EQ(texts(proud), std::vector<std::string>{"{judge} gave me a {score} on {show}."});
    EXPECT_EQ(world.brain.memories(proud)[0].params.at("score"), "5");
    // The judge is stored in the form petParam builds from the id, while the score is kept as
    // plain text.
    EXPECT_EQ(world.brain.memories(proud)[0].params.at("judge"), Memory::petParam(judge));
    EXPECT_EQ(texts(judge), std::vector<std::string>{"Won {show}. Still glowing."}) << "no low score of its own";
    EXPECT_TRUE(texts(six).empty());
}

TEST_F(ShowPlayed, StoryRolesRememberTheirPart) {
    const core::Uuid away = add("Away");
    sendAway(away);
    struct Case {
        std::map<std::string, core::Uuid> roles;
        std::vector<std::string> star, proud;
    };
    // Being caught comes first: a pet that is both culprit and detective keeps just that one
    // memory. The detective remembers the case when the culprit is another pet and present; with
    // the culprit away or not named, nothing is stored.
    const Case cases[] = {
        {{{"culprit", star}, {"detective", proud}}, {"Got caught on {show}. Worth it."}, {"Cracked the case on {show}: it was {culprit}."}},
        {{{"culprit", star}, {"detective", star}}, {"Got caught on {show}. Worth it."}, {}},
        {{{"culprit", away}, {"detective", proud}}, {}, {}},
        {{{"detective", proud}}, {}, {}},
        {{{"little", star}, {"astronaut", proud}}, {"Out-thought a giant on {show}. Then we were friends."}, {"Planted our flag on the moon."}},
        {{{"little", away}}, {}, {}},
    };
    for (const auto& c : cases) {
        // Clears the memories of the case before, since the expected lists are exact.
        std::erase_if(world.brain.household.memories, [](const Memory&) { return true; });
        ShowOutcome outcome = finished();
        outcome.roles = c.roles;
        (void)group::showPlayed(world.brain, outcome);
        EXPECT_EQ(texts(star), c.star);
        EXPECT_EQ(texts(proud), c.proud);
    }
    // The detective remembers the case even when away.
    std::erase_if(world.brain.household.memories, [](const Memory&) { return true; });
    ShowOutcome outcome = finished();
    outcome.roles = {{"culprit", star}, {"detective", away}};
    (void)group::showPlayed(world.brain, outcome);
    EXPECT_EQ(texts(away), std::vector<std::string>{"Cracked the case on {show}: it was {culprit}."});
    EXPECT_EQ(world.brain.memories(star).front().kind, MemoryKind::show);
}

TEST_F(ShowPlayed, UpToSixPresentPetsBondPairByPair) {
    std::vector<core::Uuid> cast{star, proud, judge};
    for (int i = 0; i < 4; ++i) cast.push_back(add("Extra" + std::to_string(i)));
    // One pet has nobody to bond with, six is the largest group that bonds, and at seven the
    // bonding is skipped for the whole group, not cut down to six pets.
    for (const std::size_t size : {std::size_t{1}, std::size_t{6}, std::size_t{7}}) {
        // Taken anew for each size, because affinities raised in one round carry over to the next.
        std::map<std::pair<core::Uuid, core::Uuid>, double> before;
        for (const auto& a : cast)
            for (const auto& b : cast)
                if (a != b) before[{a, b}] = affinity(a, b);
        ShowOutcome outcome = finished();
        // The host holds a role but is no contestant, so both lists count toward the size: 6 means
        // five contestants and the host.
        outcome.contestants.assign(cast.begin() + 1, cast.begin() + static_cast<long>(size));
        outcome.roles = {{"host", cast[0]}};
        (void)group::showPlayed(world.brain, outcome);
        int raised = 0;
        for (const auto& [pair, was] : before) {
            const double now = affinity(pair.first, pair.second);
            if (now != was) {
                EXPECT_DOUBLE_EQ(now, was + 1);
                ++raised;
            }
        }
        // Affinity runs one way, so six pets make 6 * 5 = 30 raised entries out of the 7 * 6 = 42
        // recorded.
        EXPECT_EQ(raised, size == 6 ? 30 : 0) << size;
    }
}

TEST_F(ShowPlayed, TheLogKeepsTheNewest40AndTheFirstGardenDay) {
    const core::Date before = core::Date::now();
    // 41 shows are one more than the log holds, so show0 drops off the front and show1 becomes the
    // oldest.
    for (int i = 0; i < 41; ++i) {
        ShowOutcome outcome = finished();
        outcome.show = "show" + std::to_string(i);
        (void)group::showPlayed(world.brain, outcome);
    }
    const ShowLog& log = *world.brain.household.shows;
    ASSERT_EQ(log.records.size(), 40u);
    EXPECT_EQ(log.records.front().show, "show1");
    EXPECT_EQ(log.records.back().show, "show40");
    EXPECT_GE(log.records.back().at, before);
    EXPECT_FALSE(log.gardenPlanted);

    ShowOutcome garden = finished();
    garden.show = "garden";
    const int firstDay = world.brain.household.day;
    (void)group::showPlayed(world.brain, garden);
    // The second garden comes three days later and gets its own record, but gardenPlanted keeps
    // the day of the first.
    world.brain.household.day += 3;
    (void)group::showPlayed(world.brain, garden);
    EXPECT_EQ(world.brain.household.shows->gardenPlanted, firstDay);
    EXPECT_EQ(world.brain.household.shows->records.back().day, firstDay + 3);

    // A log read back from outside keeps its newest 40 as well.
    Household restored = world.brain.household;
    // Five old entries in front of 40 make 45. boundRestored has to cut from the front, or the
    // newest records would be lost.
    restored.shows->records.insert(restored.shows->records.begin(), 5, ShowRecord{.show = "old"});
    group::boundRestored(restored);
    EXPECT_EQ(restored.shows->records.size(), 40u);
    EXPECT_NE(restored.shows->records.front().show, "old");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
