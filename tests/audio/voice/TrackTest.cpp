/*
 * Pins the curve arithmetic that voices are built from and the ways a call is altered. A Track is
 * a list of time and value points read by straight lines between them, and a Call bundles such
 * tracks with a length and a few settings. Changes in pitch scale the whole curve, limits
 * included, so its shape survives; calls marked legacy skip those limits.
 */
#include "audio/voice/Call.hpp"

#include <gtest/gtest.h>

namespace kobble::audio::LifelikeVoice {
namespace KOBBLE_TEST_UNIT {

TEST(Track, ReadsBetweenAndBeyondItsPoints) {
    // Two points share time 0.6. At 0.6 itself the first one counts, giving 300, and just after it
    // the curve goes on from 50, so 0.8 is halfway from 50 to 0. Outside the points the end values
    // hold.
    const Track rise{{0.2, 100}, {0.6, 300}, {0.6, 50}, {1, 0}};
    struct Case {
        double x;
        double expected;
    };
    const Case cases[] = {{-1, 100}, {0, 100}, {0.2, 100}, {0.4, 200}, {0.6, 300}, {0.8, 25}, {1, 0}, {2, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rise.at(c.x), c.expected) << c.x;
    EXPECT_EQ(Track{}.at(0.5), 0);
    EXPECT_EQ(Track::constant(7).at(0.9), 7);
    // A point that does not move forward in time gives its own value.
    EXPECT_EQ((Track{{0, 1}, {0.5, 2}, {0.5, 9}}.at(0.5)), 2);
}

TEST(Track, ScalesCapsAndMultiplies) {
    const Track line{{0, 1}, {1, 0}};
    // The product has a point wherever either track has one: at 0.5 the line reads 0.5, and 0.5 ×
    // 2 = 1.
    EXPECT_EQ(line.times(Track{{0.5, 2}}), (Track{{0, 2}, {0.5, 1}, {1, 0}}));
    EXPECT_EQ(line.scaled(3), (Track{{0, 3}, {1, 0}}));
    EXPECT_EQ(line.adding(1), (Track{{0, 2}, {1, 1}}));
    EXPECT_EQ(line.capped(5), line);
    // The cap is a common factor, not a clip: 3000 / 4000 = 0.75, so 2000 becomes 1500 too.
    EXPECT_EQ((Track{{0, 2000}, {1, 4000}}.capped(3000)), (Track{{0, 1500}, {1, 3000}}));
    EXPECT_EQ(Track{}.capped(1), Track{});
}

// The pitch starts at half its peak, so a test can tell a scaled curve from a clipped one.
Call pulse(double peak) {
    Call c;
    c.seconds = 1;
    c.f0 = {{0, peak / 2}, {0.5, peak}};
    c.formants = steady(ah);
    c.noise = Track::constant(0.5);
    c.jitter = 0.1;
    c.vibrato = {5, 0.1};
    return c;
}

TEST(Call, GrowsYoung) {
    const Call adult = pulse(600);
    const Call baby = adult.young();
    EXPECT_DOUBLE_EQ(baby.seconds, 0.8);
    // 600 × 1.55 = 930, below the limit.
    EXPECT_DOUBLE_EQ(*baby.f0.peak(), 930);
    EXPECT_DOUBLE_EQ(baby.formants[0].at(0), 760 * 1.22);
    EXPECT_DOUBLE_EQ(baby.noise.at(0), 0.3);
    EXPECT_DOUBLE_EQ(baby.jitter, 0.06);
    EXPECT_DOUBLE_EQ(baby.vibrato.depth, 0.07);
    EXPECT_EQ(baby.vibrato.rate, 5);
    EXPECT_EQ(baby.dark, 0.3);

    Call tonal = pulse(3000);
    tonal.tonal = true;
    // Tonal calls rise by 1.12 only: 3000 becomes 3360, while 4500 would give 5040 and is held at
    // 4200.
    EXPECT_DOUBLE_EQ(*tonal.young().f0.peak(), 3360);
    EXPECT_EQ(tonal.young().dark, 0);
    tonal.f0 = {{0, 4500}};
    EXPECT_DOUBLE_EQ(*tonal.young().f0.peak(), 4200);

    Call legacy = pulse(3000);
    legacy.legacy = true;
    EXPECT_DOUBLE_EQ(*legacy.young().f0.peak(), 4650); // no cap
    EXPECT_EQ(legacy.young().dark, 0);

    const Call low = pulse(30); // below the pitch threshold: unchanged pitch
    EXPECT_EQ(low.young().f0, low.f0);
}

TEST(Call, PitchesWithinItsCap) {
    // 2500 × 1.5 would be 3750, so the factor is cut to 3000 / 2500 = 1.2.
    EXPECT_DOUBLE_EQ(*pulse(2500).pitched(1.5).f0.peak(), 3000);
    EXPECT_DOUBLE_EQ(pulse(2500).pitched(1.5).f0.at(0), 1500); // the whole curve × 1.2
    EXPECT_DOUBLE_EQ(*pulse(400).pitched(1.1).f0.peak(), 440);
    EXPECT_EQ(pulse(30).pitched(2), pulse(30));
    Call legacy = pulse(2500);
    legacy.legacy = true;
    EXPECT_DOUBLE_EQ(*legacy.pitched(1.5).f0.peak(), 3750);
}

TEST(Call, SqueaksAreHeldUnder3950Hz) {
    const Call high = squeak(0.1, {{0, 2500}, {1, 5000}}, 0.01, 0.02, 0.3);
    // The peak of 5000 is brought to 3950, a factor of 0.79 that applies to the start as well.
    EXPECT_DOUBLE_EQ(high.f0.at(0), 2500 * 0.79);
    EXPECT_DOUBLE_EQ(*high.f0.peak(), 3950);
    // These follow the limited peak: 3950 times 1.2, 2.2, 3.2 and 4.
    const double expected[] = {4740, 8690, 12640, 15800};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(high.formants[k].at(0), expected[k], 1e-9);
    EXPECT_TRUE(high.tonal);
    EXPECT_EQ(high.vibrato, (Modulation{13, 0.01}));
    EXPECT_NEAR(squeak(0.1, {}, 0, 0, 0).formants[0].at(0), 3600, 1e-9);
}

TEST(Call, VowelsGlidePairwise) {
    // One track per formant, with a point for each vowel that has a time. The third vowel has none
    // and is left out.
    const auto tracks = vowels({ee, ah, oo}, {0, 1}, 2);
    ASSERT_EQ(tracks.size(), 4u);
    EXPECT_EQ(tracks[1], (Track{{0, 4600}, {1, 2500}}));
}

} // namespace
} // namespace kobble::audio::LifelikeVoice
