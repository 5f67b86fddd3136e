/*
 * Renders the built-in sound effects and checks their length, level and repeatability, as well as
 * the lookup of effects by name. The loops take their cases from the enum, so a new effect is
 * covered without further work, except for its row in the length table. Rendered effects are also
 * written as WAV files for listening.
 */
#include "audio/effects/SoundEffects.hpp"

#include "audio/fixtures/Wav.hpp"
#include "core/codec/EnumIds.hpp"

#include <gtest/gtest.h>

namespace kobble::audio {
namespace KOBBLE_TEST_UNIT {

TEST(SoundEffects, HaveTheirRecipeLengths) {
    // Lengths are in samples. A drumroll is given as the sum of two parts, 57330 + 11025 = 68355.
    const std::pair<SoundEffect, std::size_t> lengths[] = {
        {SoundEffect::pop, 3969},     {SoundEffect::boop, 7056},     {SoundEffect::whoosh, 26460},
        {SoundEffect::poof, 15434},   {SoundEffect::thump, 8820},    {SoundEffect::horn, 22050},
        {SoundEffect::chime, 26459},  {SoundEffect::whistle, 32634}, {SoundEffect::cheer, 48510},
        {SoundEffect::roar, 39690},   {SoundEffect::splash, 17640},  {SoundEffect::drumroll, 57330 + 11025},
        {SoundEffect::ding, 25578},   {SoundEffect::buzz, 22050},    {SoundEffect::beep, 5292},
        {SoundEffect::rumble, 97020}, {SoundEffect::bell, 74970},    {SoundEffect::tune, 56448},
        {SoundEffect::kazoo, 52920},  {SoundEffect::keys, 37044},    {SoundEffect::drums, 52920},
        {SoundEffect::siren, 38808},  {SoundEffect::ring, 52478},    {SoundEffect::groove, 88200},
    };
    // An effect added without a row stops the test here, before any length is compared.
    ASSERT_EQ(std::size(lengths), core::caseCount<SoundEffect>());
    for (const auto& [effect, length] : lengths)
        EXPECT_EQ(samples(effect).size(), length) << core::enumId(effect);
}

// Every effect is written out to listen to, and must be audible, finite and unclipped.
TEST(SoundEffects, AreRepeatableAudibleAndInRange) {
    for (SoundEffect effect : core::allCases<SoundEffect>()) {
        const Samples first = samples(effect);
        // Samples are compared exactly, with no tolerance, so rendering may not depend on a
        // changing random seed or on earlier calls.
        EXPECT_EQ(first, samples(effect)) << core::enumId(effect);
        const auto m = testing::measure(first);
        EXPECT_TRUE(m.finite) << core::enumId(effect);
        EXPECT_GT(m.peak, 0.05f) << core::enumId(effect);
        EXPECT_LE(m.peak, 1.0f) << core::enumId(effect);
        testing::writeWav(std::string("effect-") + std::string(core::enumId(effect)), first);
    }
}

TEST(SoundEffects, GrooveStaysUnderItsClamp) {
    const Samples groove = samples(SoundEffect::groove);
    EXPECT_LE(testing::measure(groove).peak, 0.9f);
    // The last bass note starts at 66150 and lasts 17640 samples: it still sounds at the end.
    EXPECT_NE(groove[83789], 0.0f);
}

TEST(SoundEffects, NamesRoundTripExactly) {
    EXPECT_EQ(core::enumFromId<SoundEffect>("drumroll"), SoundEffect::drumroll);
    // Ids are matched with their exact case, and an unknown or empty one gives no effect instead
    // of a default.
    EXPECT_EQ(core::enumFromId<SoundEffect>("Drumroll"), std::nullopt);
    EXPECT_EQ(core::enumFromId<SoundEffect>(""), std::nullopt);
}

} // namespace
} // namespace kobble::audio
