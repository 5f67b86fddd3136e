/*
 * Pins the numbers, labels and ids of the household's settings enumerations. The first tests check
 * the values and texts attached to single cases; expectExactIds then takes an enumeration through
 * its ids in declaration order, by way of enumId, encodeText, decodeText and enumFromId.
 */
#include "brain/pets/ActivityLevel.hpp"
#include "brain/household/BuildRate.hpp"
#include "brain/household/ChaosLevel.hpp"
#include "brain/household/HouseholdMood.hpp"
#include "brain/life/justice/Rep.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

TEST(ChaosLevel, PacingAndTexts) {
    ASSERT_EQ(core::enumFromId<ChaosLevel>("unhinged"), ChaosLevel::unhinged);
    EXPECT_EQ(core::allCases<ChaosLevel>()[2], ChaosLevel::unhinged);
    // The gap does not tell chill from normal, which share 480; what separates those two is the
    // hourly rate of 1 against 3.
    EXPECT_EQ(minimumGap(ChaosLevel::unhinged), 180);
    EXPECT_EQ(minimumGap(ChaosLevel::chill), 480);
    EXPECT_EQ(minimumGap(ChaosLevel::normal), 480);
    EXPECT_EQ(ratePerHour(ChaosLevel::chill), 1);
    EXPECT_EQ(ratePerHour(ChaosLevel::normal), 3);
    EXPECT_EQ(ratePerHour(ChaosLevel::unhinged), 8);
    EXPECT_EQ(label(ChaosLevel::chill), "Chill");
    EXPECT_EQ(label(ChaosLevel::unhinged), "Unhinged");
    // The hint takes its number from the same scale as ratePerHour, and a rate of 1 needs the
    // singular.
    EXPECT_EQ(hint(ChaosLevel::chill), "about 1 surprise an hour");
    EXPECT_EQ(hint(ChaosLevel::normal), "about 3 surprises an hour");
}

TEST(ActivityLevelAndBuildRate, Multipliers) {
    // The two multipliers run opposite ways: from calm to lively, pace falls from 2.0 to 0.6 while
    // moveFactor climbs from 0.45 to 1.5.
    EXPECT_EQ(pace(ActivityLevel::calm), 2.0);
    EXPECT_EQ(moveFactor(ActivityLevel::calm), 0.45);
    EXPECT_EQ(pace(ActivityLevel::lively), 0.6);
    EXPECT_EQ(moveFactor(ActivityLevel::lively), 1.5);
    EXPECT_EQ(factor(BuildRate::off), 0.0);
    EXPECT_EQ(factor(BuildRate::often), 2.5);
    EXPECT_EQ(factor(BuildRate::rarely), 0.3);
}

TEST(Rep, LabelsAreWordsNotIds) {
    EXPECT_EQ(label(Rep::chaosAgent), "chaos agent");
    EXPECT_EQ(label(Rep::playsFavorites), "plays favorites");
    EXPECT_EQ(core::decodeText<Rep>(R"("playsFavorites")"), Rep::playsFavorites);
    // Stored text holds the id, so the label with its space must be refused even though it names
    // the same case.
    const auto fromLabel = core::decodeText<Rep>(R"("plays favorites")");
    ASSERT_FALSE(fromLabel.has_value());
    EXPECT_EQ(fromLabel.error().message, "Cannot read an unknown id \"plays favorites\".");
}

// Every settings enumeration reads back each of its ids and nothing else.
template <class E>
void expectExactIds(std::initializer_list<std::string_view> ids) {
    // Stops here on a wrong count, because the loop casts a running index to E and relies on there
    // being one case per id.
    ASSERT_EQ(core::caseCount<E>(), ids.size());
    std::size_t index = 0;
    for (const auto id : ids) {
        const auto value = static_cast<E>(index++);
        EXPECT_EQ(core::enumId(value), id);
        EXPECT_EQ(core::decodeText<E>(core::encodeText(value).value()), value);
        std::string capitalised(id);
        // Works for ids that start with a lower-case ASCII letter: calm becomes Calm, which must
        // not be found.
        capitalised.front() = static_cast<char>(capitalised.front() - 'a' + 'A');
        EXPECT_EQ(core::enumFromId<E>(capitalised), std::nullopt) << capitalised;
    }
    // The bare number 1 is valid JSON, but a case's position must not be accepted in place of its
    // id.
    EXPECT_FALSE(core::decodeText<E>("1").has_value());
}

TEST(SettingsEnums, IdsInOrderCaseSensitive) {
    // The order of the ids matters as much as their spelling, so a reordered enumeration fails
    // here.
    expectExactIds<ChaosLevel>({"chill", "normal", "unhinged"});
    expectExactIds<ActivityLevel>({"calm", "normal", "lively"});
    expectExactIds<BuildRate>({"often", "sometimes", "rarely", "off"});
    expectExactIds<Rep>({"fair", "playsFavorites", "peacekeeper", "pushover", "chaosAgent"});
    expectExactIds<HouseholdMood>({"calm", "fine", "tense", "chaos"});
    EXPECT_EQ(core::enumFromId<HouseholdMood>("chaos"), HouseholdMood::chaos);
}

} // namespace
} // namespace kobble::brain
