/*
 * Checks the babble a pet speaks for a line of text. The text decides how many blips there are and
 * how their pitch moves, the voice decides how they sound, and samples renders both into one
 * normalized buffer. Blip count and contour can be tested without rendering; the kinds' slower
 * speech is measured on the finished sound instead. Several renderings are saved as WAV files for
 * listening.
 */
#include "audio/pets/PetTalk.hpp"

#include "audio/fixtures/Wav.hpp"
#include "audio/pets/VoiceSynth.hpp"

#include <gtest/gtest.h>

namespace kobble::audio {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;

// Uses neutral pitch and no warning, so that differences between tests come from kind, mood and
// text.
PetTalk talk(Kind kind, Mood mood, std::string text) {
    return {PetVoice::fromMood(kind, mood, 1.0, false), std::move(text)};
}

TEST(PetTalk, CountsBlipsByWords) {
    struct Case {
        const char* text;
        int blips;
    };
    // The count never drops below two here, even for empty text, and ten words stop at nine. The
    // combining accents are split over several literals because a hex escape takes in every hex
    // digit after it: the next e would otherwise become part of the number.
    const Case cases[] = {
        {"", 2},
        {"hi", 2},
        {"hello there friend", 3},
        {"  spaced\t\nout  ", 2}, // six characters count once
        {"wonderful", 2},         // 9 characters count twice
        {"caf\xC3\xA9s", 1 + 1},  // 5 characters, at least 2 blips
        {"e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81"
         "e\xCC\x81",
         2}, // 6 graphemes, 12 code points
        {"one two three four five six seven eight nine ten", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PetTalk::blipCount(c.text), c.blips) << c.text;
}

TEST(PetTalk, ContourEndsOnTheLinesPunctuation) {
    const auto plain = PetTalk::contour("are we there yet", 4);
    // The spaces after the question mark must not hide it: the ending is chosen from the last
    // visible character.
    const auto question = PetTalk::contour("are we there yet?  ", 4);
    const auto shout = PetTalk::contour("are we there yet!", 4);
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_TRUE(plain.back() == 0.75 || plain.back() == 0.841);
    EXPECT_EQ(question.back(), 1.415);
    EXPECT_EQ(shout.back(), 1.124);
    // Without any characters the contour stays flat at 0.75.
    EXPECT_EQ(PetTalk::contour("", 2), (std::vector<double>{0.75, 0.75}));
    // White space inside the line does not change the melody.
    EXPECT_EQ(PetTalk::contour("are we there yet", 4), PetTalk::contour("arewe  there\tyet", 4));
    EXPECT_EQ(PetTalk::contour("ARE WE", 3), PetTalk::contour("are we", 3));
}

TEST(PetTalk, SlowKindsSayFewerBlips) {
    // Five words of nine characters count twice each, which makes ten blips and is capped at nine.
    // Slow kinds then start from that nine.
    const std::string long9 = "wonderful wonderful wonderful wonderful wonderful";
    const auto blips = [&](Kind kind, Mood mood) {
        // Blips are separated by silence; count the runs of sound.
        const Samples s = talk(kind, mood, long9).samples();
        int runs = 0;
        // Starting at the threshold makes the first sound count as a run. Inside a blip a wave may
        // touch zero briefly, so only 1000 silent samples in a row separate two runs.
        std::size_t quiet = 1000;
        for (float x : s) {
            if (x != 0.0f) {
                if (quiet >= 1000) ++runs;
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        return runs;
    };
    EXPECT_EQ(blips(Kind::mouse, Mood::neutral), 9);
    EXPECT_EQ(blips(Kind::turtle, Mood::neutral), 6);
    EXPECT_EQ(blips(Kind::turtle, Mood::sad), 5);
}

TEST(PetTalk, IsNormalizedRepeatableAndCachedApart) {
    const PetTalk hello = talk(Kind::cat, Mood::happy, "hello there, how are you?");
    const Samples s = hello.samples();
    EXPECT_FLOAT_EQ(testing::measure(s).peak, 0.28f);
    EXPECT_EQ(s, hello.samples());
    PetTalk warned = hello;
    // Neither the warning nor the call changes how talk sounds, yet both take part in equality. A
    // cache keyed by the whole value would therefore hold the same sound twice.
    warned.voice.warning = true;
    warned.voice.call = VoiceCall::tantrum;
    EXPECT_EQ(warned.samples(), s);
    EXPECT_NE(warned, hello);
    EXPECT_NE(talk(Kind::dog, Mood::happy, hello.text).samples(), s);
}

TEST(PetTalk, RoundTripsAsJson) {
    const PetTalk hello = talk(Kind::goat, Mood::sus, "who goes there?");
    const auto text = core::encodeText(hello);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(core::decodeText<PetTalk>(*text), hello);
}

TEST(VoiceSynth, NormalizesButLeavesSilence) {
    // Silence has a peak of zero, which no factor can raise to the target, so it has to come back
    // as it is.
    EXPECT_EQ(VoiceSynth::normalize(Samples(5, 0.0f), 0.28f), Samples(5, 0.0f));
    EXPECT_EQ(VoiceSynth::normalize({}, 0.28f), Samples{});
    // The peak is taken by magnitude: -1.0 is the loudest, so the factor is 0.5 / 1.0 and 0.5
    // becomes 0.25.
    EXPECT_EQ(VoiceSynth::normalize({0.5f, -1.0f}, 0.5f), (Samples{0.25f, -0.5f}));
}

TEST(PetTalk, BabbleArtifacts) {
    const std::pair<Kind, Mood> voices[] = {{Kind::cat, Mood::happy},   {Kind::goat, Mood::neutral},
                                            {Kind::turtle, Mood::sad},  {Kind::mouse, Mood::angry},
                                            {Kind::parrot, Mood::love}, {Kind::owl, Mood::sus}};
    for (const auto& [kind, mood] : voices) {
        const Samples s = talk(kind, mood, "Did you see where the snacks went?").samples();
        const auto m = testing::measure(s);
        EXPECT_TRUE(m.finite);
        // The RMS limit catches a rendering that is mostly silence, which a peak test would miss.
        EXPECT_GT(m.rms, 0.03);
        testing::writeWav("talk-" + std::string(core::enumId(kind)) + "-" + std::string(core::enumId(mood)),
                          s);
    }
}

} // namespace
} // namespace kobble::audio
