/*
 * Checks how a delivery script is compiled into a timed plan: an entrance, the beats in order,
 * then an exit. Names in the script are looked up in a delivery catalog and a motion catalog, and
 * unknown ones fall back to the mood's choices and then to general ones. A small stage catalog
 * with round numbers makes each duration, loudness and fallback easy to work out by hand, while
 * one test runs against the shipped catalogs. Scaling of a motion by the level's factor is also
 * tested on its own.
 */
#include "deliveries/plan/DeliveryPlan.hpp"

#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"
#include "deliveries/fixtures/ShippedDeliveries.hpp"

#include <gtest/gtest.h>
#include <numeric>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

using Catalog = content::DeliveryCatalog;
using Beat = DeliveryScript::Beat;
using content::Motion;

// Every fallback of compiling has something to land on, or can be taken away.
Catalog stageCatalog() {
    Catalog catalog;
    // The only level is number 2, with movement scale 1.5 and 0.3 of extra loudness.
    catalog.levels = {{2, "Normal", 1.5, 0.3}};
    catalog.moods = {{.id = "sweet",
                      .name = "Sweet",
                      .face = "love",
                      .loudness = 0.8,
                      .tint = "#FFFFFF",
                      .ink = "#000000",
                      .enter = "tiptoeIn",
                      .exit = "tiptoeOut",
                      .move = "sway",
                      .suggest = {}}};
    // The last value names the move played along with the entrance or exit. "walkIn" and "walkOut"
    // have none, while the mood's own pair sways.
    catalog.entrances = {{"walkIn", "Walk in", 2.0, std::nullopt}, {"tiptoeIn", "Tiptoe in", 1.5, "sway"}};
    catalog.exits = {{"walkOut", "Walk out", 2.0, std::nullopt}, {"tiptoeOut", "Tiptoe out", 1.0, "sway"}};
    // "stand" is a known move but has no entry in the stage motions, so a beat that uses it gets a
    // duration and no motion.
    catalog.moves = {{"sway", "Sway", "sway", 1.5}, {"stand", "Stand", "stand", 0.5}};
    catalog.props = {{"sign", "Sign", "sign", "aboveHead"}, {"clock", "Clock", "clock", "inFront"}};
    catalog.signs = {"yay"};
    // A line shows for 0.1 seconds per character, held between 1 and 4 seconds: "hi" would need
    // 0.2 and gets 1.
    catalog.limits.secondsPerCharacter = 0.1;
    catalog.limits.minSpeechSeconds = 1;
    catalog.limits.maxSpeechSeconds = 4;
    return catalog;
}

// The 2 and 60 stay within the movement bounds at scale 1.5, giving 3 and 90.
content::MotionCatalog stageMotions() {
    content::MotionCatalog motions;
    Motion sway{.id = "sway", .name = "Sway", .duration = 1.5};
    sway.tracks.move = std::vector<Motion::MoveKey>{{.t = 0, .x = 2, .rotation = 60}};
    motions.motions = {sway};
    return motions;
}

// Every name here is known to the stage catalog, so a test sees a fallback only for what it
// changes itself.
DeliveryScript script(std::vector<Beat> beats) {
    return DeliveryScript{.mood = "sweet",
                          .level = 2,
                          .pet = {.name = "Bo", .kind = "cat", .coat = "cat.orange", .outfit = {}},
                          .enter = "walkIn",
                          .beats = std::move(beats),
                          .exit = "walkOut",
                          .good = "4h"};
}

// Steps follow one another without gaps or overlaps: each starts at the sum of the durations
// before it, and the total is the sum of them all.
void expectTimed(const DeliveryPlan& plan) {
    double clock = 0;
    for (const auto& step : plan.steps) {
        EXPECT_DOUBLE_EQ(step.start, clock);
        clock += step.duration;
    }
    EXPECT_DOUBLE_EQ(plan.total, clock);
}

