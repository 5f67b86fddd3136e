#include "scene/pets/PetSprite.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/stories/StoryShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::StoryShow;

// Mastermind 0, guard 1, contestants 2 and 3, audience 4; five steps to the plan.
brain::ShowPlan heist(bool full) {
    return {.id = core::Uuid::random(),
            .show = StoryShow::definition(R"({"id": "heist.cookies", "name": "The Cookie Job", "blurb": "",
                "category": "story", "piece": "heist", "minCast": 3, "text": {"intro": "The vault",
                "steps": ["one", "two", "three", "four", "five"], "vaultCaption": "Open", "shareCaption": "Share",
                "twistSays": ["you could have asked"]}})"),
            .full = full,
            .roles = {{"mastermind", StoryShow::pet(0)}, {"guard", StoryShow::pet(1)}},
            .contestants = {StoryShow::pet(2), StoryShow::pet(3)},
            .audience = {StoryShow::pet(4)},
            .winners = {StoryShow::pet(0), StoryShow::pet(2)},
            .seed = 6};
}

// A short show explains three steps of the plan, a full one all five; the winners are the plan's
// from the moment the piece is laid out, with no crowning.
TEST(Heist, TheShowsLengthPicksTheStepsAndTheWinnersAreSetAtOnce) {
    for (const bool full : {false, true}) {
        StoryShow f;
        ASSERT_TRUE(f.play(heist(full)));
        EXPECT_EQ(f.run().winners, (std::vector{f.pet(0), f.pet(2)})) << "before any beat ran";
        f.playToEnd();
        std::vector<std::string> steps;
        for (const auto& caption : f.captions)
            if (caption.starts_with("The plan, step")) steps.push_back(caption);
        const std::vector<std::string> shown{"The plan, step 1", "The plan, step 2", "The plan, step 3"};
        EXPECT_EQ(steps.size(), full ? 5u : 3u);
        EXPECT_TRUE(std::equal(shown.begin(), shown.end(), steps.begin()));
        EXPECT_FALSE(f.captioned("And the winner is…"));
        EXPECT_EQ(f.ended.at(0).winners, (std::vector{f.pet(0), f.pet(2)}));
        EXPECT_EQ(f.heard(audio::SoundEffect::chime), 1u);
    }
}

// Everyone who shares, the guard first, holds a cookie until the curtain; the vault shows its own
// three a moment after it opens.
TEST(Heist, TheGuardJoinsInAndEverybodySharesCookies) {
    StoryShow f;
    ASSERT_TRUE(f.play(heist(false)));
    ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "Share"; }));
    for (const int sharer : {0, 1, 2, 3}) EXPECT_EQ(f.actor(sharer).sprite->children().size(), 1u) << sharer;
    EXPECT_TRUE(f.actor(4).sprite->children().empty()) << "the audience only watches";
    const auto vault = std::ranges::find_if(f.run().props, [](const auto& prop) { return prop->childNamed("door") != nullptr; });
    ASSERT_NE(vault, f.run().props.end());
    EXPECT_EQ((*vault)->children().size(), 2u + 3u) << "the body, the door and three cookies";
    const auto lines = f.saidBy(1);
    EXPECT_NE(std::ranges::find(lines, "you could have asked"), lines.end()) << "the twist is the guard's";
}

// Under Reduce Motion the crew stays where it came on rather than sneaking through the beams.
TEST(Heist, UnderReduceMotionTheCrewDoesNotSneak) {
    for (const bool reduced : {false, true}) {
        StoryShow f;
        f.stage.reduceMotion = reduced;
        ASSERT_TRUE(f.play(heist(false)));
        ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "The plan, step 1"; }));
        const double before = f.actor(2).sprite->position().x();
        ASSERT_TRUE(f.playScene([&] { return f.panel().caption() == "Open"; }));
        EXPECT_EQ(f.actor(2).sprite->position().x() == before, reduced) << reduced;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
