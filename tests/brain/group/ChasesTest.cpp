/*
 * Checks what a chase, a bonk or a rescue does to the feelings, memories and simmering moods of
 * the pets involved. Chases and rescues call the group functions directly, while bonks go in
 * through Brain::handle as input. How the pet on the receiving end feels about the other decides
 * between play and offence, with the limit at 20. The last test follows the topics these events
 * leave into the shipped translations.
 */
#include "brain/fixtures/GroupWorld.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/text/Translations.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::BrainFixture;

struct Chases : testing::GroupWorld {
    core::Uuid chaser = add("Chaser");
    core::Uuid target = add("Target");
};

TEST_F(Chases, ATargetThatLikesTheChaserAtTwentyPlaysEvenWhenCaught) {
    world.setAffinity(target, chaser, 20);
    // The chaser's dislike doesn't matter: the target's 20 makes it play, and both sides gain 2.
    world.setAffinity(chaser, target, -50);
    const BrainEvents events = group::instinctChased(world.brain, chaser, target, true);
    EXPECT_DOUBLE_EQ(affinity(target, chaser), 22);
    EXPECT_DOUBLE_EQ(affinity(chaser, target), -48);
    EXPECT_EQ(events.back(), BrainEvent::speak(target, "chase.play"));
    EXPECT_TRUE(world.brain.memories(target).empty());
    EXPECT_FALSE(simmers::running(world.brain, target));
}

TEST_F(Chases, BelowTwentyACaughtTargetFumesAndRemembersAndAnEscapeMakesTheChaserSulk) {
    // Just under the limit, so being caught costs 4: 19.9 becomes 15.9.
    world.setAffinity(target, chaser, 19.9);
    (void)group::instinctChased(world.brain, chaser, target, true);
    EXPECT_DOUBLE_EQ(affinity(target, chaser), 15.9);
    EXPECT_EQ(simmers::running(world.brain, target)->style, Simmer::Style::cross);
    ASSERT_EQ(world.brain.memories(target).size(), 1u);
    EXPECT_EQ(world.brain.memories(target)[0].kind, MemoryKind::fight);

    // A separate brain, because the first one already holds a cross target and its memory.
    BrainFixture again;
    const core::Uuid c = again.add("C");
    const core::Uuid t = again.add("T");
    again.setAffinity(t, c, 19.9);
    // Leaves nothing but what the chase itself adds for the check on memories below.
    again.brain.household.memories.clear();
    (void)group::instinctChased(again.brain, c, t, false);
    // Getting away costs half as much as being caught: 19.9 less 2. No memory stays, and it is the
    // chaser who sulks.
    EXPECT_DOUBLE_EQ(again.brain.household.affinity(t, c), 17.9);
    EXPECT_TRUE(again.brain.memories(t).empty());
    EXPECT_FALSE(simmers::running(again.brain, t));
    EXPECT_EQ(simmers::running(again.brain, c)->style, Simmer::Style::sulk);
}

TEST_F(Chases, AFriendlyBonkLeavesNoMarkAndAHostileOneStingsThePetLandedOn) {
    const core::Uuid flung = chaser;
    const core::Uuid onto = target;
    // Exactly 20 still counts as friendly, so the bonk adds 1.
    world.setAffinity(onto, flung, 20);
    (void)world.brain.handle(BrainInput{input::Bonked{flung, onto}});
    EXPECT_DOUBLE_EQ(affinity(onto, flung), 21);
    EXPECT_TRUE(world.brain.memories(onto).empty());

    // Set afresh, so the loss of 5 is measured from zero and not from the 21 left by the friendly
    // bonk.
    world.setAffinity(onto, flung, 0);
    (void)world.brain.handle(BrainInput{input::Bonked{flung, onto}});
    EXPECT_DOUBLE_EQ(affinity(onto, flung), -5);
    EXPECT_EQ(simmers::running(world.brain, onto)->toward, flung);
    EXPECT_FALSE(simmers::running(world.brain, flung));
    ASSERT_EQ(world.brain.memories(onto).size(), 1u);
    EXPECT_EQ(world.brain.memories(onto)[0].templateText, "{b} fell out of the sky onto me.");
}

TEST_F(Chases, ARescueWarmsBothAndCoolsOnlyAChaserOtherThanTheHero) {
    const core::Uuid hero = world.add("Hero");
    // Read before the rescues, because the checks are about differences and not about where new
    // pets start.
    const double chaserToHero = affinity(chaser, hero);
    const double heroToTarget = affinity(hero, target);
    (void)group::rescued(world.brain, hero, target, hero);
    EXPECT_DOUBLE_EQ(affinity(hero, target), heroToTarget + 3);
    (void)group::rescued(world.brain, hero, target, chaser);
    // Just one step of 3 down: the first rescue names the hero as its own chaser and must not cool
    // anything.
    EXPECT_DOUBLE_EQ(affinity(chaser, hero), chaserToHero - 3);
    const auto memories = world.brain.memories(target);
    // One memory for each of the two rescues, the first included.
    ASSERT_EQ(memories.size(), 2u);
    EXPECT_DOUBLE_EQ(memories[0].salience, 0.7);
    EXPECT_EQ(memories[0].kind, MemoryKind::rescue);
    // A hero the household doesn't know: nothing happens.
    EXPECT_TRUE(group::rescued(world.brain, core::Uuid::random(), target, std::nullopt).empty());
}

// What a chase, a bonk or a rescue leaves between two pets is shown as their beef's topic
// ("beef: the chase"), so each shipped language has a text for it.
TEST_F(Chases, TheTopicsTheyLeaveReadInEveryShippedLanguage) {
    const core::Uuid hero = world.add("Hero");
    (void)group::instinctChased(world.brain, chaser, target, true);
    // Each topic is copied as soon as it arises, since the later rescue involves the hero and
    // target of the bonk again.
    const auto chased = world.brain.household.relationship(target, chaser)->topic;
    (void)world.brain.handle(BrainInput{input::Bonked{target, hero}});
    const auto bonked = world.brain.household.relationship(hero, target)->topic;
    (void)group::rescued(world.brain, hero, target, chaser);
    const auto rescued = world.brain.household.relationship(chaser, hero)->topic;
    // Has to stop the test when a topic is missing, because all three are dereferenced in the
    // loop.
    for (const auto& topic : {chased, bonked, rescued}) ASSERT_TRUE(topic.has_value());
    // Goes by the files in the folder, so a language added there is checked without a change here;
    // a file "en.json" would stand for "en".
    for (const auto& file : std::filesystem::directory_iterator(KOBBLE_SOURCE_DIR "/content/l10n")) {
        if (file.path().extension() != ".json") continue;
        const std::string language = file.path().stem().string();
        const auto texts = content::Translations::load(KOBBLE_SOURCE_DIR "/content", language);
        // The topic text itself is the key that must be present in the translations.
        for (const auto& topic : {*chased, *bonked, *rescued})
            EXPECT_TRUE(texts.strings.contains(topic)) << topic << " in " << language;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
