#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/shows/stories/StoryShow.hpp"
#include "stage/shows/stories/StoryStaging.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::StoryShow;

// Commander 0, astronaut 1, contestants 2 and 3, audience 4; `extra` joins the text table.
brain::ShowPlan launch(bool full, std::vector<int> rolls, const std::string& extra = "", const std::string& params = "{}") {
    return {.id = core::Uuid::random(),
            .show = StoryShow::definition(fmt::format(R"({{"id": "launch.moon", "name": "Moonshot", "blurb": "",
                "category": "story", "piece": "launch", "minCast": 2, "params": {},
                "text": {{"intro": "Countdown!", "checklist": ["fuel", "radio", "snacks"], "spaceCaption": "Space",
                "detourCaption": "Round the back", "detourTitle": "A detour", "countdownCaption": "Counting"{}}}}})",
                                                      params, extra)),
            .full = full,
            .roles = {{"commander", StoryShow::pet(0)}, {"astronaut", StoryShow::pet(1)}},
            .contestants = {StoryShow::pet(2), StoryShow::pet(3)},
            .audience = {StoryShow::pet(4)},
            .winners = {StoryShow::pet(1)},
            .rolls = std::move(rolls),
            .seed = 9};
}

// Facts read at 17 characters a second plus a breath, counted as a reader sees them.
TEST(Launch, AFactBeatLastsAsLongAsTheFactReads) {
    std::string accented;
    for (int i = 0; i < 34; ++i) accented += "a\u0308"; // 34 characters, 102 bytes
    struct Case { std::optional<std::string> fact; double minimum, seconds; };
    const Case cases[] = {
        {std::string(34, 'x'), 2.4, 3.5},
        {std::string(10, 'x'), 2.6, 2.6},
        {accented, 2.4, 3.5},
        {"\U0001F680\U0001F468\u200D\U0001F680", 1, 1.5 + 2.0 / 17},
        {std::string(), 3, 3},
        {std::nullopt, 4.2, 4.2},
    };
    for (const auto& [fact, minimum, seconds] : cases)
        EXPECT_NEAR(stories::factSeconds(fact, minimum), seconds, 1e-9) << fact.value_or("(none)");
}

// The first roll decides the detour unless the show asks for it: a multiple of three, or none.
TEST(Launch, TheDetourFollowsTheShowOrElseTheFirstRoll) {
    struct Case { std::vector<int> rolls; std::string params; bool detour; };
    const Case cases[] = {
        {{6}, "{}", true}, {{7}, "{}", false}, {{}, "{}", true},
        {{6}, R"({"detour": false})", false}, {{7}, R"({"detour": true})", true}, {{7}, R"({"detour": "yes"})", false},
    };
    for (const auto& [rolls, params, detour] : cases) {
        StoryShow f;
        ASSERT_TRUE(f.play(launch(false, rolls, R"(, "spaceFact": "It is cold up there")", params)));
        f.playToEnd();
        EXPECT_EQ(f.captioned("A detour"), detour) << params << rolls.size();
        EXPECT_TRUE(f.captioned("Space"));
    }
}

// Without a space fact the detour's words go in the space panel, and no panel of its own follows.
TEST(Launch, WithoutASpaceFactTheDetourIsToldInTheSpacePanel) {
    StoryShow f;
    ASSERT_TRUE(f.play(launch(false, {3})));
    f.playToEnd();
    EXPECT_FALSE(f.captioned("A detour"));
    EXPECT_TRUE(std::ranges::find(f.bodies, "Round the back") != f.bodies.end());
}

// A short show builds three times, checks two items and counts from 5; a full one builds six
// times, checks everything and counts from 10. The ground's countdown line comes at 3.
TEST(Launch, AFullShowBuildsChecksAndCountsLonger) {
    for (const bool full : {false, true}) {
        StoryShow f;
        auto plan = launch(full, {1}, R"(, "countdownSays": ["three!"])");
        ASSERT_TRUE(f.play(plan));
        std::vector<std::string> counted;
        f.run().model->observers().add([&] {
            const auto& body = f.run().model->body();
            const bool number = body && !body->empty() && std::ranges::all_of(*body, [](char c) { return c >= '0' && c <= '9'; });
            if (number && (counted.empty() || counted.back() != *body))
                counted.push_back(*body);
        });
        bool threeWhenSaid = false;
        while (f.shows.isPlayingShow()) {
            const auto before = f.saidBy(0).size();
            f.clock.advance(0.05);
            if (f.saidBy(0).size() > before && f.saidBy(0).back() == "three!") threeWhenSaid = f.panel().body() == "3";
        }
        const int n = full ? 10 : 5;
        EXPECT_EQ(f.heard(audio::SoundEffect::thump), full ? 6u : 3u);
        EXPECT_EQ(f.heard(audio::SoundEffect::ding), full ? 3u : 2u);
        EXPECT_EQ(f.heard(audio::SoundEffect::beep), static_cast<std::size_t>(n));
        ASSERT_FALSE(counted.empty());
        EXPECT_EQ(counted.front(), std::to_string(n));
        EXPECT_EQ(counted.back(), "1");
        EXPECT_TRUE(threeWhenSaid);
        EXPECT_EQ(f.ended.at(0).winners, std::vector{f.pet(1)});
    }
}

// At boarding the rocket's window takes the astronaut's fur; the crew comes home with medals.
TEST(Launch, TheAstronautLooksOutOfTheWindowAndTheCrewGetsMedals) {
    StoryShow f;
    ASSERT_TRUE(f.play(launch(false, {1}, R"(, "homeCaption": "Home")")));
    ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "Counting"; }));
    std::shared_ptr<scene::Node> rocket;
    for (const auto& prop : f.run().props)
        if (prop->childNamed("window")) rocket = prop;
    ASSERT_NE(rocket, nullptr);
    const auto* window = dynamic_cast<const scene::ShapeNode*>(rocket->childNamed("window").get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->style().fill, scene::hexColour(f.actor(1).sprite->look().fur));
    ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "Home"; }));
    // The parachute ride is the sprite's own action, which runs on the scene's frame clock.
    f.stage.scene(1)->advance(0);
    f.stage.scene(1)->advance(4);
    EXPECT_EQ(f.heard(audio::SoundEffect::splash), 1u);
    EXPECT_NEAR(f.actor(1).sprite->position().y(), f.actor(3).sprite->position().y(), 1e-6) << "down on the floor";
    ASSERT_TRUE(f.playUntil([&] { return f.actor(3).sprite->childNamed("medal") != nullptr; }));
    for (const int crew : {1, 2, 3}) EXPECT_NE(f.actor(crew).sprite->childNamed("medal"), nullptr) << crew;
    EXPECT_EQ(f.actor(0).sprite->childNamed("medal"), nullptr) << "the commander stays on the ground";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
