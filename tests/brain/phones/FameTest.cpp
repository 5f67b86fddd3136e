/*
 * Follows a fame arc from the viral roll to its end as faded, cancelled or redeemed. A post is
 * stored first, considerViral may start an arc for its author, and tidyFame moves that arc on once
 * the household's day has advanced. The tests steer both rolls by arming the "viral" and "cancel"
 * streams with a narrow range, so each outcome is certain. Scene lookups and phone effects work on
 * the same stored arcs.
 */
#include "brain/phones/PhonesEvents.hpp"
#include "PhoneWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

struct Fame : testing::TwoPhones {
    // Stores a post by Miso and repeats Pip's id once per like, since only the number of likes
    // matters here. It returns the id, which stays usable when the feed grows.
    core::Uuid selfie(std::size_t likes = 0, PostKind kind = PostKind::selfie) {
        Post& post = world.storePost(miso, kind, brain.household.day);
        post.likes.assign(likes, pip);
        return post.id;
    }
    FameArc goViral() {
        // A draw below 0.01 is under the base chance of 0.05, so the post goes viral as long as no
        // arc is alive and the quiet days have passed.
        world.drawNextIn("viral", 0, 0.01);
        const BrainEvents events = phones::considerViral(brain, selfie());
        EXPECT_FALSE(events.empty());
        return *phones::arc(brain, miso);
    }
};

TEST_F(Fame, TheViralChanceGrowsWithLikesAndAShowyAuthor) {
    const struct {
        std::vector<std::string> traits;
        std::size_t likes;
        double chance;
    } cases[] = {{{}, 0, 0.05}, {{"loud"}, 0, 0.075}, {{"dramatic", "loud"}, 0, 0.075}, {{}, 4, 0.1}};
    for (const auto& [traits, likes, chance] : cases) {
        world.pet(miso).traits = traits;
        EXPECT_NEAR(phones::viralChance(world.pet(miso), likes), chance, 1e-12);
    }
}

TEST_F(Fame, OnlyABragSelfieOrThirstPostGoesViralAndNeverABurner) {
    for (const PostKind kind : {PostKind::vent, PostKind::shoutout, PostKind::hotTake, PostKind::trip}) {
        // Armed anew for each kind, with a draw so low that only the kind of post can be the
        // reason for the refusal.
        world.drawNextIn("viral", 0, 0.001);
        EXPECT_TRUE(phones::considerViral(brain, selfie(0, kind)).empty());
    }
    const core::Uuid burner = selfie();
    // The post stored by the line above is the last in the feed, so this marks that same post.
    world.phones().feed.back().burner = true;
    EXPECT_TRUE(phones::considerViral(brain, burner).empty());
    // The draw must be strictly below the chance: with no likes, a draw of 0.05 or just over fails
    // against 0.05.
    world.drawNextIn("viral", 0.05, 0.051);
    EXPECT_TRUE(phones::considerViral(brain, selfie()).empty()) << "at the chance";

    world.setAffinity(pip, miso, 10);
    world.drawNextIn("viral", 0.0499, 0.05);
    const BrainEvents events = phones::considerViral(brain, selfie(3));
    ASSERT_FALSE(events.empty());
    const FameArc arc = events.front().as<event::FameChanged>()->arc;
    EXPECT_EQ(arc.phase, FamePhase::viral);
    EXPECT_GE(arc.followers, 480);
    EXPECT_LE(arc.followers, 3600);
    EXPECT_EQ(brain.household.memories.back().templateText, "My post went viral. Is this what fame is?");
}

