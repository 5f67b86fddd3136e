/*
 * Covers how posts get into the feed: by the chance on each tick, by catching up after an absence,
 * and by direct publishing. Ticks and postSomething are held back by switches and daily limits,
 * while publish stores whatever lead it is given and only trims the feed. Leads come from memories
 * through leadFromMemory, which picks the other pet, the item or topic, and a voice line. The
 * random streams live in the household, which is why a test can arm a draw, compare stream states,
 * or replay a copied brain and expect equal results.
 */
#include "brain/phones/PhonesEvents.hpp"
#include "PhoneWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::PhoneWorld;

struct PhoneFeed : testing::TwoPhones {
    // Counts through the public accessor, which can be used before the household has any phone
    // state.
    std::size_t posts() { return phones::phones(brain).feed.size(); }
};

TEST_F(PhoneFeed, ATickPostsWhenItsDrawIsBelowTheChanceOfTheHouseholdsChaos) {
    // Each step in chaos doubles the chance, from 0.006 to 0.012 to 0.024.
    const std::pair<ChaosLevel, double> chances[] = {
        {ChaosLevel::chill, 0.006}, {ChaosLevel::normal, 0.012}, {ChaosLevel::unhinged, 0.024}};
    for (const auto& [chaos, chance] : chances) {
        SCOPED_TRACE(chance);
        brain.household.chaos = chaos;
        // Clearing the state empties the feed, so the count of one at the end holds for each level
        // and earlier posts can't use up the daily limit.
        brain.household.phones.reset();
        // This draw lies at or just above the chance and must fail. The later one lies just below
        // it and must post, which pins the limit from both sides.
        world.drawNextIn("post.tick", chance, chance + 0.001);
        EXPECT_TRUE(phones::phoneTick(brain).empty());
        world.drawNextIn("post.tick", chance - 0.001, chance);
        const BrainEvents events = phones::phoneTick(brain);
        ASSERT_FALSE(events.empty());
        EXPECT_TRUE(events.front().is<event::Posted>());
        EXPECT_EQ(posts(), 1u);
    }
}

TEST_F(PhoneFeed, NothingPostsOrDrawsWithoutPhonesOrWhileTheZidaAreAway) {
    const auto expectNothing = [&](const char* why) {
        SCOPED_TRACE(why);
        const auto draws = brain.household.rngStates;
        // A draw under 0.001 would pass even at the lowest chance of 0.006, so an empty result can
        // only come from the switch under test.
        world.drawNextIn("post.tick", 0, 0.001);
        const auto armed = brain.household.rngStates;
        EXPECT_TRUE(phones::phoneTick(brain).empty());
        EXPECT_FALSE(brain.household.phones);
        // Equality with the armed state shows that the tick did not consume the waiting draw. The
        // saved states are then put back so the armed draw can't leak into the next case.
        EXPECT_EQ(brain.household.rngStates, armed);
        brain.household.rngStates = draws;
    };
    brain.household.petPhones = false;
    expectNothing("phones switched off");
    EXPECT_TRUE(phones::postSomething(brain, miso, std::nullopt).empty());
    // Two hours away is long enough for a catch-up to post, so the empty result shows that the
    // switch stops this path as well.
    EXPECT_TRUE(phones::catchUpFeed(brain, world.clock->now(), world.clock->now().adding(7200)).empty());
    EXPECT_FALSE(brain.household.phones);
    // An unset value counts as phones on. Without this reset the focus and hidden cases would pass
    // for the wrong reason.
    brain.household.petPhones.reset();
    brain.context.focusActive = true;
    expectNothing("a focus session");
    brain.context.focusActive = false;
    brain.context.zidaHidden = true;
    expectNothing("the zida hidden");
}

TEST_F(PhoneFeed, PublishingThe61stPostDropsTheOldest) {
    for (int n = 0; n < 60; ++n) world.storePost(pip, PostKind::hotTake, brain.household.day);
    // Both ids are noted before publishing, because the front of the feed changes with it: the
    // second post must become the first.
    const core::Uuid oldest = world.phones().feed.front().id;
    const core::Uuid second = world.phones().feed[1].id;
    const phones::PostLead lead{.kind = PostKind::brag, .voice = "Won a fight today. Not naming names.", .weight = 1};
    const BrainEvents events = phones::publish(brain, lead, miso, world.clock->now());
    ASSERT_EQ(posts(), 60u);
    EXPECT_EQ(world.phones().feed.front().id, second);
    EXPECT_FALSE(phones::post(brain, oldest));
    EXPECT_EQ(world.phones().feed.back().author, miso);
    ASSERT_FALSE(events.empty());
    // The event carries the post as it was stored, so a listener needs no second lookup.
    EXPECT_EQ(events.front().as<event::Posted>()->post, world.phones().feed.back());
}

TEST_F(PhoneFeed, ACatchUpPostsOnceUnderAnHourAndTwiceAfterEvenlySpread) {
    const core::Date start = world.clock->now();
    const struct {
        double minutes;
        // The posts split the absence into equal parts: one post over 30 minutes lands at 30 / 2 =
        // 15, and two over 300 land at 100 and 200. At 19 minutes there is none.
        std::vector<double> postedAt;
    } cases[] = {{19, {}}, {30, {15}}, {300, {100, 200}}};
    for (const auto& [minutes, postedAt] : cases) {
        SCOPED_TRACE(minutes);
        // Each case starts with no posts, so neither the daily limits nor the times of an earlier
        // case affect it.
        brain.household.phones.reset();
        phones::catchUpFeed(brain, start, start.adding(minutes * 60));
        std::vector<double> at;
        for (const Post& post : phones::phones(brain).feed) at.push_back((post.at.secondsSince1970 - start.secondsSince1970) / 60);
        EXPECT_EQ(at, postedAt);
    }
}

