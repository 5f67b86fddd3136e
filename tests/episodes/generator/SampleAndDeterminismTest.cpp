/*
 * Tests the ready-made sample episode and the repeatability of generated ones. sample reads the
 * pets that are present and the clock, and returns an episode without changing the household,
 * whereas generate does change it; the second test therefore compares the episode and the
 * household left behind, from two fixtures built alike.
 */
#include "episodes/fixtures/StoryFixture.hpp"

#include "brain/household/Household.hpp"
#include "content/text/Translations.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

TEST(SampleEpisode, CastsTheFirstPresentPetsAndFallsBackToEarlierOnes) {
    testing::StoryFixture f;
    EXPECT_FALSE(EpisodeGenerator::sample(f.brain));
    const core::Uuid bo = f.add("Bo");
    const std::optional<Episode> one = EpisodeGenerator::sample(f.brain);
    ASSERT_TRUE(one);
    const std::string petBo = brain::Memory::petParam(bo);
    // A lone pet plays every role. Each beat carries just the roles its own text uses, so "c" is
    // absent here and alone in the last beat.
    EXPECT_EQ(one->beats[0].params, (TemplateParams{{"a", petBo}, {"b", petBo}}));
    EXPECT_EQ(one->beats[3].params, (TemplateParams{{"c", petBo}}));

    const core::Uuid mo = f.add("Mo");
    const core::Uuid away = f.add("Away");
    // A pet in its box is passed over for the roles, which leaves two pets for three of them.
    f.pet(away).status = brain::petstatus::InBox{f.clock->now(), f.clock->now()};
    const brain::Household before = f.brain.household;
    const std::optional<Episode> two = EpisodeGenerator::sample(f.brain);
    ASSERT_TRUE(two);
    EXPECT_EQ(f.brain.household, before);
    EXPECT_EQ(two->beats[1].params.at("c"), brain::Memory::petParam(mo)); // C falls back to B
    EXPECT_EQ(two->nextTimeParams, (TemplateParams{{"c", brain::Memory::petParam(mo)}}));

    const core::Date now = f.clock->now();
    EXPECT_EQ(two->number, 0);
    EXPECT_TRUE(two->isSample);
    EXPECT_FALSE(two->cliffhangerPet);
    // 50400 seconds are 14 hours, so the beats at 10, 7, 4 and 1 hours before now all fall inside
    // the absence.
    EXPECT_EQ(two->awayFrom, now.adding(-50400));
    EXPECT_EQ(two->awayTo, now);
    EXPECT_EQ(two->cast, EpisodeCast::of(f.brain.household.zida)); // also the pet in its box
    const double hoursAgo[] = {10, 7, 4, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        const EpisodeBeat& told = two->beats[i];
        EXPECT_EQ(told.templateID, "sample");
        // Mo plays both "b" and "c" but is listed once, and the actors are the same for each beat,
        // whichever roles its text names.
        EXPECT_EQ(told.actors, (std::vector<core::Uuid>{bo, mo}));
        EXPECT_EQ(told.drama, 2);
        EXPECT_EQ(told.at, now.adding(-hoursAgo[i] * 3600));
        // The last beat is marked as a cliffhanger while cliffhangerPet stays empty; in a
        // generated episode the two go together.
        EXPECT_EQ(told.isCliffhanger, i == 3);
    }

    const brain::PetNames names = two->names(f.brain.household.names());
    EXPECT_EQ(two->title(names), "Episode 0: The Great Seed Heist");
    EXPECT_EQ(two->beats[0].text(names), "Bo stole Mo's seeds and hid them under a pile of old screenshots.");
    EXPECT_EQ(two->nextTimeText(names), "Mo is planning something.");
    EXPECT_NE(EpisodeGenerator::sample(f.brain)->id, two->id);
}

// Everything an episode is made from comes from the household and its streams: replaying the
// same household gives the same episode, byte for byte, and leaves the same household behind.
TEST(EpisodeDeterminism, SameHouseholdSameEpisode) {
    const auto make = [] {
        testing::StoryFixture f;
        f.useBundledContent();
        f.addTenPets();
        f.advance(9 * 3600);
        const core::Date now = f.clock->now();
        const std::optional<Episode> episode =
            EpisodeGenerator::generate(f.brain, now.adding(-9 * 3600), now, std::nullopt, std::nullopt);
        // The ASSERT macros return without a value, so they cannot be used in a lambda that
        // returns one.
        EXPECT_TRUE(episode);
        return std::pair{core::encodeText(*episode).value(), brain::encodeHousehold(f.brain.household).value()};
    };
    // Both runs share one process, so a static counter or any other leftover that reaches the
    // result would make them differ.
    const auto [episode, household] = make();
    const auto [again, householdAgain] = make();
    EXPECT_EQ(episode, again);
    EXPECT_EQ(household, householdAgain);
    // Guards against two runs that agree merely because neither told a beat.
    EXPECT_NE(episode.find("\"beats\":[{"), std::string::npos);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
