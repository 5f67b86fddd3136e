/*
 * Checks the voice value that names a pet's sound, and the sound rendered from it. A voice is
 * built from a mood or from a call, each filling in the other, with the pitch rounded on the way.
 * Rendering depends on the value alone, so equal voices give equal samples. The last test renders
 * each call of each kind, checks its level and saves it as a WAV file.
 */
#include "audio/pets/PetVoice.hpp"

#include "audio/fixtures/Wav.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace kobble::audio {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;

TEST(PetVoice, RoundsPitchAndChoosesItsCall) {
    EXPECT_EQ(PetVoice::fromMood(Kind::cat, Mood::happy, 1.236, false).pitch, 1.24);
    EXPECT_EQ(PetVoice::fromMood(Kind::cat, Mood::happy, 0.994, false).pitch, 0.99);
    // Pitch is kept to two decimals and a half rounds up: 0.995 becomes 1.0.
    EXPECT_EQ(PetVoice::fromMood(Kind::cat, Mood::happy, 0.995, false).pitch, 1.0);
    // The warning wins over the happy mood when the call is chosen.
    EXPECT_EQ(PetVoice::fromMood(Kind::cat, Mood::happy, 1.0, true).call, VoiceCall::tantrum);
    const PetVoice giggle = PetVoice::fromCall(Kind::dog, VoiceCall::giggle, 1.01);
    EXPECT_EQ(giggle.mood, Mood::happy);
    EXPECT_FALSE(giggle.warning);

    std::array<std::uint8_t, 16> bytes{};
    // The pitch is worked out from the id, so a pet keeps its voice without storing it. These two
    // ids give 0.94 and 1.06.
    EXPECT_EQ(PetVoice::pitchFor(core::Uuid(bytes)), 0.94);
    bytes[15] = 255;
    EXPECT_EQ(PetVoice::pitchFor(core::Uuid(bytes)), 1.06);
}

TEST(PetVoice, IsRepeatableAndDiffersByPet) {
    const PetVoice voice = PetVoice::fromMood(Kind::fox, Mood::happy, 1.02, false);
    const Samples once = voice.samples();
    EXPECT_EQ(once, voice.samples());
    EXPECT_NE(once, PetVoice::fromMood(Kind::fox, Mood::happy, 0.98, false).samples());
    EXPECT_NE(once, PetVoice::fromMood(Kind::dog, Mood::happy, 1.02, false).samples());
    // Rendering by kind, call and pitch gives the same result as going through a mood.
    EXPECT_EQ(PetVoice::render(Kind::fox, VoiceCall::happy, 1.02), once);
}

TEST(PetVoice, SuspiciousContentIsLower) {
    // Same seed, lower pitch: the same length but different samples.
    const Samples sus = PetVoice{Kind::dog, Mood::sus, VoiceCall::content, 1.0, false}.samples();
    const Samples plain = PetVoice{Kind::dog, Mood::neutral, VoiceCall::content, 1.0, false}.samples();
    EXPECT_EQ(sus.size(), plain.size());
    EXPECT_NE(sus, plain);
    // The lower pitch belongs to the content call only: with a happy call, sus sounds the same as
    // happy.
    EXPECT_EQ(PetVoice({Kind::dog, Mood::sus, VoiceCall::happy, 1.0, false}).samples(),
              PetVoice({Kind::dog, Mood::happy, VoiceCall::happy, 1.0, false}).samples());
}

TEST(PetVoice, RoundTripsAsJson) {
    const PetVoice voice{Kind::otter, Mood::love, VoiceCall::cheer, 1.03, true};
    const auto text = core::encodeText(voice);
    ASSERT_TRUE(text.has_value());
    // The exact text is compared, so renaming a field or an enum case breaks this test as well as
    // voices already saved.
    EXPECT_EQ(*text, R"({"call":"cheer","kind":"otter","mood":"love","pitch":1.03,"warning":true})");
    EXPECT_EQ(core::decodeText<PetVoice>(*text), voice);
    // One unknown enum name, here a capital C, makes the whole decode fail instead of falling back
    // to a default.
    EXPECT_FALSE(core::decodeText<PetVoice>(
        R"({"call":"Cheer","kind":"otter","mood":"love","pitch":1,"warning":true})"));
}

// Every call of every kind: written out to listen to, finished at their loudness, never clipped.
TEST(PetVoice, EveryCallSoundsWithinLimits) {
    for (Kind kind : core::allCases<Kind>()) {
        for (VoiceCall call : core::allCases<VoiceCall>()) {
            const std::string name = std::string(core::enumId(kind)) + "-" + std::string(core::enumId(call));
            const Samples samples = PetVoice::render(kind, call, 1.0);
            const auto m = testing::measure(samples);
            ASSERT_TRUE(m.finite) << name;
            // The small allowance covers float rounding when samples are scaled to the 0.7 peak.
            EXPECT_LE(m.peak, 0.7f + 1e-6f) << name;
            EXPECT_GT(m.rms, 0.02) << name;
            EXPECT_GT(samples.size(), 1323u + 2000) << name;
            testing::writeWav("voice-" + name, samples);
        }
        // Warnings are rendered and saved for listening, but not measured.
        testing::writeWav("voice-" + std::string(core::enumId(kind)) + "-warning",
                          PetVoice::fromMood(kind, Mood::angry, 1.0, true).samples());
    }
}

} // namespace
} // namespace kobble::audio
