#include "stage/shows/stories/StoryShow.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::StoryShow;

// Hero 0, rescued 1, rival 2, audience 3 and 4; the card lists as given.
brain::ShowPlan silent(bool full, const std::string& cards, const std::string& chase = R"(["chase 1", "chase 2"])") {
    return {.id = core::Uuid::random(),
            .show = StoryShow::definition(fmt::format(R"({{"id": "silent.picnic", "name": "The Great Picnic", "blurb": "",
                "category": "story", "piece": "silent", "minCast": 2, "text": {{"intro": "Please hush.", "cards": {},
                "chaseCards": {}, "actTwoCards": ["act 1", "act 2", "act 3", "act 4"]}}}})", cards, chase)),
            .full = full,
            .roles = {{"hero", StoryShow::pet(0)}, {"rescued", StoryShow::pet(1)}, {"rival", StoryShow::pet(2)}},
            .audience = {StoryShow::pet(3), StoryShow::pet(4)},
            .winners = {StoryShow::pet(2)},
            .seed = 3};
}

// The cards of a short show, then what a full one adds: the intermission and act two.
TEST(SilentFilm, AFullShowAddsTheIntermissionAndActTwo) {
    const std::string five = R"(["set-up", "twirl", "peel", "rescue", "the end"])";
    struct Case { bool full; std::vector<std::string> cards; };
    const Case cases[] = {
        {false, {"Please hush.", "set-up", "twirl", "chase 1", "chase 2", "peel", "rescue", "the end"}},
        {true, {"Please hush.", "set-up", "twirl", "chase 1", "chase 2", "Intermission", "peel", "rescue", "act 1", "act 2",
                "act 3", "act 4", "the end"}},
    };
    for (const auto& [full, cards] : cases) {
        StoryShow f;
        ASSERT_TRUE(f.play(silent(full, five)));
        EXPECT_EQ(f.run().winners, std::vector{f.pet(0)}) << "the hero wins from the start";
        f.playToEnd();
        const auto shown = std::vector(f.bodies.begin(), f.bodies.begin() + std::min(f.bodies.size(), cards.size()));
        EXPECT_EQ(shown, cards) << full;
        EXPECT_FALSE(f.captioned("And the winner is…"));
        EXPECT_EQ(f.ended.at(0).winners, std::vector{f.pet(0)});
    }
}

// A short list of cards ends on "The End"; shorter still, the rescue shows no card and the panel
// keeps the peel's.
TEST(SilentFilm, MissingCardsFallBackOrLeaveThePanelAsItWas) {
    struct Case { std::string cards; std::vector<std::string> tail; };
    const Case cases[] = {
        {R"(["a", "b", "c", "d"])", {"c", "d", "The End"}},
        {R"(["a", "b", "c"])", {"chase 2", "c", "The End"}},
    };
    for (const auto& [cards, tail] : cases) {
        StoryShow f;
        ASSERT_TRUE(f.play(silent(false, cards)));
        f.playToEnd();
        const auto end = std::ranges::find(f.bodies, "The End");
        ASSERT_NE(end, f.bodies.end()) << cards;
        ASSERT_GE(end - f.bodies.begin(), 2);
        EXPECT_EQ(std::vector(end - static_cast<long>(tail.size()) + 1, end + 1), tail) << cards;
    }
}

// Without a hero the run keeps the winners the engine gave it, the plan's, and the film still plays.
TEST(SilentFilm, WithoutAHeroTheWinnersAreNotTouched) {
    StoryShow f;
    auto plan = silent(false, R"(["a"])");
    plan.roles.erase("hero");
    ASSERT_TRUE(f.play(plan));
    EXPECT_EQ(f.run().winners, std::vector{f.pet(2)});
    f.playToEnd();
    EXPECT_EQ(f.ended.at(0).winners, std::vector{f.pet(2)});
    EXPECT_NE(std::ranges::find(f.bodies, "The End"), f.bodies.end());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