TEST(DeliveryPlan, CompilesAShippedDeliveryStepByStep) {
    const DeliveryScript hello{
        .mood = "cheerful",
        .level = 3,
        .pet = {.name = "Bo", .kind = "cat", .coat = "cat.orange", .outfit = {}},
        .enter = "hopIn",
        .beats = {Beat{.move = "spin", .prop = "sign", .sign = "yay", .say = "hi there"}},
        .exit = "flyOut",
        .good = "4h"};
    // Uses the shipped catalogs, so a change to the values behind this script can break the
    // numbers below.
    const DeliveryPlan plan = DeliveryPlan::compile(hello, test::shippedDeliveries(), test::shippedMotions());
    ASSERT_EQ(plan.steps.size(), 3u);
    EXPECT_EQ(plan.steps[0].kind, DeliveryPlan::Kind(deliverystep::Enter{"hopIn"}));
    EXPECT_EQ(plan.steps[0].motion, std::nullopt);
    // The index counts the script's beats, not the plan's steps, so step 1 carries beat 0. This
    // step type is distinct from the script's Beat named by the alias above.
    EXPECT_EQ(plan.steps[1].kind, DeliveryPlan::Kind(deliverystep::Beat{0}));
    EXPECT_EQ(plan.steps[1].move, "spin");
    EXPECT_EQ(plan.steps[1].say, "hi there");
    EXPECT_DOUBLE_EQ(plan.steps[1].speechSeconds, 1.6);
    EXPECT_DOUBLE_EQ(plan.steps[1].duration, 1.6);
    EXPECT_EQ(plan.steps[1].prop, (DeliveryPlan::Prop{.art = "sign", .at = "aboveHead", .word = "yay"}));
    // ASSERT because the next line dereferences the optional.
    ASSERT_TRUE(plan.steps[1].motion);
    EXPECT_EQ(plan.steps[1].motion->id, "spin");
    EXPECT_EQ(plan.steps[2].kind, DeliveryPlan::Kind(deliverystep::Exit{"flyOut"}));
    EXPECT_EQ(plan.steps[2].move, "flyOut");
    // Loudness applies to the entrance and exit as well as the beat.
    for (const auto& step : plan.steps)
        EXPECT_DOUBLE_EQ(step.loudness, 0.8);
    expectTimed(plan);
    EXPECT_EQ(plan.face, "happy");
    EXPECT_EQ(plan.moodID, "cheerful");
    EXPECT_EQ(plan.level, 3);
    EXPECT_EQ(plan.pet, hello.pet);
    EXPECT_EQ(plan.lines, std::vector<std::string>{"hi there"});
}

// One beat with the length and move expected of its step, which is step 1 because the entrance
// comes first.
struct BeatCase {
    const char* name;
    Beat beat;
    double seconds;
    std::optional<std::string> move;
};

// A beat lasts as long as the longer of its move and its line, plus the hold, which is kept
// between 0 and 2. The first case has 24 characters, so 2.4 seconds outlast the sway's 1.5, and
// the hold of 1 makes 3.4.
TEST(DeliveryPlan, TimesEachBeat) {
    const Catalog catalog = stageCatalog();
    const BeatCase cases[] = {
        {"a move, a hold and a longer line",
         {.move = "sway", .say = "twenty-four characters..", .hold = 1},
         1 + 2.4,
         "sway"},
        {"a move and a hold", {.move = "sway", .hold = 1}, 2.5, "sway"},
        {"a hold of 5 counts 2", {.move = "sway", .hold = 5}, 3.5, "sway"},
        {"a hold of -1 counts 0", {.move = "sway", .hold = -1}, 1.5, "sway"},
        {"an unknown move plays the mood's", {.move = "moonJump"}, 1.5, "sway"},
        {"a line shown its shortest time", {.move = "stand", .say = "hi"}, 1, "stand"},
    };
    for (const auto& c : cases) {
        const DeliveryPlan plan = DeliveryPlan::compile(script({c.beat}), catalog, stageMotions());
        ASSERT_EQ(plan.steps.size(), 3u) << c.name;
        EXPECT_DOUBLE_EQ(plan.steps[1].duration, c.seconds) << c.name;
        EXPECT_EQ(plan.steps[1].move, c.move) << c.name;
        expectTimed(plan);
    }
}

