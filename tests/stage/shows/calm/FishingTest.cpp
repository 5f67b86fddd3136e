/*
 * Plays the fishing show and checks who fishes, where they stand, what comes out of the water and
 * how the tally ends. lake() pairs a list of catch texts with a list of ids; the regular casts
 * walk through the texts, while the last one picks its text by the position of the fish among the
 * ids. named() reads the result back from the panels, so it is used after playToEnd(). The tally
 * is read from the running show's model shortly before the close. Rod and catches are also checked
 * as separate drawings.
 */
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"
#include "stage/shows/calm/FishingProps.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

// Pets 0 to 4 are cast A to E, in that order.
struct Fishing : ::testing::Test, test::CalmShowWorld {
    // Texts and ids are matched by position, so id 2 belongs to text 2. The ids may be left empty.
    // Both lists use the key catches, one under text and the other under params.
    brain::ShowPlan lake(bool full, std::vector<std::string> catches, std::vector<std::string> ids, int pets = 5) const {
        brain::ShowPlan plan{
            .id = core::Uuid::random(),
            .show = {.id = "calm.fishing", .name = "Fishing", .category = "calm", .piece = "calm", .variant = "fishing",
                     .minCast = 1,
                     .text = {{"intro", JSONValue("At the pond")}, {"releaseCaption", JSONValue("Back it goes")},
                              {"catches", JSONValue(std::vector<JSONValue>(catches.begin(), catches.end()))},
                              {"catchSays", JSONValue(std::vector<JSONValue>{JSONValue("catchSays")})}},
                     .params = content::ShowTable{{"catches", JSONValue(std::vector<JSONValue>(ids.begin(), ids.end()))}}},
            .full = full,
            .seed = 12};
        for (int n = 0; n < pets; ++n) plan.contestants.push_back(pet(n));
        return plan;
    }
    // Numbered from 0, so that the name of a catch is its index in the list.
    static std::vector<std::string> texts(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) out.push_back("Catch " + std::to_string(i));
        return out;
    }
    // The catches named in the panel, in order (the release keeps the caption of the last).
    std::vector<std::string> named() const {
        // The release is told apart by its body, since its caption is that of the last catch. A
        // catch panel without a body is kept as an empty string, so it still counts and spoils the
        // comparison.
        std::vector<std::string> out;
        for (const Panel& p : panels)
            if (p.caption && p.caption->ends_with("caught…") && p.body != "Back it goes") out.push_back(p.body.value_or(""));
        return out;
    }
};

TEST_F(Fishing, FourAnglersOnTheBanksTakeTurnsAndKeepAFriendlyTally) {
    // Copied before the show starts, to prove later that the fifth pet was left where it stood.
    const QPointF standingE = stage.actor(pet(4))->sprite->position();
    ASSERT_TRUE(play(lake(false, texts(7), {})));
    // Six casts of 6 seconds and a last one of 7 bring the show to 53 nominal seconds, or 55.65
    // after the stretch.
    EXPECT_NEAR(playing.length, (1.6 + 3.4 + 6 * 6 + 7 + 5) * 1.05, 1e-9);
    playFor((1.6 + 1) * 1.05);
    const std::pair<double, bool> banks[] = {{0.16, false}, {0.84, true}, {0.10, false}, {0.90, true}};
    for (int a = 0; a < 4; ++a) {
        const PetActor& angler = *stage.actor(pet(a));
        EXPECT_NEAR((angler.sprite->position().x() - playing.left) / (playing.right - playing.left), banks[a].first, 1e-6) << a;
        EXPECT_EQ(angler.facingLeft, banks[a].second) << a;
    }
    EXPECT_EQ(stage.actor(pet(4))->sprite->position(), standingE) << "the fifth is not an angler";
    // The 2.3 is nominal and gets stretched, while the 2.5 is added as plain seconds; the next
    // step has to subtract them in the same form.
    playFor(2.3 * 1.05 + 2.5);
    EXPECT_TRUE(keepStrip("fishing-strip")) << "the first catch out of the water";
    // Subtracts what has been played already, so the clock stops at 49.9 s, half a second before
    // the closing 5 nominal seconds.
    playFor(playing.length - 5 * 1.05 - (1.6 + 1 + 2.3) * 1.05 - 2.5 - 0.5);
    const auto& scores = shows.run()->model->scores();
    ASSERT_EQ(scores.size(), 4u);
    // Seven casts among four anglers: the first takes casts 0 and 4, the second 1 and 5, the third
    // 2 and 6, and the fourth just cast 3. Those who share the top score are all marked as
    // leading.
    const std::pair<std::string, bool> expected[] = {{"2", true}, {"2", true}, {"2", true}, {"1", false}};
    for (std::size_t a = 0; a < 4; ++a) {
        EXPECT_EQ(scores[a].value, expected[a].first) << a;
        EXPECT_EQ(scores[a].leading, expected[a].second) << a;
    }
    playToEnd();
    // Casts 0 to 5 go round seven catches; the last, with no fish among the ids, brings the first.
    EXPECT_EQ(named(), (std::vector<std::string>{"Catch 3", "Catch 1", "Catch 6", "Catch 4", "Catch 2", "Catch 0", "Catch 0"}));
    // A line after the even casts; the last cast releases instead.
    long lines = 0;
    // Casts 0, 2 and 4 bring a line; cast 6 is even too but is the release, so the total is 3 and
    // not 4. Summing over the five pets leaves open who speaks.
    for (int n = 0; n < 5; ++n) lines += std::ranges::count(saidBy(n), "catchSays");
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(panels.back().caption, "Thanks for watching!");
    EXPECT_NE(std::ranges::find_if(panels, [](const Panel& p) { return p.body == "Back it goes"; }), panels.end());
}

