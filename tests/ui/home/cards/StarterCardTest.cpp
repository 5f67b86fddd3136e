/*
 * Checks when the getting-started card appears and what it holds at each stage. starterCard takes
 * the settings, whether the app is online, and the pets; it returns an empty optional when there
 * is no card. The tests start from onboarded() and change one or two settings, moving from open
 * tasks to the reward.
 */
#include "ui/home/cards/StarterCard.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

app::AppSettings onboarded() {
    app::AppSettings settings;
    settings.onboardedAt = core::Date::fromSeconds(1'750'000'000);
    return settings;
}

const std::vector<HomePet> miso{{core::Uuid::random(), "Miso", HomePet::Where::out}};

TEST(StarterCard, ShowsFromOnboardingUntilHidden) {
    // Default settings have no onboardedAt, and without it there is no card.
    EXPECT_FALSE(starterCard({}, true, miso));
    auto hidden = onboarded();
    hidden.starterHidden = true;
    EXPECT_FALSE(starterCard(hidden, true, miso));
    EXPECT_TRUE(starterCard(onboarded(), true, miso));
}

TEST(StarterCard, CountsTheTasksDoneAndStrikesThemThrough) {
    auto settings = onboarded();
    // The finished tasks are named by id. Their order here does not matter to the card, which
    // keeps its own, from pet at index 0 to later at index 7.
    settings.starterDone = {"surprise", "hold"};
    const auto card = starterCard(settings, true, miso);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->title, "Getting started");
    EXPECT_EQ(card->subtitle, "2 of 8 · finish for a party hat");
    EXPECT_EQ(card->dismiss, "Hide");
    ASSERT_EQ(card->tasks.size(), 8u);
    EXPECT_EQ(card->tasks[0].task, app::StarterTask::pet);
    EXPECT_EQ(card->tasks[7].task, app::StarterTask::later);
    const auto& surprise = card->tasks[2];
    EXPECT_TRUE(surprise.done);
    EXPECT_EQ(surprise.symbol, "checkmark.circle.fill");
    // A finished task drops its hint and gains ", done" in its accessible name, so the state does
    // not rest on the symbol alone.
    EXPECT_EQ(surprise.detail, "");
    EXPECT_EQ(surprise.accessibleName, "Press Surprise me, done");
    EXPECT_FALSE(card->tasks[0].done);
    EXPECT_EQ(card->tasks[0].symbol, "hand.tap");
    EXPECT_EQ(card->tasks[0].detail, "Click any pet on your desktop.");
}

TEST(StarterCard, AsksAboutSportsOnlyOnlineAndOnce) {
    auto settings = onboarded();
    EXPECT_TRUE(starterCard(settings, true, miso)->askSports);
    EXPECT_FALSE(starterCard(settings, false, miso)->askSports);
    // Answering no is still an answer: false differs from the untouched default, and the question
    // goes away.
    settings.followsSports = false;
    EXPECT_FALSE(starterCard(settings, true, miso)->askSports);
}

TEST(StarterCard, RewardedOffersTheFirstPetOutToDressUp) {
    auto settings = onboarded();
    settings.starterRewarded = true;
    const auto card = starterCard(settings, true, miso);
    EXPECT_EQ(card->title, "Party hat unlocked!");
    EXPECT_EQ(card->dismiss, "Done");
    EXPECT_EQ(card->dressUpTitle, "Dress up Miso");
    EXPECT_TRUE(card->tasks.empty());
    // Pip is at home, so there is no pet out to dress up and the offer is missing, though the card
    // itself still shows.
    EXPECT_FALSE(starterCard(settings, true, {{core::Uuid::random(), "Pip", HomePet::Where::home}})->dressUp);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
