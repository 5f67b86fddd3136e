#include "app/fixtures/BridgeFixture.hpp"
#include "app/glue/voices/PetVoices.hpp"
#include "audio/pets/PetVoice.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

audio::PetVoice happyVoice() { return audio::PetVoice::fromCall(core::Kind::cat, audio::VoiceCall::happy, 1.0); }

// A pet that left and comes back is not held to the gap of the voice it had before.
TEST(PetVoices, APetTheGlueForgetsMayVoiceAgainAtOnce) {
    BridgeFixture f(2);
    auto& voices = f.bridge->voices();
    voices.gateVoice(f.id(0), happyVoice(), 1.0f, SoundReason::moment);
    voices.gateVoice(f.id(1), happyVoice(), 1.0f, SoundReason::moment);
    ASSERT_EQ(f.sounds.voices.size(), 2u);

    f.bridge->forgetPet(f.id(0));
    EXPECT_FALSE(voices.lastVoice().contains(f.id(0)));
    EXPECT_TRUE(voices.lastVoice().contains(f.id(1))) << "only the pet that left is forgotten";
    voices.gateVoice(f.id(0), happyVoice(), 1.0f, SoundReason::moment);
    voices.gateVoice(f.id(1), happyVoice(), 1.0f, SoundReason::moment);
    EXPECT_EQ(f.sounds.voices.size(), 3u);
}

// Ambient sounds are off by default, which the babble does not ask; the voice gap it keeps.
TEST(PetVoices, TheBabbleKeepsTheVoiceGapButIsNotRationedAsAmbient) {
    BridgeFixture f(1);
    auto& voices = f.bridge->voices();
    voices.talk(f.id(0), "hello");
    ASSERT_EQ(f.sounds.talks.size(), 1u);
    EXPECT_EQ(f.sounds.talks[0].text, "hello");
    EXPECT_EQ(f.hooks.recordedVoices.size(), 1u);

    f.advance(PetVoices::voiceGap / 2);
    voices.talk(f.id(0), "again");
    EXPECT_EQ(f.sounds.talks.size(), 1u) << "within the voice gap";
    EXPECT_EQ(f.hooks.recordedVoices.size(), 2u) << "the replay keeps it all the same";
    f.advance(PetVoices::voiceGap);
    voices.talk(f.id(0), "again");
    EXPECT_EQ(f.sounds.talks.size(), 2u);
}

// Alerts and drop-ins voice a pet without keeping the voice in the replay; a voice too soon is
// not kept either way.
TEST(PetVoices, AVoiceOutOfTheReplayIsStillHeardAndStamped) {
    BridgeFixture f(1);
    auto& voices = f.bridge->voices();
    voices.gateVoice(f.id(0), happyVoice(), 1.0f, SoundReason::alert, false);
    EXPECT_TRUE(f.hooks.recordedVoices.empty());
    ASSERT_EQ(f.sounds.voices.size(), 1u);
    EXPECT_TRUE(voices.lastVoice().contains(f.id(0)));

    voices.gateVoice(f.id(0), happyVoice(), 1.0f, SoundReason::alert);
    EXPECT_TRUE(f.hooks.recordedVoices.empty()) << "too soon after the last";
    EXPECT_EQ(f.sounds.voices.size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
