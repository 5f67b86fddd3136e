/*
 * Plays whole domino shows on the fake clock of GameShow and checks what is left on the stage,
 * then works single props by hand. dominoes() builds a plan whose rolls and variant steer the run,
 * playShow() starts it, and playUntil() stops at a panel text so that the props can be read
 * mid-show. tiles() picks the dominoes out of the run's props, and games::toppled() tells which
 * are down. Positions are compared as fractions of the run's width, so they do not depend on the
 * screen.
 */
#include "stage/shows/games/DominoProps.hpp"
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

// Builders 1 to 3, audience 4.
brain::ShowPlan dominoes(std::optional<std::string> variant, std::vector<int> rolls, bool full) {
    // Without a variant this is empty and the key is left out of the JSON altogether, which is how
    // the plain run is asked for.
    const std::string variantKey = variant ? R"("variant": ")" + *variant + R"(", )" : "";
    // The plan names pet 1 as a winner on purpose: the tests expect the ended show to report no
    // winners even so.
    brain::ShowPlan plan{.id = core::Uuid::random(),
                         .show = GameShow::definition(R"({"id": "dominoes.chain", "name": "Domino Run", "blurb": "",
                             "category": "game", "piece": "dominoes", )" + variantKey + R"("minCast": 1, "text": {
                             "intro": "Dominoes!", "endCaption": "All down", "noReminder": "nothing planned",
                             "wobbleSays": ["whoa"], "builderSays": ["one more"]}})"),
                         .full = full,
                         .contestants = {GameShow::pet(1), GameShow::pet(2), GameShow::pet(3)},
                         .audience = {GameShow::pet(4)},
                         .winners = {GameShow::pet(1)},
                         .rolls = std::move(rolls),
                         .seed = 2};
    return plan;
}

std::vector<std::shared_ptr<scene::Node>> tiles(const ShowRun& run) {
    // The props' own order is kept, and the contraption test relies on it when it takes the front
    // and back tiles as the two ends of the chain.
    std::vector<std::shared_ptr<scene::Node>> found;
    for (const auto& prop : run.props)
        if (prop->name().starts_with("tile")) found.push_back(prop);
    return found;
}

TEST(DominoRun, AGapStopsTheChainUntilTheFirstBuilderPushesTheRest) {
    GameShow f;
    ASSERT_TRUE(f.shows.playShow(dominoes(std::nullopt, {2, 5}, false), false, 1));
    // The chain is timed over all 28 places, the empty one included: 28 * 0.11 + 0.5 = 3.58 s.
    // Mending the gap adds 4.2 s and the 14 places from the gap on, 5.74 s in all.
    const double chain = 28 * 0.11 + 0.5, gapFix = 4.2 + 14 * 0.11;
    // The terms add up to 47.42 s, and the short show's factor of 1.05 makes that 49.791 s. A
    // change to the length of any step in the piece has to be made here too.
    const double expected = 1.6 + 0.3 + 2.4 + 6 * 3 + 3.4 + 1.0 + 3.0 + chain + gapFix + 3.4 + 1.2 + 1.8 + 1.6 + 0.4;
    EXPECT_NEAR(f.run().length, expected * 1.05, 1e-9);
    ASSERT_TRUE(f.playUntil([&] { return f.panel().body() == "And… go!"; }));
    // The shared pointers keep the tiles alive, so they can still be examined once the show is
    // over.
    const auto placed = tiles(f.run());
    ASSERT_EQ(placed.size(), 27u) << "the gap's domino is never placed";
    const auto fraction = [&](double x) { return (x - f.run().left) / (f.run().right - f.run().left); };
    for (const auto& tile : placed) {
        // The number comes from the name, not from the place in the list, because place 14 is
        // skipped. Tile 0 stands at 0.08 and tile 27 at 0.86 of the width; 0.08 + 0.78 * 14 / 27,
        // about 0.484, stays empty.
        const int i = std::stoi(tile->name().substr(4));
        EXPECT_NE(i, 14);
        EXPECT_NEAR(fraction(tile->position().x()), 0.08 + 0.78 * i / 27, 1e-9) << i;
    }
    EXPECT_EQ(f.heard(audio::SoundEffect::boop), 7u) << "a boop at every fourth domino placed";
    EXPECT_EQ(f.saidBy(3), std::vector<std::string>{"whoa"}) << "the second roll picks the wobbler";
    // Counts afresh at each call, so it gives the state of the tiles at that moment.
    const auto standing = [&] {
        return std::ranges::count_if(placed, [](const auto& tile) { return !games::toppled(*tile); });
    };
    f.playToEnd();
    EXPECT_EQ(standing(), 0);
    EXPECT_TRUE(f.ended.at(0).winners.empty()) << "nobody wins a domino run";
}

