/*
 * Pins how SoundPlayer decides what is heard, using a fake output and a clock moved by hand.
 * Voices and talks pass through one cadence that refuses them while earlier sound is still
 * playing; effects skip that gate but lengthen the queue the next voice waits for. Around this sit
 * the caches, the idle stop that releases the stream, and the retry after a device refuses.
 */
#include "audio/player/SoundPlayer.hpp"

#include "audio/effects/SoundEffects.hpp"
#include "audio/player/FakeOutput.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace kobble::audio {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;

// Admission blocks for the longer of 0.4 s and the given duration plus 0.15 s. For 0.2 the sum is
// 0.35, so 0.4 wins; for 1.0 it is 1.15.
TEST(VoiceCadence, BlocksForTheVoiceAndABreath) {
    struct Case {
        double duration;
        double blockedFor;
    };
    // 0.2 s: the minimum spacing; 1 s: its end and a breath; a 0.5 s voice behind 2 s of queue.
    const Case cases[] = {{0.2, 0.4}, {1.0, 1.15}, {2.5, 2.65}};
    for (const auto& c : cases) {
        VoiceCadence cadence;
        ASSERT_TRUE(cadence.admit(c.duration, 10));
        EXPECT_NEAR(cadence.nextCall, 10 + c.blockedFor, 1e-12) << c.duration;
        EXPECT_FALSE(cadence.isReady(10 + c.blockedFor - 0.01));
        // A refused call must leave nextCall where it was. If it moved the time on, the isReady
        // check below would fail.
        EXPECT_FALSE(cadence.admit(0.1, 10 + c.blockedFor - 0.01));
        // The tiny margin absorbs rounding in the sum of start and blocked time.
        EXPECT_TRUE(cadence.isReady(10 + c.blockedFor + 1e-9));
    }
    VoiceCadence cadence;
    // Durations that are zero, negative or not finite are refused and leave the cadence equal to a
    // new one, so a bad value cannot hold up later voices.
    for (double bad : {0.0, -1.0, double(NAN), double(INFINITY)})
        EXPECT_FALSE(cadence.admit(bad, 10));
    EXPECT_EQ(cadence, VoiceCadence{});
}

// Keep player declared last: members are destroyed in reverse order, and the player still cancels
// its timer on the clock as it goes.
class SoundPlayerTest : public ::testing::Test {
protected:
    testing::FakeOutput output;
    testing::ManualPlayerClock clock;
    SoundPlayer player{output, clock};

    void SetUp() override { player.setEnabled(true); }

    static PetVoice voice(Kind kind) { return PetVoice::fromMood(kind, Mood::happy, 1.0, false); }
    static double seconds(const SoundBuffer& b) { return double(b->size()) / sampleRate; }
};

// Calls every play overload used in these tests once. The disabled check has to come before the
// output is started and before anything is cached, or one of the zeros would change.
TEST_F(SoundPlayerTest, DisabledPlaysAndCachesNothing) {
    player.setEnabled(false);
    player.play(SoundEffect::pop);
    player.play(voice(Kind::cat), 1);
    player.play(PetTalk{voice(Kind::cat), "hello"});
    EXPECT_EQ(output.starts, 0);
    EXPECT_EQ(player.cachedVoices(), 0u);
    EXPECT_EQ(player.cachedTalks(), 0u);
}

TEST_F(SoundPlayerTest, PlaysInOrderAndDropsVoicesThatComeTooSoon) {
    player.play(voice(Kind::cat), 1);
    // 0.1 s is well inside the block left by the cat's voice, which is at least 0.4 s.
    clock.advance(0.1);
    player.play(voice(Kind::dog), 1);             // another pet, too soon: dropped
    player.play(SoundEffect::ding);               // effects always play
    player.play(PetTalk{voice(Kind::owl), "hi"}); // talks share the cadence
    const auto played = output.played();
    ASSERT_EQ(played.size(), 2u);
    // The buffers are shared pointers, so they are dereferenced to compare samples rather than
    // addresses.
    EXPECT_EQ(*played[0], voice(Kind::cat).samples());
    EXPECT_EQ(*played[1], samples(SoundEffect::ding));
    EXPECT_EQ(output.starts, 1);
    EXPECT_EQ(player.cachedVoices(), 1u); // the refused voice was not even synthesized
}

TEST_F(SoundPlayerTest, NextVoiceWaitsForTheQueueToEnd) {
    player.play(SoundEffect::rumble); // 2.2 s
    player.play(voice(Kind::cat), 1);
    const auto played = output.played();
    ASSERT_EQ(played.size(), 2u);
    // Both sounds are queued at the same instant, so the whole 2.2 s rumble is still ahead of the
    // voice. The block covers the rumble, the voice and the 0.15 s breath, and the two clock steps
    // land 0.01 s before and after its end.
    const double blocked = 2.2 + seconds(played[1]) + 0.15;
    clock.advance(blocked - 0.01);
    player.play(voice(Kind::dog), 1);
    EXPECT_EQ(output.played().size(), 2u);
    clock.advance(0.02);
    player.play(voice(Kind::dog), 1);
    EXPECT_EQ(output.played().size(), 3u);
}