TEST_F(Fishing, TheLastCatchIsTheFirstFishAmongTheIds) {
    struct Case {
        const char* name;
        int texts;
        std::vector<std::string> ids;
        std::vector<std::string> regular;
        std::string last;
    };
    // The regular catches fit (3 + 5 * cast) modulo the number of texts. Seven texts give 3, 1, 6,
    // 4, 2, 0 in the test above, but with five the step comes back to the same text, so "Catch 3"
    // is expected six times. In the first case the fish is id 2, which makes the last one "Catch
    // 2".
    const Case cases[] = {
        {"five catches", 5, {"boot", "leaf", "fish", "can"}, {"Catch 3"}, "Catch 2"},
        {"no fish", 5, {"boot", "leaf"}, {"Catch 3"}, "Catch 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Panels from the previous case would otherwise be counted among this one's seven.
        panels.clear();
        ASSERT_TRUE(play(lake(false, texts(c.texts), c.ids)));
        playToEnd();
        const auto all = named();
        ASSERT_EQ(all.size(), 7u);
        // Writing b + 1 < size leaves out the last catch without subtracting from an unsigned
        // size.
        for (std::size_t b = 0; b + 1 < all.size(); ++b) EXPECT_EQ(all[b], c.regular.front()) << b;
        EXPECT_EQ(all.back(), c.last);
    }
}

TEST(FishingProps, EachCatchHasItsDrawingAndTheBobberBobsInRealTime) {
    constexpr double s = 64;
    EXPECT_EQ(calm::catchItem("fish", s)->children().size(), 3u);
    EXPECT_EQ(calm::catchItem("Fish", s)->children().size(), 2u) << "ids match exactly: anything else is a boot";
    auto rod = calm::fishingRod(s);
    // A copy of the resting point, so the movement can be measured after the clock advances: 3
    // units at 0.8 s.
    const QPointF rest = rod->children().at(2)->position();
    rod->advanceActions(0.8);
    EXPECT_NEAR(rod->children().at(2)->position().y() - rest.y(), 3, 1e-6);
    // The four catches are drawn at twice the size of the rod beside them.
    EXPECT_TRUE(test::keepPropSheets("fishing-props", QSizeF(8 * s, 1.6 * s), [] {
        return test::PropDrawings{{calm::pond(3 * s, s), {1.6 * s, 0.4 * s}},
                                  {calm::fishingRod(s), {3.4 * s, 0.6 * s}},
                                  {calm::catchItem("fish", 2 * s), {5 * s, 0.8 * s}},
                                  {calm::catchItem("leaf", 2 * s), {5.8 * s, 0.4 * s}},
                                  {calm::catchItem("can", 2 * s), {6.6 * s, 0.4 * s}},
                                  {calm::catchItem("boot", 2 * s), {7.4 * s, 0.4 * s}}};
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