TEST_F(Fame, ANewArcWaitsFourQuietDaysAndForNoneAlive) {
    const FameArc first = goViral();
    world.drawNextIn("viral", 0, 0.001);
    EXPECT_TRUE(phones::considerViral(brain, selfie()).empty()) << "one alive at a time";
    // Changing the phase by hand leaves phaseDay alone, so the quiet days are still counted from
    // the day in the copied arc. Three days later is too soon, four is enough.
    world.phones().fame.back().phase = FamePhase::faded;
    brain.household.day = first.phaseDay + 3;
    world.drawNextIn("viral", 0, 0.001);
    EXPECT_TRUE(phones::considerViral(brain, selfie()).empty());
    brain.household.day = first.phaseDay + 4;
    world.drawNextIn("viral", 0, 0.001);
    EXPECT_FALSE(phones::considerViral(brain, selfie()).empty());
}

TEST_F(Fame, AViralDayEndsCancelledOrFadedAndACancellationIsForgivenTwoDaysOn) {
    const FameArc viral = goViral();
    world.setAffinity(pip, miso, 20);
    brain.household.day += 1;
    // A draw in the range just below 0.25 cancels the arc, while the one from 0.25 up at the end
    // of this test lets it fade.
    world.drawNextIn("cancel", 0.2, 0.25);
    const BrainEvents cancelled = phones::tidyFame(brain);
    ASSERT_FALSE(cancelled.empty());
    EXPECT_EQ(cancelled.back().as<event::FameChanged>()->arc.phase, FamePhase::cancelled);
    EXPECT_EQ(phones::apologyScenePet(brain), miso);

    brain.household.day += 1;
    EXPECT_TRUE(phones::tidyFame(brain).empty()) << "a day to think about it";
    brain.household.day += 1;
    const BrainEvents redeemed = phones::tidyFame(brain);
    ASSERT_FALSE(redeemed.empty());
    EXPECT_EQ(redeemed.back().as<event::FameChanged>()->arc.phase, FamePhase::redeemed);
    // The redeemed arc stays in the list under its old id, but arc no longer reports it, as it
    // counts as finished.
    EXPECT_FALSE(phones::arc(brain, miso));
    EXPECT_EQ(world.phones().fame.back().id, viral.id);

    // The wait between arcs applies after a redemption too, so four days pass before goViral can
    // succeed again.
    brain.household.day += 4;
    goViral();
    brain.household.day += 1;
    world.drawNextIn("cancel", 0.25, 0.26);
    EXPECT_EQ(phones::tidyFame(brain).back().as<event::FameChanged>()->arc.phase, FamePhase::faded);
}

TEST_F(Fame, AnArcOfAPetWhoLeftFadesSilentlyAndTheListKeepsEight) {
    // Ten arcs start on days 0 to 9. Keeping eight drops days 0 and 1, so the front of the list
    // must be day 2.
    for (int n = 0; n < 10; ++n)
        world.phones().fame.push_back(FameArc{brain.newID(), pip, FamePhase::faded, n, n, 100, std::nullopt, true});
    world.phones().fame.back().phase = FamePhase::viral;
    world.pet(pip).isStray = true;
    brain.household.day += 1;
    EXPECT_TRUE(phones::tidyFame(brain).empty());
    ASSERT_EQ(world.phones().fame.size(), 8u);
    EXPECT_EQ(world.phones().fame.back().phase, FamePhase::faded);
    EXPECT_EQ(world.phones().fame.front().startedDay, 2);
}

TEST_F(Fame, TheViralEffectMarksTheSceneAndTheApologyEffectRedeems) {
    goViral();
    EXPECT_EQ(phones::viralScenePet(brain), miso);
    const std::map<std::string, core::Uuid> roles{{"star", miso}};
    // The effect returns no events, yet it changes state: the viral scene is marked as played and
    // viralScenePet then finds nobody.
    EXPECT_TRUE(phones::applyPhone(brain, {"viral", "star"}, roles).empty());
    EXPECT_FALSE(phones::viralScenePet(brain));
    world.phones().fame.back().phase = FamePhase::cancelled;
    EXPECT_FALSE(phones::applyPhone(brain, {"apology", "star"}, roles).empty());
    EXPECT_EQ(world.phones().fame.back().phase, FamePhase::redeemed);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
