/*
 * Checks what decides whether a sound is heard. The bridge first asks whether sounds are allowed
 * at all and rations ambient ones, then a gate per pet spaces out voices. Voices enter as stage
 * reports; f.hooks.recordedVoices holds those kept for the replay and f.sounds those played, and
 * comparing the two shows where a voice was stopped. Time moves through f.advance, so the limits
 * can be met exactly.
 */
#include "app/fixtures/BridgeFixture.hpp"
#include "stage/types/HideReason.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using audio::VoiceCall;

TEST(SoundGates, AmbientSoundsAreRationedAndTheGapIsExclusive) {
    BridgeFixture f(1);
    auto& bridge = *f.bridge;
    EXPECT_FALSE(bridge.allowAmbient(SoundReason::ambient)) << "ambient sounds are off by default";
    // The ration and the setting concern ambient sounds alone; these three reasons pass while
    // ambient sounds are off.
    for (auto reason : {SoundReason::interaction, SoundReason::alert, SoundReason::moment})
        EXPECT_TRUE(bridge.allowAmbient(reason));

    f.setSettings([](AppSettings& s) { s.ambientSounds = true; });
    // Asking is not a mere query: an allowed ambient sound starts the gap. A refused one does not,
    // or the ask at 120.5 s would fail because of the refusal at 120 s.
    EXPECT_TRUE(bridge.allowAmbient(SoundReason::ambient));
    f.advance(120);
    EXPECT_FALSE(bridge.allowAmbient(SoundReason::ambient)) << "exactly 120 s is too soon";
    f.advance(0.5);
    EXPECT_TRUE(bridge.allowAmbient(SoundReason::ambient));
}

TEST(SoundGates, EachDesktopSituationSilencesEverySound) {
    // Each entry pairs a name for the failure message with one change that should silence the app
    // on its own.
    const std::vector<std::pair<std::string, std::function<void(BridgeFixture&)>>> cases = {
        {"sounds off", [](BridgeFixture& f) { f.setSettings([](AppSettings& s) { s.soundsOn = false; }); }},
        {"call", [](BridgeFixture& f) { f.hub->now.call = true; }},
        {"full screen", [](BridgeFixture& f) { f.hub->now.fullScreen = true; }},
        {"quiet until later", [](BridgeFixture& f) { f.bridge->setQuietUntil(f.clock->now().adding(60)); }},
        {"screen locked", [](BridgeFixture& f) { f.model->presence().setScreenLocked(true); }},
    };
    for (const auto& [name, silence] : cases) {
        // A fresh fixture for each case keeps one silence from covering for the next, and the
        // check before silence(f) proves that sounds were allowed until then.
        BridgeFixture f(1);
        EXPECT_TRUE(f.bridge->soundsAllowedNow()) << name;
        silence(f);
        EXPECT_FALSE(f.bridge->soundsAllowedNow()) << name;
        // The voice is still kept in the replay; nothing is heard and nothing stamped.
        f.send(stage::report::Voice{f.id(0), VoiceCall::happy});
        EXPECT_EQ(f.hooks.recordedVoices.size(), 1u) << name;
        EXPECT_TRUE(f.sounds.voices.empty()) << name;
        EXPECT_TRUE(f.bridge->voices().lastVoice().empty()) << name;
    }
}

TEST(SoundGates, QuietUntilThatHasPassedSilencesNothing) {
    BridgeFixture f(1);
    // The end of the quiet time is not part of it: with the end equal to now, sounds are allowed.
    f.bridge->setQuietUntil(f.clock->now());
    EXPECT_TRUE(f.bridge->soundsAllowedNow());
}

TEST(VoiceGate, OneVoicePerPetWithinFourTenthsOfASecond) {
    BridgeFixture f(2);
    f.send(stage::report::Voice{f.id(0), VoiceCall::whisper});
    ASSERT_EQ(f.sounds.voices.size(), 1u);
    EXPECT_FLOAT_EQ(f.sounds.voices[0].second, 0.5f);
    EXPECT_EQ(f.sounds.voices[0].first.mood, core::Mood::neutral);

    f.advance(0.3);
    f.send(stage::report::Voice{f.id(0), VoiceCall::giggle});
    EXPECT_EQ(f.sounds.voices.size(), 1u);
    EXPECT_EQ(f.hooks.recordedVoices.size(), 1u) << "a voice too soon is dropped whole";
    f.send(stage::report::Voice{f.id(1), VoiceCall::giggle});
    EXPECT_EQ(f.sounds.voices.size(), 2u) << "the gap is per pet";

    // Now 0.45 s after the first pet's whisper, past the 0.4 s gap. The giggle dropped at 0.3 s
    // set no stamp, otherwise only 0.15 s would have passed and the farewell would be dropped too.
    f.advance(0.15);
    f.send(stage::report::FarewellCall{f.id(0), VoiceCall::giggle});
    ASSERT_EQ(f.sounds.voices.size(), 3u);
    EXPECT_FLOAT_EQ(f.sounds.voices[2].second, 1.0f);
}

