/*
 * Follows a line from bridge->speak, or from a CallOut or Whisper report, to the text the stage
 * shows and the sound that goes with it. Text lands in f.hooks.said, recorded voices in
 * f.hooks.recordedVoices, and played sounds in f.sounds.voices or, with talking sounds on, in
 * f.sounds.talks. These are decided separately, so a line can show without a voice, or have its
 * voice recorded but not played.
 */
#include "app/fixtures/BridgeFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// Builds a request without any values to fill in. A plain key can be passed to speak as well where
// no more is needed.
brain::LineRequest line(std::string key) { return {std::move(key), {}}; }

TEST(Speech, LowSpeechLevelKeepsOnlyTheListedPrefixes) {
    BridgeFixture f(1, {"laser.chase", "fight.taunt", "bystander.callout", "greeting.morning",
                        "bystander.cheer.chase"});
    // The filter looks further than the first word: bystander.callout passes while
    // bystander.cheer.chase does not. One pet says three lines at the same instant, so the voice
    // gap does not hold back text.
    f.setSettings([](AppSettings& s) { s.speechLevel = stage::SpeechLevel::low; });
    for (const auto* key : {"laser.chase", "fight.taunt", "bystander.callout", "greeting.morning",
                            "bystander.cheer.chase"})
        f.bridge->speak(f.id(0), key);
    std::vector<std::string> said;
    for (const auto& [pet, text] : f.hooks.said)
        said.push_back(text);
    EXPECT_EQ(said, (std::vector<std::string>{"laser.chase!", "fight.taunt!", "bystander.callout!"}));
}

TEST(Speech, AKeyWithoutLinesShowsAndPlaysNothing) {
    BridgeFixture f(1);
    f.bridge->speak(f.id(0), "no.such.key");
    EXPECT_TRUE(f.hooks.said.empty());
    EXPECT_TRUE(f.hooks.recordedVoices.empty());
}

TEST(Speech, OrdinaryLinesAreRationedAsAmbient) {
    BridgeFixture f(2, {"idle.hum"});
    f.setSettings([](AppSettings& s) { s.ambientSounds = true; });
    // An interaction voice is heard at 0 s and also starts the ambient gap. The ambient line at 60
    // s is refused; the one at 121 s plays, which shows that the refusal did not start the gap
    // again. The other pet speaks, so the gap per pet plays no part.
    f.bridge->speak(f.id(0), line("idle.hum"), 0, std::nullopt, SoundReason::interaction);
    f.advance(60);
    f.bridge->speak(f.id(1), "idle.hum");
    EXPECT_EQ(f.sounds.voices.size(), 1u);
    EXPECT_EQ(f.hooks.recordedVoices.size(), 2u) << "a voice refused by the gap is still recorded";
    f.advance(61);
    f.bridge->speak(f.id(1), "idle.hum");
    EXPECT_EQ(f.sounds.voices.size(), 2u);
}

TEST(Speech, ALoudLineIsAnAngryWarningWhateverTheAmbientSetting) {
    BridgeFixture f(1, {"fight.taunt"});
    f.send(stage::report::CallOut{f.id(0), line("fight.taunt")});
    // Gets past the 0.4 s gap per pet, since the same pet speaks twice.
    f.advance(1);
    f.bridge->speak(f.id(0), line("fight.taunt"), 0.95, std::nullopt, SoundReason::ambient);
    ASSERT_EQ(f.sounds.voices.size(), 2u);
    EXPECT_EQ(f.sounds.voices[0].first.call, audio::VoiceCall::sad) << "call-outs are raised lines";
    // Spoken lines gain 0.9 × loudness on top of 1: a call-out at 0.65 gives 1.585, and the line
    // at 0.95 gives 1.855.
    EXPECT_FLOAT_EQ(f.sounds.voices[0].second, static_cast<float>(1 + 0.9 * 0.65));
    const auto& [voice, gain] = f.sounds.voices[1];
    EXPECT_EQ(voice.mood, core::Mood::angry);
    EXPECT_EQ(voice.call, audio::VoiceCall::tantrum);
    EXPECT_TRUE(voice.warning);
    EXPECT_FLOAT_EQ(gain, 1.855f);
}

TEST(Speech, WhispersPlayAtHalfGain) {
    BridgeFixture f(1, {"secret.tell"});
    f.send(stage::report::Whisper{f.id(0), line("secret.tell")});
    ASSERT_EQ(f.sounds.voices.size(), 1u);
    EXPECT_EQ(f.sounds.voices[0].first.mood, core::Mood::neutral);
    EXPECT_FLOAT_EQ(f.sounds.voices[0].second, 0.5f);
}

TEST(Speech, AQuietLineRightAfterATouchShowsWithoutAVoice) {
    BridgeFixture f(1, {"idle.hum"});
    f.setSettings([](AppSettings& s) { s.ambientSounds = true; });
    f.send(stage::report::PetClicked{f.id(0)});
    // One second after the click the line has no voice at all, not even a recorded one, unlike a
    // voice refused by the ambient gap. At 2.5 s it has one again.
    f.advance(1);
    f.bridge->speak(f.id(0), "idle.hum");
    EXPECT_EQ(f.hooks.said.size(), 1u);
    EXPECT_TRUE(f.hooks.recordedVoices.empty());
    f.advance(1.5);
    f.bridge->speak(f.id(0), "idle.hum");
    EXPECT_EQ(f.hooks.recordedVoices.size(), 1u);
}

TEST(Speech, TalkingSoundsBabbleOnlyWhatTheStageShowed) {
    BridgeFixture f(1, {"idle.hum"});
    f.setSettings([](AppSettings& s) { s.talkingSounds = true; });
    // Sets what the stage answers when asked to show a line. False means nothing was shown, so
    // there is nothing to babble.
    f.hooks.sayAnswer = false;
    f.bridge->speak(f.id(0), "idle.hum");
    EXPECT_TRUE(f.sounds.talks.empty());
    f.hooks.sayAnswer = true;
    f.bridge->speak(f.id(0), "idle.hum");
    ASSERT_EQ(f.sounds.talks.size(), 1u);
    EXPECT_EQ(f.sounds.talks[0].text, "idle.hum!");
    // With talking sounds on, the babble takes the place of the voice.
    EXPECT_TRUE(f.sounds.voices.empty());
}

TEST(Speech, NoSpeechWhileSavesAreSuppressed) {
    BridgeFixture f(1, {"idle.hum"});
    f.model->setSuppressSaves(true);
    f.bridge->speak(f.id(0), "idle.hum");
    EXPECT_TRUE(f.hooks.said.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