// Compiles one script of unknown names three times while the catalog shrinks, so each round
// reaches the next fallback. The order of the clearing matters, as each round builds on the one
// before.
TEST(DeliveryPlan, FallsBackInAFixedOrder) {
    Catalog catalog = stageCatalog();
    DeliveryScript unknown = script({Beat{.move = "moonJump"}});
    unknown.mood = "mystery";
    unknown.enter = "zoomIn";
    unknown.exit = "zoomOut";
    unknown.level = 7;
    DeliveryPlan plan = DeliveryPlan::compile(unknown, catalog, stageMotions());
    // The mood "sweet" stands in, and brings its entrance, move and exit.
    EXPECT_EQ(plan.moodID, "sweet");
    // The mood's entrance goes before the catalog's first one, which would be "walkIn".
    EXPECT_EQ(plan.steps.front().kind, DeliveryPlan::Kind(deliverystep::Enter{"tiptoeIn"}));
    EXPECT_EQ(plan.steps[1].move, "sway");
    EXPECT_EQ(plan.steps.back().kind, DeliveryPlan::Kind(deliverystep::Exit{"tiptoeOut"}));
    EXPECT_EQ(plan.steps.back().move, "sway");
    EXPECT_EQ(plan.level, 2);
    // The mood's 0.8 and the level's 0.3 add up to 1.1, which is capped at 0.9.
    EXPECT_DOUBLE_EQ(plan.steps[1].loudness, 0.9);
    ASSERT_TRUE(plan.steps[1].motion);
    // The sway's x of 2 times the level's 1.5, which shows that compiling scales the motion.
    EXPECT_EQ(plan.steps[1].motion->tracks.move->at(0).x, 3.0);

    // Without moods: no mood-named parts, the first entrance and exit, "stand", the level's loudness.
    catalog.moods.clear();
    plan = DeliveryPlan::compile(unknown, catalog, stageMotions());
    EXPECT_EQ(plan.face, "neutral");
    // With no mood to stand in, the script's own id is kept even though it is unknown.
    EXPECT_EQ(plan.moodID, "mystery");
    EXPECT_EQ(plan.steps.front().kind, DeliveryPlan::Kind(deliverystep::Enter{"walkIn"}));
    EXPECT_EQ(plan.steps[1].move, "stand");
    EXPECT_EQ(plan.steps[1].motion, std::nullopt);
    EXPECT_EQ(plan.steps.back().kind, DeliveryPlan::Kind(deliverystep::Exit{"walkOut"}));
    // The exit falls back to "walkOut", which names no move.
    EXPECT_EQ(plan.steps.back().move, std::nullopt);
    EXPECT_DOUBLE_EQ(plan.steps[1].loudness, 0.3);

    // Nothing to stand on: no enter step, a beat of its hold and line alone, level 2 at scale 1.
    catalog.entrances.clear();
    catalog.moves.clear();
    catalog.levels.clear();
    // With no move and no line, the hold alone gives the beat its length; without it the step
    // would last 0 seconds.
    unknown.beats[0].hold = 1;
    plan = DeliveryPlan::compile(unknown, catalog, stageMotions());
    // The entrance is left out rather than replaced by an empty step, so the first beat starts at
    // 0.
    EXPECT_EQ(plan.steps.front().kind, DeliveryPlan::Kind(deliverystep::Beat{0}));
    EXPECT_DOUBLE_EQ(plan.steps.front().start, 0);
    EXPECT_DOUBLE_EQ(plan.steps.front().duration, 1);
    EXPECT_EQ(plan.steps.front().move, std::nullopt);
    EXPECT_EQ(plan.level, 2);
    EXPECT_DOUBLE_EQ(plan.steps.front().loudness, 0);
    expectTimed(plan);
}

