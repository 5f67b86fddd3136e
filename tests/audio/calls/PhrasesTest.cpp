/*
 * Checks the phrases that voices are built from, before any sound is rendered. A phrase is a list
 * of segments, each a call with pitch, loudness and formant tracks followed by a gap. Grown-up
 * phrases come from a kind and a mood; the shaping functions then repeat, shorten or re-pitch
 * them, and phrase picks the shaping for a voice call. The tests compare segment counts, durations
 * and pitch peaks, so a changed recipe shows up here as a number.
 */
#include "audio/calls/GrownUpPhrases.hpp"
#include "audio/calls/VoiceCalls.hpp"

#include <gtest/gtest.h>

namespace kobble::audio::LifelikeVoice {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;

TEST(GrownUpPhrases, MoodsShareThreePhrasesAndEndOnTheirGaps) {
    for (Kind kind : core::allCases<Kind>()) {
        const auto name = core::enumId(kind);
        EXPECT_EQ(grownUpPhrase(kind, Mood::love), grownUpPhrase(kind, Mood::happy)) << name;
        EXPECT_EQ(grownUpPhrase(kind, Mood::angry), grownUpPhrase(kind, Mood::neutral)) << name;
        EXPECT_EQ(grownUpPhrase(kind, Mood::sus), grownUpPhrase(kind, Mood::neutral)) << name;
        // The other three moods were shown above to equal one of these, so testing three covers
        // all six.
        for (Mood mood : {Mood::happy, Mood::sad, Mood::neutral}) {
            const Segments phrase = grownUpPhrase(kind, mood);
            ASSERT_FALSE(phrase.empty()) << name;
            ASSERT_LE(phrase.size(), 5u) << name;
            // Happy phrases of these four kinds end on a 0.05 gap; the rest end on 0.06.
            const bool shortEnd = mood == Mood::happy && (kind == Kind::mouse || kind == Kind::hedgehog ||
                                                          kind == Kind::otter || kind == Kind::turtle);
            EXPECT_DOUBLE_EQ(phrase.back().gap, shortEnd ? 0.05 : 0.06) << name;
            for (const Segment& s : phrase) {
                EXPECT_EQ(s.call.legacy, kind == Kind::cat) << name;
                for (const Track& f : s.call.formants)
                    EXPECT_LT(f.peak().value_or(0), 19845) << name;
            }
        }
    }
}

TEST(GrownUpPhrases, KnownShapes) {
    const Segments woof = grownUpPhrase(Kind::dog, Mood::neutral);
    ASSERT_EQ(woof.size(), 1u);
    EXPECT_DOUBLE_EQ(woof[0].call.seconds, 0.17);
    EXPECT_EQ(grownUpPhrase(Kind::hedgehog, Mood::happy).size(), 5u);
    // The bunny's huff is breath only.
    EXPECT_EQ(grownUpPhrase(Kind::bunny, Mood::neutral)[0].call.f0.peak(), 0);
    // A one-hump bray.
    EXPECT_EQ(grownUpPhrase(Kind::penguin, Mood::neutral)[0].call.amp,
              (Track{{0, 0}, {0.04, 1}, {0.7, 0.85}, {0.9, 0.2}, {1, 0}}));
    // Hamster squeaks are scaled down to a 3950 Hz peak.
    EXPECT_DOUBLE_EQ(*grownUpPhrase(Kind::hamster, Mood::happy)[1].call.f0.peak(), 3950);
}

// A segment without pitch points yields 0, so callers that divide by the result need a voiced one.
double pitchPeak(const Segment& s) {
    return s.call.f0.peak().value_or(0);
}

TEST(VoiceCalls, TantrumsAndWarningsRepeatAndRise) {
    const Segments tantrum = phrase(Kind::dog, VoiceCall::tantrum, false);
    // The dog's woof is 0.136 s + 0.048 s when young: 3 repetitions of one segment.
    ASSERT_EQ(tantrum.size(), 3u);
    const double base = pitchPeak(tantrum[0]);
    // Each repetition adds 7 percent of the first pitch: 1.07, then 1.14, not 1.07 squared.
    EXPECT_NEAR(pitchPeak(tantrum[1]) / base, 1.07, 1e-12);
    EXPECT_NEAR(pitchPeak(tantrum[2]) / base, 1.14, 1e-12);
    for (const Segment& s : tantrum)
        EXPECT_EQ(s.gap, 0.1);

    EXPECT_EQ(phrase(Kind::dog, VoiceCall::happy, true).size(), 4u); // a warning allows four
    // In a warning the requested call no longer matters, so happy and sad give the same phrase.
    EXPECT_EQ(phrase(Kind::dog, VoiceCall::happy, true), phrase(Kind::dog, VoiceCall::sad, true));
    // The cat's meow is long: 0.1 + 0.64 + 0.048 s gives the minimum of two.
    EXPECT_EQ(phrase(Kind::cat, VoiceCall::tantrum, false).size(), 2u);
    EXPECT_EQ(phrase(Kind::cat, VoiceCall::tantrum, true).size(), 2u);
}

TEST(VoiceCalls, ExcitedGrowsAndRises) {
    const Segments one{{squeak(0.1, {{0, 1000}}, 0, 0, 0), 0.05}};
    const Segments run = excited(one);
    ASSERT_GE(run.size(), 3u);
    // The rise is 5 percent of the first pitch per segment: 1000, 1050, 1100 and so on.
    for (std::size_t j = 0; j < run.size(); ++j)
        EXPECT_NEAR(pitchPeak(run[j]), 1000 * (1 + 0.05 * j), 1e-9);
    // Six segments are already enough: nothing is repeated and nothing is cut off.
    const Segments six(6, Segment{squeak(0.1, {{0, 1000}}, 0, 0, 0), 0.05});
    EXPECT_EQ(excited(six).size(), 6u);
    EXPECT_TRUE(excited({}).empty());
}

TEST(VoiceCalls, ShapedCalls) {
    const Segments meow = grownUpPhrase(Kind::cat, Mood::neutral);
    // A curious call keeps the whole phrase only when it is short enough; the limit lies between
    // these two durations.
    EXPECT_EQ(curious(grownUpPhrase(Kind::owl, Mood::neutral)).size(), 1u);      // 0.92 s: first only
    EXPECT_EQ(curious(grownUpPhrase(Kind::hedgehog, Mood::neutral)).size(), 4u); // 0.77 s: all

    // A sleepy cat purrs: the result is one long, very low segment instead of a slower meow.
    const Segments purr = sleepy(Kind::cat, meow);
    ASSERT_EQ(purr.size(), 1u);
    EXPECT_EQ(purr[0].call.seconds, 1.2);
    EXPECT_EQ(purr[0].call.f0.at(0), 25);
    const Segments breath{grownUpPhrase(Kind::bunny, Mood::neutral).front()}; // the huff
    EXPECT_EQ(sleepy(Kind::bunny, breath), breath);                           // nothing voiced: unchanged
    EXPECT_EQ(help(breath), breath);
    EXPECT_EQ(relief(breath), breath);

    // Unlike the three calls above, startled does not return an unvoiced breath unchanged. It
    // makes a yelp of the shortest length, 0.07 s, with a pitch of its own.
    const Segments yelp = startled(breath);
    ASSERT_EQ(yelp.size(), 1u);
    EXPECT_DOUBLE_EQ(yelp[0].call.seconds, 0.07);
    EXPECT_DOUBLE_EQ(pitchPeak(yelp[0]), 2500);
    for (Kind kind : core::allCases<Kind>()) {
        // The lengths stay between 0.07 and 0.13 s however long the kind's own phrase is.
        const double s = startled(grownUpPhrase(kind, Mood::neutral))[0].call.seconds;
        EXPECT_GE(s, 0.07);
        EXPECT_LE(s, 0.13);
    }

    const Segments guffaw = laugh(grownUpPhrase(Kind::dog, Mood::happy), meow, VoiceCall::guffaw);
    ASSERT_EQ(guffaw.size(), 4u);
    EXPECT_EQ(guffaw.back().call.vibrato, (Modulation{6, 0.03}));
    const Segments giggle = laugh(grownUpPhrase(Kind::dog, Mood::happy), meow, VoiceCall::giggle);
    ASSERT_EQ(giggle.size(), 5u);
    // The last giggle segment is stretched to 1.4 * 0.085 = 0.119 s.
    EXPECT_DOUBLE_EQ(giggle.back().call.seconds, 1.4 * 0.085);

    // Even a pure breath comes out with at least two segments, the second with steady formants.
    EXPECT_EQ(whisper(breath)[1].call.formants, steady(eh));
    EXPECT_EQ(whisper(meow).size(), 4u);
}

TEST(VoiceCalls, EveryCallOfEveryKindHasSegments) {
    // New kinds and calls join this check by themselves, because both loops read the enums.
    for (Kind kind : core::allCases<Kind>())
        for (VoiceCall call : core::allCases<VoiceCall>())
            EXPECT_FALSE(phrase(kind, call, false).empty())
                << core::enumId(kind) << '.' << core::enumId(call);
}

TEST(VoiceCallNames, MoodsAndCalls) {
    EXPECT_EQ(core::enumFromId<VoiceCall>("Happy"), std::nullopt);
    EXPECT_EQ(core::enumFromId<VoiceCall>("happy"), VoiceCall::happy);
    // The second argument is the warning, and it overrides the mood.
    EXPECT_EQ(callFor(Mood::happy, true), VoiceCall::tantrum);
    // Six moods share four calls, so a call alone cannot tell love from happy or sus from neutral.
    const std::pair<Mood, VoiceCall> fromMood[] = {
        {Mood::neutral, VoiceCall::content}, {Mood::happy, VoiceCall::happy},
        {Mood::angry, VoiceCall::tantrum},   {Mood::sad, VoiceCall::sad},
        {Mood::love, VoiceCall::happy},      {Mood::sus, VoiceCall::content}};
    for (const auto& [mood, call] : fromMood)
        EXPECT_EQ(callFor(mood, false), call);
    EXPECT_EQ(moodOf(VoiceCall::excited), Mood::happy);
    EXPECT_EQ(moodOf(VoiceCall::startled), Mood::sad);
    EXPECT_EQ(moodOf(VoiceCall::tantrum), Mood::angry);
    EXPECT_EQ(moodOf(VoiceCall::whisper), Mood::neutral);
}

} // namespace
} // namespace kobble::audio::LifelikeVoice
