/*
 * Plays the card format of the quiz with chosen cards and calls, then tests the playing card prop
 * and its flip without a show. In a plan the rolls are the card values in order, and each pick
 * says whether the contestant's call is right (1) or wrong (0), not which way it goes. The
 * direction follows from the two cards: n cards make n - 1 calls. The user's own guess goes
 * through the panel's onPick and is judged apart from the contestant's.
 */
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Colour.hpp"
#include "stage/shows/games/GameShow.hpp"
#include "stage/shows/games/PlayingCard.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

// Host 0, contestant 1, audience 2 and 3.
brain::ShowPlan cards(std::vector<int> rolls, std::vector<int> picks, std::vector<core::Uuid> winners = {}) {
    // The text holds no lines for the calls themselves, which is why the contestant is heard
    // saying a bare "higher!" or "lower!".
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "quiz.cards", "name": "Higher or Lower", "blurb": "",
                "category": "game", "piece": "quiz", "variant": "cards", "minCast": 2,
                "text": {"intro": "Cards!", "hostSays": ["deal"], "thinkSay": ["hmm"], "wrongSay": ["ouch"]}})"),
            .roles = {{"host", GameShow::pet(0)}},
            .contestants = {GameShow::pet(1)},
            .audience = {GameShow::pet(2), GameShow::pet(3)},
            .winners = std::move(winners),
            .picks = std::move(picks),
            .rolls = std::move(rolls),
            .seed = 4};
}

// GameShow is a base class here so that the tests can use its members directly; gtest builds a new
// fixture, and so a new stage, for each test.
struct HigherOrLower : ::testing::Test, GameShow {};

TEST_F(HigherOrLower, AnEqualCardCountsAsHigherForTheContestantAndTheUser) {
    // Two fives make a single call. The pick of 1 means a right call, so the contestant's
    // "higher!" with a ding shows that a tie counts as higher.
    ASSERT_TRUE(shows.playShow(cards({5, 5}, {1}), false, 1));
    ASSERT_TRUE(playUntil([&] { return panel().onPick() != nullptr; }));
    EXPECT_EQ(panel().caption(), "Card 1 of 1: 5");
    EXPECT_EQ(panel().body(), "Higher or lower?");
    ASSERT_EQ(panel().options().size(), 2u);
    EXPECT_EQ(panel().options()[0].id, "higher");
    EXPECT_EQ(panel().options()[1].id, "lower");
    panel().onPick()("higher");
    ASSERT_TRUE(playUntil([&] { return panel().right().has_value(); }));
    EXPECT_EQ(panel().right(), "higher");
    EXPECT_FALSE(panel().onPick());
    EXPECT_EQ(saidBy(1).back(), "higher!") << "no lines of its own: the contestant calls it plainly";
    EXPECT_EQ(heard(audio::SoundEffect::ding), 1u);
    EXPECT_EQ(heard(audio::SoundEffect::buzz), 0u);
    playToEnd();
    EXPECT_EQ(ended.at(0).youGotIt, true);
}

TEST_F(HigherOrLower, AWrongCallNamesTheOtherWayAndCountsAMiss) {
    // From 9 to 3 the way is lower, and the pick of 1 makes the contestant say so. From 3 to 12 it
    // is higher, but the pick of 0 turns the call into "lower!", which is the one miss.
    ASSERT_TRUE(shows.playShow(cards({9, 3, 12}, {1, 0}), false, 1));
    const auto model = run().model;
    std::vector<std::string> captions;
    // Captions are gathered as they change, because the ones checked below are gone by the end of
    // the show.
    model->observers().add([&] {
        if (model->caption() && (captions.empty() || captions.back() != *model->caption())) captions.push_back(*model->caption());
    });
    playToEnd();
    // Each card: the thinking line, then the call.
    EXPECT_EQ(saidBy(1), (std::vector<std::string>{"hmm", "lower!", "hmm", "lower!"}));
    EXPECT_EQ(heard(audio::SoundEffect::ding), 1u);
    EXPECT_EQ(heard(audio::SoundEffect::buzz), 1u);
    EXPECT_NE(std::ranges::find(captions, "1 miss of 3"), captions.end());
    EXPECT_NE(std::ranges::find(captions, "So close!"), captions.end()) << "no winners: the contestant is consoled";
    EXPECT_EQ(saidBy(0).back(), "ouch");
    EXPECT_FALSE(ended.at(0).youGotIt) << "the user never picked";
}

TEST_F(HigherOrLower, FewerThanTwoCardsPlayNothingAndWinnersAreCrownedForAPerfectRun) {
    ASSERT_TRUE(shows.playShow(cards({7}, {1}), false, 1));
    // With one card there is nothing to call, so only the opening and closing steps remain: 6.6 s
    // * 1.05 = 6.93 s.
    const double curtains = (1.6 + 1.2 + 1.8 + 1.6 + 0.4) * 1.05;
    EXPECT_NEAR(run().length, curtains, 1e-9);
    shows.stopShow();

    // The only call is a wrong one, yet the run is hailed as perfect: the crown follows the plan's
    // winners, not the calls.
    ASSERT_TRUE(shows.playShow(cards({2, 8}, {0}, {pet(1)}), false, 1));
    ASSERT_TRUE(playUntil([&] { return panel().caption() == "A perfect run!"; }));
    playToEnd();
    // The fixture has played two shows by now, so the last outcome is the one that counts.
    EXPECT_EQ(ended.back().winners, std::vector{pet(1)});
}

TEST(PlayingCards, NamesClampToAceAndKingAndEvenValuesAreRed) {
    const ShowProps props{test::theme()};
    struct Case { int value; const char* name; const char* colour; };
    // Only the name is clamped. The colour goes by the value as given, so 0 and 1 are both aces
    // but red and dark, and 14 is a red king where 13 is a dark one.
    const Case cases[] = {{0, "A", "#E5484D"}, {1, "A", "#241F2B"}, {10, "10", "#E5484D"}, {11, "J", "#241F2B"},
                          {12, "Q", "#E5484D"}, {13, "K", "#241F2B"}, {14, "K", "#E5484D"}};
    for (const auto& [value, name, colour] : cases) {
        EXPECT_EQ(games::cardName(value), name) << value;
        // Relies on the label being the card's second child; a prop built in another order fails
        // the cast.
        const auto face = std::dynamic_pointer_cast<scene::LabelNode>(games::playingCard(props, value, 64)->children().at(1));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(), name);
        EXPECT_EQ(face->style().color, scene::hexColour(colour)) << value;
    }
}

TEST(PlayingCards, AFlipUnderReduceMotionShowsTheNextCardAtOnce) {
    const ShowProps props{test::theme()};
    auto holder = scene::Node::make();
    holder->addChild(games::playingCard(props, 3, 64));
    const auto next = games::playingCard(props, 4, 64);
    // Under reduce motion the holder's child is replaced within the call and no action is left to
    // run.
    games::flip(*holder, next, true, 1);
    EXPECT_EQ(holder->children(), std::vector{next});
    EXPECT_FALSE(holder->hasActions());

    const auto later = games::playingCard(props, 5, 64);
    games::flip(*holder, later, false, 2);
    EXPECT_EQ(holder->children(), std::vector{next}) << "the old card shows until it is edge-on";
    // The flip takes two halves of 0.1 s here: the cards change places at the end of the first,
    // when the holder is at its narrowest, and the second brings xScale back to 1.
    holder->advanceActions(0.1);
    EXPECT_EQ(holder->children(), std::vector{later});
    holder->advanceActions(0.1);
    EXPECT_DOUBLE_EQ(holder->xScale(), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