TEST_F(SoundPlayerTest, VolumeIsGainTimesMasterHeldAtOne) {
    player.play(SoundEffect::pop);
    player.setVolume(0.5f);
    // Each one-second wait lets the next voice past the cadence, so that its volume is recorded.
    clock.advance(1);
    player.play(voice(Kind::cat), 2);
    clock.advance(1);
    player.play(voice(Kind::dog), 0.5f);
    player.setVolume(0.6f);
    player.play(voice(Kind::fox), 2); // refused by the cadence: no volume change
    player.setVolume(NAN);             // a broken setting plays nothing rather than anything
    player.play(SoundEffect::pop);
    // In order: the pop at 0.6, the new master 0.5, then 2 × 0.5 = 1.0, 0.5 × 0.5 = 0.25 and the
    // master 0.6. NaN is turned into 0 both when it is set and for the last pop. setVolume writes
    // to the running stream at once.
    EXPECT_EQ(output.streams.at(0)->volumes, (std::vector<float>{0.6f, 0.5f, 1.0f, 0.25f, 0.6f, 0.0f, 0.0f}));
}

TEST_F(SoundPlayerTest, IdleStopReleasesTheOutputFourSecondsAfterTheQueue) {
    player.play(SoundEffect::bell); // 1.7 s
    ASSERT_TRUE(player.isRunning());
    // The bell ends at 1.7 s and the idle wait is 4 s, so the release falls at 5.7 s; the steps
    // stop 0.01 s either side of it.
    clock.advance(1.7 + 4 - 0.01);
    EXPECT_TRUE(player.isRunning());
    clock.advance(0.02);
    EXPECT_FALSE(player.isRunning());
    EXPECT_TRUE(output.streams.at(0)->released);
    player.play(SoundEffect::pop);
    EXPECT_EQ(output.starts, 2);
    EXPECT_EQ(output.streams.size(), 2u);
}

TEST_F(SoundPlayerTest, StopResetsTheCadenceButKeepsTheCaches) {
    player.play(voice(Kind::cat), 1);
    player.stop();
    EXPECT_FALSE(player.isRunning());
    // stop has to cancel the idle timer as well, or it would later fire for a stream that is
    // already gone.
    EXPECT_EQ(clock.pending(), 0u);
    player.play(voice(Kind::dog), 1); // admitted at once
    // Counts across both streams: the first was released by stop, and the dog's voice started a
    // second.
    EXPECT_EQ(output.played().size(), 2u);
    EXPECT_EQ(player.cachedVoices(), 2u);
}

TEST_F(SoundPlayerTest, ADeadStreamIsReplaced) {
    player.play(SoundEffect::pop);
    // The player must look at isRunning before queuing, so the boop lands on the new stream
    // instead of being lost in the dead one.
    output.streams.at(0)->running = false;
    player.play(SoundEffect::boop);
    EXPECT_EQ(output.starts, 2);
    EXPECT_EQ(output.streams.at(1)->queued.size(), 1u);
}

// The first refusal opens a pause that lasts beyond 2.9 s and is over by 3.1 s. Sounds asked for
// meanwhile are dropped, not saved up: once the device accepts, only the ding is heard.
TEST_F(SoundPlayerTest, ARefusingDeviceIsAskedAgainOnlyAfterAPause) {
    output.refuse = true;
    player.play(SoundEffect::pop);
    player.play(SoundEffect::boop);
    clock.advance(2.9);
    player.play(SoundEffect::beep);
    EXPECT_EQ(output.starts, 1);
    clock.advance(0.2);
    output.refuse = false;
    player.play(SoundEffect::ding);
    EXPECT_EQ(output.starts, 2);
    ASSERT_EQ(output.played().size(), 1u);
    EXPECT_EQ(*output.played()[0], samples(SoundEffect::ding));
}

TEST_F(SoundPlayerTest, VoiceCacheIsEmptiedAtItsLimit) {
    const auto fill = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            // The pitch rises by 0.01 each time, which makes every voice a cache entry of its own.
            player.play(PetVoice::fromMood(Kind::mouse, Mood::sad, 0.5 + 0.01 * double(i), false), 1);
            player.stop(); // lets the next voice in at once
        }
    };
    fill(SoundPlayer::voiceCacheLimit);
    EXPECT_EQ(player.cachedVoices(), SoundPlayer::voiceCacheLimit);
    // One voice beyond the limit empties the whole cache before it is stored, so the count falls
    // to 1 instead of staying at the limit.
    player.play(voice(Kind::cat), 1);
    EXPECT_EQ(player.cachedVoices(), 1u);
}

TEST_F(SoundPlayerTest, TalkCacheIsEmptiedAtItsLimit) {
    for (std::size_t i = 0; i < SoundPlayer::talkCacheLimit; ++i) {
        // The voice stays the same and only the text differs, so the text must be part of what
        // tells cached talks apart.
        player.play(PetTalk{voice(Kind::cat), "line " + std::to_string(i)});
        player.stop();
    }
    EXPECT_EQ(player.cachedTalks(), SoundPlayer::talkCacheLimit);
    player.play(PetTalk{voice(Kind::cat), "one more"});
    EXPECT_EQ(player.cachedTalks(), 1u);
}

// Leaving the inner scope destroys the player while its timer is still pending. The timer has to
// go too, as its work would otherwise run for a destroyed player. The fixture's own player has
// played nothing, so the counts belong to shortLived alone.
TEST_F(SoundPlayerTest, GoingAwayCancelsTheIdleStop) {
    {
        SoundPlayer shortLived{output, clock};
        shortLived.setEnabled(true);
        shortLived.play(SoundEffect::pop);
        EXPECT_EQ(clock.pending(), 1u);
    }
    EXPECT_EQ(clock.pending(), 0u);
}

} // namespace
} // namespace kobble::audio