TEST(VoiceGate, UnheardVoicesLeaveNoStampSoEachIsRecorded) {
    BridgeFixture f(1);
    f.setSettings([](AppSettings& s) { s.soundsOn = false; });
    f.send(stage::report::Warning{f.id(0)});
    // 0.1 s is well within the gap, yet both warnings are recorded, because the gap counts from a
    // voice that was heard.
    f.advance(0.1);
    f.send(stage::report::Warning{f.id(0)});
    ASSERT_EQ(f.hooks.recordedVoices.size(), 2u);
    EXPECT_EQ(f.hooks.recordedVoices[0].call, VoiceCall::tantrum);
    EXPECT_EQ(f.hooks.recordedVoices[0].mood, core::Mood::angry);
    EXPECT_TRUE(f.hooks.recordedVoices[0].warning);
}

TEST(VoiceGate, HiddenStageAndStrangersMakeNoVoice) {
    BridgeFixture f(1);
    f.send(stage::report::Voice{core::Uuid::random(), VoiceCall::happy});
    f.controller->setHidden(true, stage::HideReason::call);
    f.send(stage::report::Voice{f.id(0), VoiceCall::happy});
    // A loudness of 0.9 would be a warning on a visible stage; being loud does not get a line past
    // the hidden stage. The two checks below cover all three reports.
    f.send(stage::report::DeliveryLine{f.id(0), "Hi", 0.9, core::Mood::happy});
    EXPECT_TRUE(f.hooks.recordedVoices.empty());
    EXPECT_TRUE(f.sounds.voices.empty());

    // A quiet delivery line with talking sounds on goes to the babble, which checks for itself.
    f.setSettings([](AppSettings& s) { s.talkingSounds = true; });
    f.send(stage::report::DeliveryLine{f.id(0), "Hi", 0.2, core::Mood::happy});
    EXPECT_TRUE(f.sounds.talks.empty());
    // Lifts the hiding with the same reason that set it. The line that follows equals the one
    // before, so the stage being visible is what lets it babble.
    f.controller->setHidden(false, stage::HideReason::call);
    f.send(stage::report::DeliveryLine{f.id(0), "Hi", 0.2, core::Mood::happy});
    ASSERT_EQ(f.sounds.talks.size(), 1u);
    EXPECT_EQ(f.sounds.talks[0].text, "Hi");
}

// Up to and including 0.25 the gain stays 1; above that it is 1 + 0.6 × loudness, so 0.26 gives
// 1.156 and 0.9 gives 1.54. The lines are all sent as happy, so an angry mood in the result comes
// from the loudness: it is there at 0.8, and the warning joins it at 0.9.
TEST(VoiceGate, DeliveryLinesByLoudness) {
    struct Case {
        double loudness;
        core::Mood mood;
        bool warning;
        float gain;
    };
    for (const auto& c : {Case{0.25, core::Mood::happy, false, 1.0f}, Case{0.26, core::Mood::happy, false, 1.156f},
                          Case{0.8, core::Mood::angry, false, 1.48f}, Case{0.9, core::Mood::angry, true, 1.54f}}) {
        BridgeFixture f(1);
        f.send(stage::report::DeliveryLine{f.id(0), "Ta-da", c.loudness, core::Mood::happy});
        ASSERT_EQ(f.sounds.voices.size(), 1u) << c.loudness;
        const auto& [voice, gain] = f.sounds.voices[0];
        EXPECT_EQ(voice.mood, c.warning ? core::Mood::angry : c.mood) << c.loudness;
        EXPECT_EQ(voice.warning, c.warning) << c.loudness;
        EXPECT_FLOAT_EQ(gain, c.gain) << c.loudness;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
