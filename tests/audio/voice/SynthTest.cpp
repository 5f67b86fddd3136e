/*
 * Pins the voice synthesizer from seed to finished clip. render turns one call and a seed into
 * mono samples, dry joins a run of calls, layered mixes several runs at their delays, and finish
 * adds the room tail and sets the loudness. Lengths are counted at 44,100 samples a second, and
 * exact equality between two renders shows that both inputs were treated alike.
 */
#include "audio/voice/Synth.hpp"

#include "audio/fixtures/Wav.hpp"
#include "audio/voice/Resonator.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace kobble::audio::LifelikeVoice {
namespace KOBBLE_TEST_UNIT {

// The common starting point, which tests then alter in one respect. Track times run from 0 to 1
// over the call whatever its length, and the amplitude is zero at both ends, so a clip begins and
// ends in silence.
Call voiced(double seconds) {
    Call c;
    c.seconds = seconds;
    c.f0 = {{0, 220}, {1, 260}};
    c.amp = {{0, 0}, {0.1, 1}, {1, 0}};
    c.formants = steady(ah);
    c.tilt = 0.6;
    c.noise = Track::constant(0.1);
    c.jitter = 0.02;
    c.shimmer = 0.05;
    return c;
}

TEST(Seed, HashesTheRequestText) {
    // Pitch enters the text as whole hundredths, with halves rounded away from zero: 0.125 is 12.5
    // and becomes 13, -0.125 becomes -13.
    EXPECT_EQ(seedText(core::Kind::cat, VoiceCall::happy, 1.0, false), "cat.happy.100.false");
    EXPECT_EQ(seedText(core::Kind::otter, VoiceCall::whisper, 0.125, true), "otter.whisper.13.true");
    EXPECT_EQ(seedText(core::Kind::dog, VoiceCall::sad, -0.125, false), "dog.sad.-13.false");
    // Pitches no pet has must not overflow the conversion.
    EXPECT_EQ(seedText(core::Kind::dog, VoiceCall::sad, NAN, false), "dog.sad.0.false");
    EXPECT_EQ(seedText(core::Kind::dog, VoiceCall::sad, 1e300, false), "dog.sad.0.false");

    // FNV-1a of "cat.happy.100.false" from the basis 0x14650FB0739D0383, worked out independently.
    EXPECT_EQ(seed(core::Kind::cat, VoiceCall::happy, 1.0, false), 0x02076E11B519EA71ULL);
    // 1.0 and 1.004 both round to 100, so they share a text and therefore a seed. The last flag is
    // part of the text and changes it.
    EXPECT_EQ(seed(core::Kind::cat, VoiceCall::happy, 1.0, false),
              seed(core::Kind::cat, VoiceCall::happy, 1.004, false));
    EXPECT_NE(seed(core::Kind::cat, VoiceCall::happy, 1.0, false),
              seed(core::Kind::cat, VoiceCall::happy, 1.0, true));
}

// In each filter the three expected values add up to 1, a quick check when a tuning here is
// changed. The second set is much larger, so its tolerance is wider.
TEST(Resonator, NasalCoefficients) {
    const Resonator nasal = Resonator::tuned(270, 90);
    EXPECT_NEAR(nasal.a, 0.0015110289961028922, 1e-15);
    EXPECT_NEAR(nasal.b, 1.9857480060194708, 1e-13);
    EXPECT_NEAR(nasal.c, -0.9872590350155737, 1e-13);
    const AntiResonator zero{Resonator::tuned(820, 160)};
    EXPECT_NEAR(zero.a, 73.48776893680449, 1e-9);
    EXPECT_NEAR(zero.b, -144.31925081164073, 1e-9);
    EXPECT_NEAR(zero.c, 71.83148187483624, 1e-9);
}

TEST(Render, IsRepeatableAndSeeded) {
    const Samples a = render(voiced(0.3), 42);
    // 0.3 s × 44,100 = 13,230 samples.
    EXPECT_EQ(a.size(), 13230u);
    EXPECT_EQ(a, render(voiced(0.3), 42));
    EXPECT_NE(a, render(voiced(0.3), 43));
    EXPECT_EQ(a.front(), 0.0f);
    EXPECT_EQ(a.back(), 0.0f);
    const auto m = testing::measure(a);
    EXPECT_TRUE(m.finite);
    double sum = 0;
    std::size_t count = 0;
    // Near-silent samples are left out of the mean, so the quiet ends do not pull the measured
    // loudness below the 0.12 that render aims for.
    for (float s : a)
        if (std::abs(s) > 1e-9) sum += double(s) * s, ++count;
    EXPECT_NEAR(std::sqrt(sum / count), 0.12, 1e-4);
}

TEST(Render, EdgeDurationsAndSilence) {
    // 0.00002 s is about 0.88 of a sample. Such a call, like one with a NaN length, gives a single
    // silent sample and never an empty clip.
    Call tiny = voiced(0.00002);
    EXPECT_EQ(render(tiny, 1), Samples{0.0f});
    Call broken = voiced(NAN);
    EXPECT_EQ(render(broken, 1), Samples{0.0f});
    Call mute = voiced(0.1);
    // With nothing to hear there is no loudness to scale up. The result must be plain zeros; a NaN
    // from dividing by zero would fail the comparison.
    mute.amp = Track::constant(0);
    EXPECT_EQ(render(mute, 1), Samples(4410, 0.0f));
}

TEST(Render, NeutralTractAndMissingFormants) {
    // A call with no formants is rendered as if it had the neutral set 500, 1500, 2500 and 3500.
    Call empty = voiced(0.2);
    empty.formants.clear();
    Call neutral = voiced(0.2);
    neutral.formants = steady({500, 1500, 2500, 3500});
    EXPECT_EQ(render(empty, 5), render(neutral, 5));

    // Missing formants are filled by position: with two given, the third becomes 4900 and the
    // fourth 5600. Only the first four count, so a fifth at 100 changes nothing.
    Call two = voiced(0.2);
    two.formants.resize(2);
    Call completed = two;
    completed.formants.push_back(Track::constant(4900));
    completed.formants.push_back(Track::constant(5600));
    EXPECT_EQ(render(two, 5), render(completed, 5));
    Call five = completed;
    five.formants.push_back(Track::constant(100));
    EXPECT_EQ(render(five, 5), render(completed, 5));
}

TEST(Render, UnvoicedCallsAreBreathNoise) {
    Call breath = voiced(0.2);
    // Zero pitch leaves only noise, which must still be brought to an audible level.
    breath.f0 = Track::constant(0);
    const auto m = testing::measure(render(breath, 3));
    EXPECT_TRUE(m.finite);
    EXPECT_GT(m.rms, 0.05);
    // The seed changes the noise.
    EXPECT_NE(render(breath, 3), render(breath, 4));
}

TEST(Dry, JoinsCallsWithGapsAndSteppedSeeds) {
    // 0.1 s is 4,410 samples and the 0.05 s gap is 2,205, so the second call starts at 6,615. The
    // last gap is 0 and adds nothing.
    const Segments run{{voiced(0.1), 0.05}, {voiced(0.1), 0}};
    const Samples out = dry(run, 9);
    ASSERT_EQ(out.size(), 4410u + 2205 + 4410);
    for (std::size_t i = 4410; i < 4410 + 2205; ++i)
        ASSERT_EQ(out[i], 0.0f);
    // Each later call's seed is moved on by 7919, so two equal calls in a run do not sound
    // identical.
    const Samples second = render(voiced(0.1), 9 + 7919);
    EXPECT_TRUE(std::equal(second.begin(), second.end(), out.begin() + 6615));
    EXPECT_TRUE(dry({}, 9).empty());
}

TEST(Finish, RoomTailLoudnessAndPeakLimit) {
    // Even an empty clip gets the room tail of 0.03 s, which is 1,323 samples.
    EXPECT_EQ(finish({}, 0.1f), Samples(1323, 0.0f));
    const Samples clip = finish(render(voiced(0.3), 1), 0.1f);
    EXPECT_EQ(clip.size(), 13230u + 1323);
    EXPECT_LE(testing::measure(clip).peak, 0.7f);

    // A single spike cannot reach the RMS target without passing 0.7: it is held at exactly 0.7.
    Samples spike(2000, 0.0f);
    spike[100] = 1;
    const Samples limited = finish(spike, 0.5f);
    EXPECT_EQ(testing::measure(limited).peak, 0.7f);
}

TEST(Room, AddsThreeReflectionsOfTheDryInput) {
    Samples impulse(1, 1.0f);
    const Samples out = room(impulse);
    ASSERT_EQ(out.size(), 1324u);
    // The low-pass spreads each tap; its first sample is 0.62 of the tap.
    EXPECT_FLOAT_EQ(out[0], 0.62f);
    // The reflections arrive 308, 573 and 926 samples late, about 7, 13 and 21 ms. Between them
    // the low-pass output only decays, so a rise from one sample to the next marks an arrival.
    EXPECT_GT(out[308], out[307]);
    EXPECT_GT(out[573], out[572]);
    EXPECT_GT(out[926], out[925]);
}

TEST(Layered, MixesVoicesAtTheirDelays) {
    const Segments run{{voiced(0.2), 0}};
    // The second run starts 4,410 samples in and lasts 8,820, so the mix ends at 13,230 before the
    // tail is added.
    const Samples out = layered({{run, 0, 1.0f}, {run, 0.1, 0.5f}}, 7, 0.1f);
    EXPECT_EQ(out.size(), 8820u + 4410 + 1323);
    EXPECT_NE(out, layered({{run, 0, 1.0f}, {run, 0.1, 0.5f}}, 8, 0.1f));
}

} // namespace
} // namespace kobble::audio::LifelikeVoice
