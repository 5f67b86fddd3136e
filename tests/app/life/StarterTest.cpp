/*
 * These tests complete starter tasks through the rig's life() and then read what the rig recorded:
 * settings, changes performed, stage effects, spoken lines and sounds. They pin the reward to the
 * eighth distinct task and to a single time, with or without pets out. The last test checks that
 * titles and hints are distinct.
 */
#include "app/fixtures/LifeRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// The reward tests need eight different tasks here, since a repeated one would not count towards
// the reward.
constexpr StarterTask all[] = {StarterTask::later,  StarterTask::pet,     StarterTask::open, StarterTask::toss,
                               StarterTask::remind, StarterTask::checkin, StarterTask::hold, StarterTask::surprise};

TEST(Starter, TheEighthDistinctTaskIsRewardedOnceWithConfettiALineAndTheHorn) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Uuid pip = rig.addPet("Pip", false);
    for (const StarterTask task : all) {
        // Checked before the task is completed, so after seven tasks at two calls each, 14 calls
        // in all, the reward must still be off.
        EXPECT_FALSE(rig.settings.starterRewarded);
        rig.life().completeStarter(task);
        rig.life().completeStarter(task);
    }
    EXPECT_EQ(rig.settings.starterDone.size(), 8u);
    EXPECT_TRUE(rig.settings.starterRewarded);
    EXPECT_EQ(rig.performed, 1) << "the party hat goes to the household";
    EXPECT_EQ(rig.effects, (std::vector<std::pair<core::Uuid, brain::StageEffect>>{
                               {momo, brain::StageEffect::confetti}, {pip, brain::StageEffect::confetti}}));
    EXPECT_EQ(rig.spoken, (std::vector<std::pair<core::Uuid, std::string>>{{momo, "starter.done"}}));
    EXPECT_EQ(rig.sounds, std::vector<audio::SoundEffect>{audio::SoundEffect::horn});

    // With the list emptied but starterRewarded still set, a second full round shows that the flag
    // alone stops recording and a second horn.
    rig.settings.starterDone.clear();
    for (const StarterTask task : all) rig.life().completeStarter(task);
    EXPECT_TRUE(rig.settings.starterDone.empty()) << "once rewarded nothing more is recorded";
    EXPECT_EQ(rig.sounds.size(), 1u);
}

TEST(Starter, ARewardWithNobodyOutStillCountsAndSoundsTheHorn) {
    LifeRig rig;
    for (const StarterTask task : all) rig.life().completeStarter(task);
    EXPECT_TRUE(rig.settings.starterRewarded);
    EXPECT_TRUE(rig.effects.empty());
    EXPECT_TRUE(rig.spoken.empty());
    EXPECT_EQ(rig.sounds.size(), 1u);
}

TEST(Starter, EveryTaskHasItsOwnTitleAndHint) {
    std::set<std::string> texts;
    for (const StarterTask task : all) {
        EXPECT_TRUE(texts.insert(title(task)).second);
        EXPECT_TRUE(texts.insert(detail(task)).second);
    }
    EXPECT_EQ(title(StarterTask::remind), "Set a quick reminder");
    EXPECT_EQ(detail(StarterTask::hold), "A note now, or Ctrl+Alt+C for what you copied.");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