TEST_F(PhoneFeed, PostingKeepsToItsDailyLimits) {
    const int today = brain.household.day;
    for (int n = 0; n < 2; ++n) world.storePost(miso, PostKind::vent, today);
    EXPECT_TRUE(phones::postSomething(brain, miso, std::nullopt).empty()) << "two posts a pet a day";
    EXPECT_FALSE(phones::postSomething(brain, pip, std::nullopt).empty());
    // The fixture stores posts without asking about limits. With two by Miso, one just posted by
    // Pip and these five, the day stands at eight.
    for (int n = 0; n < 5; ++n) world.storePost(pip, PostKind::hotTake, today);
    ASSERT_EQ(posts(), 8u);
    EXPECT_TRUE(phones::postSomething(brain, std::nullopt, std::nullopt).empty()) << "eight posts a day";
    const phones::PostLead lead{.kind = PostKind::brag, .voice = "Won a fight today. Not naming names.", .weight = 1};
    // Code that calls publish directly has to check the daily limits itself.
    EXPECT_FALSE(phones::publish(brain, lead, pip, world.clock->now()).empty()) << "publishing itself has no limit";
}

TEST_F(PhoneFeed, LeadsGrowFromRecentMemoriesTheirRowsAndTheNamedPet) {
    // Builds a memory owned by Miso and asks for a lead with Miso as the author, so an actor other
    // than Miso is the candidate for the pet the post is about.
    const auto leadOf = [&](MemoryKind kind, std::vector<core::Uuid> actors, std::string templateText,
                            std::map<std::string, std::string> params = {}) {
        Memory memory;
        memory.id = brain.newID();
        memory.owner = miso;
        memory.kind = kind;
        memory.actors = std::move(actors);
        memory.templateText = std::move(templateText);
        memory.params = std::move(params);
        return phones::leadFromMemory(brain, memory, miso);
    };
    const auto borrowed = leadOf(MemoryKind::borrow, {miso, pip}, "{other} broke my {item}. Again.", {{"item", "mug"}});
    ASSERT_TRUE(borrowed);
    EXPECT_EQ(borrowed->about, pip) << "the first actor that is not the author";
    EXPECT_EQ(borrowed->item, "mug");
    // The voice keeps its placeholders. The names and the item are filled in later, when the post
    // is read.
    EXPECT_EQ(borrowed->voice, "{about} broke my {item}. Rest in pieces.");
    EXPECT_FALSE(leadOf(MemoryKind::heist, {miso, pip}, "Took snacks.")) << "a heist names its first actor only";
    // There is no other pet in the actors and no project in the params, so neither a complaint nor
    // a brag can be built.
    EXPECT_FALSE(leadOf(MemoryKind::project, {miso}, "Someone knocked over my tower."));
    // The words about the knocked-over tower don't decide the kind by themselves: with the project
    // filled in and no other actor, the memory gives a brag.
    const auto bragged = leadOf(MemoryKind::project, {miso}, "Pip knocked over my tower but said my {project} was fun.",
                                {{"project", "tower"}});
    ASSERT_TRUE(bragged);
    EXPECT_EQ(bragged->kind, PostKind::brag);
    // The memories as the household's surprises write them.
    const auto gift = leadOf(MemoryKind::gift, {pip, miso}, "{a} gave me {gift}", {{"gift", "a shiny button"}});
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->about, pip) << "the giver";
    EXPECT_EQ(gift->topic, "a shiny button");
    // A gift memory without its param still makes a lead and falls back to a general wording,
    // unlike a chat without a topic, which makes none.
    EXPECT_EQ(leadOf(MemoryKind::gift, {pip, miso}, "{a} gave me {gift}")->topic, "a gift");
    const auto chat = leadOf(MemoryKind::chat, {miso, pip}, "had a nice chat with {b} about {topic}", {{"topic", "clouds"}});
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->about, pip);
    EXPECT_EQ(chat->topic, "clouds");
    EXPECT_FALSE(leadOf(MemoryKind::chat, {miso, pip}, "Got the giggles, got spotted, ran off. Funny now."))
        << "the giggles are no chat about anything";
    EXPECT_FALSE(leadOf(MemoryKind::bystander, {miso}, "I cheered.")) << "no other pet, no lead";
}

TEST_F(PhoneFeed, TheSubtweetChanceFollowsThePostersTraits) {
    const std::pair<std::vector<std::string>, double> cases[] = {
        {{}, 0.3}, {{"sneaky", "shy"}, 0.85}, {{"loud", "dramatic"}, 0.05}, {{"holdsGrudges", "judgy"}, 0.55}};
    for (const auto& [traits, chance] : cases) {
        Pet pet;
        pet.traits = traits;
        EXPECT_NEAR(phones::subtweetChance(pet), chance, 1e-12);
    }
}

TEST_F(PhoneFeed, TheSameHouseholdAndDayPostAlike) {
    world.setAffinity(pip, miso, 60);
    world.pet(miso).outfit = {"hat.red"};
    // Copied after the setup, so both brains begin with the same streams, memories and
    // relationships and any later difference comes from the ticks.
    Brain copy = brain;
    for (int tick = 0; tick < 400; ++tick) {
        const BrainEvents ours = phones::phoneTick(brain);
        EXPECT_EQ(ours, phones::phoneTick(copy));
    }
    // Without at least one post the two households could agree simply because nothing had
    // happened.
    EXPECT_GT(posts(), 0u);
    EXPECT_EQ(brain.household, copy.household);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