TEST(DominoRun, TheChainAloneStopsAtTheGapAndAnOddRollLeavesNone) {
    // An even first roll leaves the gap, so only tiles 0 to 13 are down when the chain stops; an
    // odd one places all 28 and they all fall.
    for (const int first : {2, 3}) {
        GameShow f;
        ASSERT_TRUE(f.shows.playShow(dominoes(std::nullopt, {first}, false), false, 1));
        ASSERT_TRUE(f.playUntil([&] { return f.panel().body() == "And… go!"; }));
        // The second wait ends at the first step where the text has changed, after the chain has
        // run but before the first builder has pushed the rest.
        ASSERT_TRUE(f.playUntil([&] { return f.panel().body() != "And… go!"; }));
        const auto placed = tiles(f.run());
        const auto down = std::ranges::count_if(placed, [](const auto& tile) { return games::toppled(*tile); });
        EXPECT_EQ(down, first % 2 == 0 ? 14 : 28) << first;
    }
}

TEST(DominoRun, TheContraptionHasNoGapAndReadsOutTheNextReminder) {
    struct Case { std::optional<std::string> reminder; const char* body; };
    for (const auto& [reminder, body] : {Case{"water the plant", "Your next reminder: water the plant"},
                                         Case{std::nullopt, "Your next reminder: nothing planned"}}) {
        GameShow f;
        // The roll of 2 would open a gap in the plain run, so 52 fallen tiles show that the
        // contraption ignores it.
        auto plan = dominoes("contraption", {2}, true);
        // With no reminder the panel falls back on the definition's "noReminder" text.
        plan.facts.nextReminder = reminder;
        ASSERT_TRUE(f.shows.playShow(plan, true, 1));
        ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "Ta-da!"; }));
        EXPECT_EQ(f.panel().body(), body);
        const auto placed = tiles(f.run());
        EXPECT_EQ(placed.size(), 52u);
        EXPECT_TRUE(std::ranges::all_of(placed, [](const auto& tile) { return games::toppled(*tile); }));
        const auto fraction = [&](double x) { return (x - f.run().left) / (f.run().right - f.run().left); };
        EXPECT_NEAR(fraction(placed.front()->position().x()), 0.3, 1e-9);
        EXPECT_NEAR(fraction(placed.back()->position().x()), 0.72, 1e-9);
        const auto lever = std::ranges::find(f.run().props, std::string("lever"), &scene::Node::name);
        ASSERT_NE(lever, f.run().props.end());
        EXPECT_NEAR(fraction((*lever)->position().x()), 0.78, 1e-9);
        f.playToEnd();
        EXPECT_TRUE(f.ended.at(0).winners.empty());
    }
}

TEST(DominoProps, ADominoFallsOnceAndTheBellRingsSixTimes) {
    const auto tile = games::domino(6, 64);
    EXPECT_EQ(tile->name(), "tile6");
    games::topple(*tile, 1);
    tile->advanceActions(1);
    const QPointF fallen = tile->position();
    EXPECT_NEAR(tile->rotation(), -1.1, 1e-9);
    // The second topple is given the same time to act as the first, so a repeated fall would show
    // as a changed position.
    games::topple(*tile, 1);
    tile->advanceActions(1);
    EXPECT_EQ(tile->position(), fallen) << "a domino already down does not move again";

    const auto bell = games::bell(64);
    games::ring(*bell, 2);
    // Six swings of 0.08 s take 0.48 s; at that moment the inner "bell" node, not the prop around
    // it, is tilted to -0.35.
    bell->advanceActions(6 * 0.08);
    EXPECT_NEAR(bell->childNamed("bell")->rotation(), -0.35, 1e-9);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
