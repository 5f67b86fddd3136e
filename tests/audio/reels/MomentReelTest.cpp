/*
 * Checks the recorded moment and the records it is made of. A reel accepts frames, lines and
 * sounds in any order, sorts them by time, and answers a time with the two frames around it and
 * how far between them the time lies. The replay records must also survive being written as JSON
 * and read back, and a record with a number JSON cannot hold must be refused.
 */
#include "audio/reels/MomentReel.hpp"

#include "audio/effects/SoundEffects.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace kobble::audio {
namespace KOBBLE_TEST_UNIT {

// Carries a single prop whose image number acts as a label, since frames with the same time could
// not be told apart otherwise.
ReplayFrame frameAt(double time, int image = 0) {
    ReplayFrame frame;
    frame.time = time;
    ReplayProp prop;
    prop.image = image;
    frame.props.push_back(prop);
    return frame;
}

// Leaves every other part of the reel empty, so a test names only the frames and kind it is about.
MomentReel reelOf(std::vector<ReplayFrame> frames, std::string kind = "chase") {
    return MomentReel(std::move(kind), {}, std::move(frames), {}, {}, {}, {});
}

// The first frame is the last one at or before the time, the second is the next later one, and the
// fraction is (time - first) / (second - first). For 1.5 that is (1.5 - 1.0) / (2.0 - 1.0) = 0.5.
TEST(MomentReel, FindsTheFramesAroundATime) {
    // Given out of order, with two frames sharing a time (told apart by their image key).
    const MomentReel reel =
        reelOf({frameAt(0.5), frameAt(0), frameAt(1.0, 1), frameAt(1.0, 2), frameAt(2.0)});
    EXPECT_EQ(reel.duration(), 2.0);
    struct Case {
        double time;
        double first;
        int firstImage;
        double second;
        double fraction;
    };
    // Times at or before the first frame, and NaN, give the first frame on both sides; times at or
    // after the last give the last on both sides. At exactly 1.0 the answer is image 2, so sorting
    // must keep the given order of equal times and the look-up must take the later of them.
    const Case cases[] = {
        {-1, 0, 0, 0, 0},      {0, 0, 0, 0, 0},       {0.25, 0, 0, 0.5, 0.5},
        {0.5, 0.5, 0, 1.0, 0}, {1.0, 1.0, 2, 2.0, 0}, {1.5, 1.0, 2, 2.0, 0.5},
        {2.0, 2.0, 0, 2.0, 0}, {9, 2.0, 0, 2.0, 0},   {NAN, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto pair = reel.framesAt(c.time);
        ASSERT_TRUE(pair.has_value()) << c.time;
        EXPECT_EQ(pair->first.time, c.first) << c.time;
        EXPECT_EQ(pair->first.props[0].image, c.firstImage) << c.time;
        EXPECT_EQ(pair->second.time, c.second) << c.time;
        EXPECT_DOUBLE_EQ(pair->fraction, c.fraction) << c.time;
    }
}

// A reel without frames has no pair to give, which callers must check for. With one frame, every
// time gives that frame twice and a fraction of 0, with no division by a zero time span.
TEST(MomentReel, EmptyAndSingleFrameReels) {
    const MomentReel empty = reelOf({});
    EXPECT_EQ(empty.duration(), 0);
    EXPECT_FALSE(empty.framesAt(0).has_value());
    const MomentReel one = reelOf({frameAt(0.3)});
    for (double t : {0.0, 0.3, 5.0}) {
        const auto pair = one.framesAt(t);
        ASSERT_TRUE(pair.has_value());
        // Comparing addresses shows that both sides refer to one frame and are not two equal
        // copies.
        EXPECT_EQ(&pair->first, &pair->second);
        EXPECT_EQ(pair->fraction, 0);
    }
}

// The match is exact and case-sensitive: "Chase", an unknown kind and an empty one share the same
// fallback.
TEST(MomentReel, TagsByExactKind) {
    const std::pair<const char*, const char*> tags[] = {
        {"chase", "THE CHASE"}, {"rescue", "TO THE RESCUE"}, {"imposter", "THE IMPOSTER"},
        {"bonk", "BONK"},       {"goal", "GOAL!"},           {"Chase", "A MOMENT"},
        {"", "A MOMENT"},       {"race", "A MOMENT"},
    };
    for (const auto& [kind, tag] : tags)
        EXPECT_EQ(reelOf({}, kind).tag(), tag) << kind;
}

TEST(MomentReel, LinesAndSoundsSortStably) {
    const core::Uuid pet = core::Uuid::random();
    // Two lines share time 1, so only a stable sort keeps "first" ahead of "second".
    std::vector<ReplayLine> lines{{2, pet, "Mo", "later"}, {1, pet, "Mo", "first"}, {1, pet, "Mo", "second"}};
    std::vector<ReplaySound> sounds{{0.5, {replaysound::Effect{SoundEffect::pop}}},
                                    {0.1, {replaysound::Effect{SoundEffect::ding}}}};
    const MomentReel reel("bonk", {pet}, {}, {}, lines, sounds, {{pet, "Mo"}});
    ASSERT_EQ(reel.lines().size(), 3u);
    EXPECT_EQ(reel.lines()[0].text, "first");
    EXPECT_EQ(reel.lines()[1].text, "second");
    EXPECT_EQ(reel.lines()[2].text, "later");
    EXPECT_EQ(reel.sounds()[0].time, 0.1);
    EXPECT_EQ(reel.names().at(pet), "Mo");
}

TEST(ReplaySound, SynthesizesItsSource) {
    const PetVoice voice = PetVoice::fromMood(core::Kind::owl, core::Mood::happy, 1.0, false);
    // A replay sound stores what to synthesize rather than samples, and must give exactly what the
    // source gives when asked directly.
    EXPECT_EQ((ReplaySound{0, {replaysound::Effect{SoundEffect::chime}}}.samples()),
              samples(SoundEffect::chime));
    EXPECT_EQ((ReplaySound{0, {replaysound::Voice{voice}}}.samples()), voice.samples());
}

TEST(ReplayRecords, RoundTripAsJson) {
    ReplayFrame frame = frameAt(0.25, 7);
    ReplayPet pet;
    pet.id = core::Uuid::random();
    pet.look.kind = core::Kind::fox;
    pet.look.fur = "#D9733B";
    pet.pose = core::Pose::run;
    pet.flipped = true;
    pet.position = {120.5, 40};
    pet.scale = {1, 0.9};
    frame.zida.push_back(pet);
    // One ledge has its optional number and the next has none, so both forms go through the text.
    // The absent one must come back absent, not as 0.
    frame.ledges.push_back({ReplayLedge::Kind::window, {0, 0, 800, 600}, 4242});
    frame.ledges.push_back({ReplayLedge::Kind::dock, {0, 0, 1200, 70}, std::nullopt});
    const auto text = core::encodeText(frame);
    ASSERT_TRUE(text.has_value());
    // A failed read compares unequal to the frame, so this line also covers decoding errors.
    EXPECT_EQ(core::decodeText<ReplayFrame>(*text), frame);

    const ReplaySound sound{1.5,
                            {replaysound::Voice{PetVoice::fromCall(core::Kind::cat, VoiceCall::giggle, 1)}}};
    const auto soundText = core::encodeText(sound);
    ASSERT_TRUE(soundText.has_value());
    EXPECT_EQ(core::decodeText<ReplaySound>(*soundText), sound);

    // Ids are matched by exact case, and an unknown one gives no value rather than a default.
    EXPECT_EQ(core::enumFromId<ReplayLedge::Kind>("ground"), ReplayLedge::Kind::ground);
    EXPECT_EQ(core::enumFromId<ReplayLedge::Kind>("Ground"), std::nullopt);
    // A reel is never written with numbers JSON cannot hold.
    frame.time = NAN;
    EXPECT_FALSE(core::encodeText(frame).has_value());
}

} // namespace
} // namespace kobble::audio
