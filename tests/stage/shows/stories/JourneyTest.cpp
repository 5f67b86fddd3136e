#include "scene/pets/PetSprite.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/shows/stories/StoryShow.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::StoryShow;

// Captain 0 and contestants 1 and 2; audience 3. Five stops, with facts or without.
brain::ShowPlan voyage(const std::string& variant, bool facts, std::vector<int> picks, bool full = false) {
    const std::string factList = facts ? R"(, "facts": ["f0", "f1", "f2", "f3", "f4"])" : "";
    return {.id = core::Uuid::random(),
            .show = StoryShow::definition(fmt::format(R"({{"id": "journey.{0}", "name": "Voyage", "blurb": "",
                "category": "story", "piece": "journey", "variant": "{0}", "minCast": 2, "params": {{"finds": ["shell"]}},
                "text": {{"stops": ["s0", "s1", "s2", "s3", "s4"], "finds": ["a shell"]{1}}}}})", variant, factList)),
            .full = full,
            .roles = {{"captain", StoryShow::pet(0)}},
            .contestants = {StoryShow::pet(1), StoryShow::pet(2)},
            .audience = {StoryShow::pet(3)},
            .picks = std::move(picks),
            .seed = 2};
}

// Without facts the plan's picks say how many stops are played, always ending on the last; with
// facts every stop is. The stops spread over the strip's right part, the vessel sailing to each.
TEST(Voyage, ThePicksChooseTheStopsUnlessEveryStopHasAFact) {
    struct Case { bool facts; std::size_t picks; std::vector<std::string> bodies; };
    const Case cases[] = {
        {false, 0, {"s0", "s1", "s4"}},
        {false, 1, {"s0", "s4"}},
        {false, 4, {"s0", "s1", "s2", "s4"}},
        {true, 1, {"f0", "f1", "f2", "f3", "f4"}},
    };
    for (const auto& [facts, picks, bodies] : cases) {
        StoryShow f;
        f.stage.reduceMotion = true; // the vessel stands at each stop at once
        ASSERT_TRUE(f.play(voyage("ship", facts, std::vector<int>(picks, 0))));
        std::vector<std::string> stops;
        std::vector<double> places;
        const double left = f.run().left, span = f.run().right - f.run().left;
        for (; f.shows.isPlayingShow(); f.clock.advance(0.05)) {
            const auto& body = f.panel().body();
            if (!body || (!body->starts_with("s") && !body->starts_with("f")) || (!stops.empty() && stops.back() == *body)) continue;
            stops.push_back(*body);
            const auto vessel = std::ranges::find_if(f.run().props, [](const auto& p) { return p->zPosition() == -10; });
            // The one monitor starts at 0: display points are stage points.
            if (vessel != f.run().props.end()) places.push_back((*vessel)->position().x());
        }
        for (double& place : places) place = (place - left) / span;
        EXPECT_EQ(stops, bodies) << facts << picks;
        if (!facts && picks == 0) {
            ASSERT_EQ(places.size(), 3u);
            const double expected[] = {0.457, 0.663, 0.87};
            for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(places[i], expected[i], 0.001) << i;
            EXPECT_EQ(std::vector(f.captions.begin(), f.captions.begin() + 3),
                      (std::vector<std::string>{"Stop 1 of 3", "Stop 2 of 3", "Stop 3 of 3"}));
        }
        EXPECT_TRUE(f.ended.at(0).winners.empty()) << "a voyage names nobody";
    }
}

// A short ship voyage of three stops without texts: the seats, the intro, boarding, three stops
// of an arrival and a find, the ending and the landing, inside the opening and the curtain call.
TEST(Voyage, AShortShipVoyageLastsItsBeats) {
    StoryShow f;
    ASSERT_TRUE(f.play(voyage("ship", false, {})));
    const double piece = 0.3 + 2.6 + 1.6 + 3 * (3.6 + 3.4) + 3.6 + 2;
    EXPECT_NEAR(f.run().length, (1.6 + piece + 5.0) * 1.05, 1e-9);
}

// A full climb: the crew climbs the slope, breaks for a problem and snacks before the middle stop,
// takes a photo at each, and plants the flag on the summit.
TEST(Voyage, AFullClimbBreaksBeforeTheMiddleStopAndEndsOnTheSummit) {
    StoryShow f;
    ASSERT_TRUE(f.play(voyage("climb", false, {}, true)));
    ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "Thanks for watching!"; }));
    const auto snack = std::ranges::find(f.captions, "Snack break");
    ASSERT_NE(snack, f.captions.end());
    EXPECT_EQ(*(snack - 1), "Stop 1 of 3") << "the break comes before the second of three";
    EXPECT_EQ(*(snack + 1), "Stop 2 of 3");
    EXPECT_EQ(std::ranges::count(f.bodies, "Snap! One for the album."), 3);
    EXPECT_EQ(f.heard(audio::SoundEffect::pop), 3u);
    EXPECT_TRUE(std::ranges::any_of(f.run().props, [&](const auto& p) { return p->zPosition() == 9; })) << "the summit flag";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
