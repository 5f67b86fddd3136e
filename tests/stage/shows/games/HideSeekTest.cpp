/*
 * Plays hide and seek on the fake clock and follows it through what the pets say, where the spots
 * stand and what the panel shows. hideSeek() builds the plan from a number of hiders and two JSON
 * lists, one with the spoken names of the spots and one with their kinds. A show has two rounds,
 * and the hider found first in round 1 is the seeker of round 2. The guessing test also acts as
 * the user, through the panel's onPick.
 */
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

// Seeker 0, hiders 1 to `hiders`, audience 7.
brain::ShowPlan hideSeek(int hiders, const char* names, const char* kinds, bool full) {
    // Both lists are pasted in as they are, so each must be a complete JSON array. The names go
    // under "text" and the kinds under "params", and they need not be equally long.
    brain::ShowPlan plan{.id = core::Uuid::random(),
                         .show = GameShow::definition(std::string(R"({"id": "hideSeek.desk", "name": "Hide and Seek",
                             "blurb": "", "category": "game", "piece": "hideSeek", "minCast": 2, "text": {"intro": "Hide!",
                             "readySays": ["ready or not"], "notHereSays": ["not here"], "foundSays": ["you got me"],
                             "spots": )") + names + R"(}, "params": {"spots": )" + kinds + "}}"),
                         .full = full,
                         .roles = {{"seeker", GameShow::pet(0)}},
                         .audience = {GameShow::pet(7)},
                         .winners = {GameShow::pet(2)},
                         .seed = 12};
    // Hiders are numbered from 1 because 0 is the seeker; more than six would run into pet 7 in
    // the audience.
    for (int n = 1; n <= hiders; ++n) plan.contestants.push_back(GameShow::pet(n));
    return plan;
}

TEST(HideAndSeek, TheFirstFoundSeeksNextAndEveryOtherSearchChecksAWrongSpotFirst) {
    GameShow f;
    ASSERT_TRUE(f.shows.playShow(hideSeek(3, R"(["the plant", "the basket", "the lamp"])", R"(["plant", "basket", "lamp"])", false),
                                 false, 1));
    // The spots are not there from the start, so the test waits for all three before measuring.
    ASSERT_TRUE(f.playUntil([&] { return f.run().props.size() == 3; }));
    const auto fraction = [&](double x) { return (x - f.run().left) / (f.run().right - f.run().left); };
    // The spots are spread evenly from 0.22 to 0.92 of the width, 0.35 apart when there are three.
    const double spots[] = {0.22, 0.57, 0.92};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(fraction(f.run().props[i]->position().x()), spots[i], 1e-9) << i;
    f.playToEnd();
    // In round 1 only the second of the three searches tries a wrong spot first. The closing "you
    // got me" is pet 0 being found as a hider in round 2.
    EXPECT_EQ(f.saidBy(0), (std::vector<std::string>{"ready or not", "found you, Pet 1!", "not here", "found you, Pet 2!",
                                                     "found you, Pet 3!", "you got me"}));
    // The opening "you got me" belongs to round 1, where pet 1 is found first and so seeks next.
    // Here the first and third searches go wrong and the second goes straight to its pet, the
    // reverse of round 1.
    EXPECT_EQ(f.saidBy(1), (std::vector<std::string>{"you got me", "ready or not", "not here", "found you, Pet 3!",
                                                     "found you, Pet 0!", "not here", "found you, Pet 2!"}));
}

TEST(HideAndSeek, TheCountdownStepsByTheShowsLength) {
    struct Case { bool full; std::vector<std::string> counts; };
    // The short show counts down by two and ends at 2, the full one by one and ends at 1.
    const Case cases[] = {{false, {"10…", "8…", "6…", "4…", "2…"}},
                          {true, {"10…", "9…", "8…", "7…", "6…", "5…", "4…", "3…", "2…", "1…"}}};
    for (const auto& [full, counts] : cases) {
        GameShow f;
        ASSERT_TRUE(f.shows.playShow(hideSeek(2, R"(["a box", "a lamp"])", R"(["box", "lamp"])", full), full, 1));
        const auto model = f.run().model;
        std::vector<std::string> bodies;
        // The observer also hears changes that leave the body alone, so a text equal to the last
        // one is skipped. The caption and the closing "…" keep out everything but the first
        // round's count.
        model->observers().add([&] {
            if (model->caption() == "Round 1" && model->body() && model->body()->ends_with("…") &&
                (bodies.empty() || bodies.back() != *model->body()))
                bodies.push_back(*model->body());
        });
        ASSERT_TRUE(f.playUntil([&] { return model->caption() == "Round 2"; }));
        EXPECT_EQ(bodies, counts) << full;
        ASSERT_EQ(f.run().props.size(), 2u);
        // With two spots the last one still stands at 0.92, as it does with three.
        EXPECT_NEAR((f.run().props[1]->position().x() - f.run().left) / (f.run().right - f.run().left), 0.92, 1e-9);
    }
}

TEST(HideAndSeek, TheUserGuessesTheFirstHidersSpotUntilItIsFound) {
    // Plays the same plan once for each possible pick, so the outcome is checked for right and
    // wrong guesses without fixing here which spot is the right one.
    for (const int pick : {0, 1, 2}) {
        GameShow f;
        // Four names against three kinds: "sofa" has no spot to stand for, so it must not become
        // an option.
        ASSERT_TRUE(f.shows.playShow(hideSeek(3, R"(["plant", "basket", "lamp", "sofa"])", R"(["plant", "basket", "lamp"])", false),
                                     false, 1));
        ASSERT_TRUE(f.playUntil([&] { return f.panel().onPick() != nullptr; }));
        EXPECT_EQ(f.panel().caption(), "Where's Pet 1 hiding?");
        ASSERT_EQ(f.panel().options().size(), 3u) << "names past the spots are not offered";
        f.panel().onPick()(std::to_string(pick));
        ASSERT_TRUE(f.playUntil([&] { return f.panel().right().has_value(); }));
        EXPECT_FALSE(f.panel().onPick());
        // Read before the show is played out, because panel() goes through the running show.
        const bool right = f.panel().right() == std::to_string(pick);
        f.playToEnd();
        EXPECT_EQ(f.ended.at(0).youGotIt, right) << pick;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
