/*
 * Checks how pets answer a post by fixing the draws that decide it. A test sets up affinities,
 * stores a post and lets the phones code work on it, then reads the stored post, the returned
 * events or the generator state. The tests on likes and ratios also plant a generator in the day's
 * streams before react runs, so a threshold can be hit from either side.
 */
#include "brain/phones/PhonesEvents.hpp"
#include "PhoneWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::PhoneWorld;

struct PostReactions : ::testing::Test {
    PhoneWorld world;
    Brain& brain = world.brain;
    core::Uuid author = world.add("Miso");

    // The returned copy is taken after react has updated the stored post; the events are dropped.
    Post reacted(const core::Uuid& id) {
        phones::react(brain, id);
        return *phones::post(brain, id);
    }
};

TEST_F(PostReactions, AReaderLikesWhenItsDrawIsBelowItsChanceHeldBetweenTheFloorAndTheCeiling) {
    const core::Uuid reader = world.add("Pip");
    const struct {
        double affinity;
        bool crush;
        std::vector<std::string> traits;
        double chance;
    } cases[] = {{100, false, {}, 0.6}, {100, true, {}, 0.92}, {-100, false, {}, 0.02}, {0, false, {"shy"}, 0.1}};
    for (const auto& [affinity, crush, traits, chance] : cases) {
        SCOPED_TRACE(chance);
        for (Relationship& r : brain.household.relationships)
            if (r.from == reader && r.to == author) r.crush = crush;
        world.pet(reader).traits = traits;
        for (const bool below : {true, false}) {
            world.setAffinity(reader, author, affinity); // a like warms the reader a little
            const Post& post = world.storePost(author, PostKind::brag, brain.household.day);
            // For a chance of 0.6 the draw lands in [0.5999, 0.599999999) or in [0.600000001,
            // 0.6001). The gap of 1e-9 keeps rounding in the computed chance from deciding the
            // case.
            world.drawNextIn("post.like", below ? chance - 1e-4 : chance + 1e-9, below ? chance - 1e-9 : chance + 1e-4);
            EXPECT_EQ(reacted(post.id).likes.size(), below ? 1u : 0u) << (below ? "just below" : "at the chance");
        }
    }
}

TEST_F(PostReactions, ThePetAPostIsAboutNeverLikesItButStillDraws) {
    const core::Uuid target = world.add("Pip");
    world.setAffinity(target, author, 100);
    const Post& post = world.storePost(author, PostKind::shoutout, brain.household.day, target);
    // A draw below 0.01 is under even the 0.02 floor seen in the test above, so only being the
    // post's subject can stop this like.
    world.drawNextIn("post.like", 0, 0.01);
    const auto key = Seed::streamKey("post.like", brain.household.day);
    // drawNextIn has just stored this key, so at() finds it.
    const core::PCG32 before = brain.household.rngStates.at(key);
    EXPECT_TRUE(reacted(post.id).likes.empty());
    EXPECT_NE(brain.household.rngStates.at(key), before);
}

struct Ratio : PostReactions {
    core::Uuid shader = world.add("Sly");
    core::Uuid first = world.add("Bo");
    core::Uuid second = world.add("Cy");

    // Affinity has a direction: the shader dislikes the author, while both backers like the shader
    // and are neutral towards the author.
    Ratio() {
        world.setAffinity(shader, author, -50);
        for (const core::Uuid& backer : {first, second}) {
            world.setAffinity(backer, shader, 50);
            world.setAffinity(backer, author, 0);
        }
    }
};

TEST_F(Ratio, AShadeReplyBackedByTwoRatiosAPostWithoutLikesAndOneDoesNot) {
    for (const int backers : {1, 2}) {
        SCOPED_TRACE(backers);
        const Post& post = world.storePost(author, PostKind::brag, brain.household.day);
        const core::Uuid id = post.id;
        // The first draw passes 0.6 in both rounds; the second passes only when two backers are
        // wanted, so the reply ends up with one like or two.
        world.drawNext("post.ratio", [&](core::PCG32& g) { return g.unit() < 0.6 && (g.unit() < 0.6) == (backers == 2); });
        // Nobody likes the post; the shader throws shade.
        world.drawNext("post.like", [](core::PCG32& g) { return g.unit() >= 0.02 && g.unit() >= 0.2 && g.unit() >= 0.2; });
        world.drawNextIn("post.shade", 0, 0.45);
        const BrainEvents events = phones::react(brain, id);
        const Post after = *phones::post(brain, id);
        ASSERT_EQ(after.replies.size(), 1u);
        EXPECT_EQ(after.replies[0].likes, backers);
        // Against a post with no likes, one like on the reply is too few for a ratio and two are
        // enough.
        EXPECT_EQ(after.ratioed, backers == 2);
        const bool reported = std::ranges::any_of(events, [](const BrainEvent& e) { return e.is<event::Ratioed>(); });
        EXPECT_EQ(reported, backers == 2);
    }
}

TEST_F(PostReactions, ANamedVentReachesItsTargetAndABurnerNeverDoes) {
    const core::Uuid target = world.add("Pip");
    const Post& named = world.storePost(author, PostKind::vent, brain.household.day, target);
    const BrainEvents events = phones::react(brain, named.id);
    const auto remembered = std::ranges::find_if(events, [&](const BrainEvent& e) {
        const auto* added = e.as<event::MemoryAdded>();
        return added && added->memory.owner == target;
    });
    // The next line dereferences the iterator, so the test has to stop here if nothing was found.
    ASSERT_NE(remembered, events.end());
    EXPECT_EQ(remembered->as<event::MemoryAdded>()->memory.templateText, "{a} posted about me. By name.");

    Post& burner = world.storePost(author, PostKind::vent, brain.household.day, target);
    burner.burner = true;
    // Counted after the named vent, so the memory that one left is already included.
    const auto memories = brain.household.memories.size();
    const Post copy = burner;
    // Calling targetSees directly tests this step alone, without the draws and other readers of
    // react.
    EXPECT_TRUE(phones::targetSees(brain, copy, target).empty());
    EXPECT_EQ(brain.household.memories.size(), memories);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