// The sum here is -0.2 + 0, which is raised to 0. The upper bound of 0.9 is met in the fallback
// test.
TEST(DeliveryPlan, KeepsLoudnessWithinItsRange) {
    Catalog catalog = stageCatalog();
    catalog.moods[0].loudness = -0.2;
    catalog.levels[0].extraLoudness = 0;
    EXPECT_DOUBLE_EQ(
        DeliveryPlan::compile(script({Beat{.move = "sway"}}), catalog, stageMotions()).steps[0].loudness, 0);
}

// A sign with an unknown or missing word shows "!" instead. A prop other than the sign drops the
// word, and an unknown prop leaves the step without any.
TEST(DeliveryPlan, ShowsOnlyKnownSignWords) {
    const Catalog catalog = stageCatalog();
    const std::pair<Beat, std::optional<DeliveryPlan::Prop>> cases[] = {
        {{.move = "sway", .prop = "sign", .sign = "yay"}, DeliveryPlan::Prop{"sign", "aboveHead", "yay"}},
        {{.move = "sway", .prop = "sign", .sign = "boo"}, DeliveryPlan::Prop{"sign", "aboveHead", "!"}},
        {{.move = "sway", .prop = "sign"}, DeliveryPlan::Prop{"sign", "aboveHead", "!"}},
        {{.move = "sway", .prop = "clock", .sign = "yay"},
         DeliveryPlan::Prop{"clock", "inFront", std::nullopt}},
        {{.move = "sway", .prop = "kite"}, std::nullopt},
        {{.move = "sway"}, std::nullopt},
    };
    for (const auto& [beat, prop] : cases) {
        EXPECT_EQ(DeliveryPlan::compile(script({beat}), catalog, stageMotions()).steps[1].prop, prop)
            << beat.prop.value_or("none");
    }
}

// Only x, y and rotation are multiplied; time, scale and ease stay as they are. Results are
// bounded: y -3 at 1.5 gives -4 rather than -4.5, and rotation stops at 400 one way but at -100
// the other, so 720 becomes 400 and -100 stays.
TEST(DeliveryPlan, ScalesOnlyTheMoveTrack) {
    struct Scale {
        double factor;
        Motion::MoveKey key;
        Motion::MoveKey scaled;
    };
    const Scale cases[] = {
        {1.5,
         {.t = 1, .x = 2, .y = -3, .rotation = 60, .scaleX = 2, .ease = "in"},
         {.t = 1, .x = 3, .y = -4, .rotation = 90, .scaleX = 2, .ease = "in"}},
        {1.5, {.t = 0, .x = 3, .rotation = -100}, {.t = 0, .x = 4, .rotation = -100}},
        {1.5, {.t = 0, .rotation = 720}, {.t = 0, .rotation = 400}},
        {0.5, {.t = 0, .rotation = 60}, {.t = 0, .rotation = 30}},
        {0.5, {.t = 2, .scaleY = 3}, {.t = 2, .scaleY = 3}},
    };
    for (const auto& c : cases) {
        Motion motion{.id = "m", .name = "M", .duration = 2};
        motion.tracks.move = std::vector{c.key};
        // The pose track is there to show that scaling leaves other tracks untouched.
        motion.tracks.pose = std::vector<Motion::PoseKey>{{.t = 0, .pose = "jump"}};
        Motion expected = motion;
        expected.tracks.move = std::vector{c.scaled};
        EXPECT_EQ(DeliveryPlan::scaled(motion, c.factor), expected);
    }
    // A motion without a move track comes back unchanged at any such factor, here 2.
    const Motion still{.id = "still", .name = "Still", .duration = 1};
    EXPECT_EQ(DeliveryPlan::scaled(still, 2), still);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
