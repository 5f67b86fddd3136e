/*
 * Plays contest shows in a simulated world and checks their length, scores, props and end.
 * ContestWorld builds the plan, starts it through shows.playShow and moves clock and drawing on
 * together until a condition holds, such as a caption on the panel. Tests then read the run's
 * model and props, or what the pets said. The shows run at speeds of 2 to 8 to keep the playing
 * short, except where only the planned length is read.
 */
#include "stage/shows/ShowWorld.hpp"
#include "stage/shows/contest/ContestProps.hpp"

#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

JSONValue lines(std::initializer_list<const char*> texts) {
    JSONValue::Array array;
    for (const char* text : texts) array.emplace_back(text);
    return array;
}

// A contest of the first `n` pets, pet 2 judging when asked; the show's words are short and
// distinct, so a test can tell which list a line came from.
struct ContestWorld : test::ShowWorld {
    // Only the twist adds "secrets", and without it the piece leaves that part out. Clearing the
    // roles removes the judge. Pet 2 is also the third contestant when n is 3, so a test that
    // wants it to compete has to clear the roles, while one that wants it to judge has to name
    // other contestants.
    brain::ShowPlan plan(std::string variant, bool full, std::size_t n, bool judge, bool twist = true) const {
        brain::ShowPlan p = contest();
        p.full = full;
        p.show.variant = variant;
        p.show.text = {{"intro", "Aprons on!"},
                       {"cakes", lines({"a sponge", "a loaf", "a tart"})},
                       {"items", lines({"a twirl", "a leap", "a bow"})},
                       {"songs", lines({"Nap Song", "Sunbeam"})},
                       {"lyricSays", lines({"la", "ooh", "snacks", "nap"})},
                       {"captions", lines({"Whisk away"})},
                       {"roastSays", lines({"roast {item}"})},
                       {"okSays", lines({"fine {item}"})},
                       {"praiseSays", lines({"dream {name}"})},
                       {"winnerCaption", "Star baker!"}};
        if (twist) p.show.text["secrets"] = lines({"jam inside"});
        p.contestants.clear();
        for (std::size_t i = 0; i < n; ++i) p.contestants.push_back(pet(static_cast<int>(i)));
        if (!judge) p.roles.clear();
        return p;
    }
    scene::StageScene& scene() { return *stage.scene(1); }
    // The clock and the drawing move on together, a twentieth of a second at a time.
    template <class Until>
    bool playUntil(Until until, double limit = 400) {
        // The condition is tested before each step, so one that already holds costs no time, and
        // once more after the last. A condition that is always false simply lets the given time
        // pass. The limit counts clock seconds, not show seconds.
        for (double t = 0; t < limit; t += 0.05) {
            if (until()) return true;
            clock.advance(0.05);
            scene().advanceActions(0.05);
        }
        return until();
    }
    // What the panel showed while the show played to its end at speed 4: each new scoreboard (its
    // values) and each new body line.
    struct PanelLog {
        // Starts with an empty board when the panel first reports without scores. Neighbouring
        // entries always differ, as repeats are dropped, but the same value may come back later.
        std::vector<std::vector<std::string>> boards;
        std::vector<std::optional<std::string>> bodies;
    };
    PanelLog playThrough(const brain::ShowPlan& p) {
        PanelLog log;
        EXPECT_TRUE(shows.playShow(p, false, 4));
        // The model is held here because it is still needed after the show has ended, to take the
        // observer off again.
        const auto model = shows.run()->model;
        const int watching = model->observers().add([&log, &model = *model] {
            std::vector<std::string> values;
            for (const auto& row : model.scores()) values.push_back(row.value);
            if (log.boards.empty() || values != log.boards.back()) log.boards.push_back(std::move(values));
            if (log.bodies.empty() || model.body() != log.bodies.back()) log.bodies.push_back(model.body());
        });
        EXPECT_TRUE(playUntil([&] { return !ended.empty(); }));
        // The observer writes into the local log, so it must be gone before this method returns.
        model->observers().remove(watching);
        return log;
    }
};

struct Contests : ::testing::Test, ContestWorld {};

TEST_F(Contests, EachFormatLaysItsTimelineOutToItsLength) {
    // Between the opening (1.6) and the curtain call (5.0): seating, the contest and the crowning.
    struct Case { const char* variant; bool full; std::size_t n; bool judge; bool twist; double piece; };
    // Each row gives the piece alone; opening and curtain call are added below, and the sum is
    // stretched by 1.2 for a full show and 1.05 for a short one. The first row gives (1.6 + 56.8 +
    // 5.0) * 1.05 = 66.57. The 3.4 taken off in two rows is the twist they go without, and the
    // last row counts two pets by two rounds.
    const Case cases[] = {
        {"bake", false, 2, true, true, 56.8},  // 59.64 show seconds with the factor
        {"bake", true, 2, true, true, 87.0},   // 104.4
        {"cook", false, 2, false, true, 36.5 + 3.4 * 2},
        {"flip", true, 3, false, false, 63.5 + 4.4 * 3 - 3.4},
        {"stack", false, 3, true, false, 38.4 + 9.2 * 3 - 3.4},
        {"sing", false, 2, true, true, 34.1},
        {"sing", true, 2, true, true, 74.1},
        {"juggle", false, 1, true, true, 18.7},
        {"throw", false, 1, false, true, 9.3 + 6.4 + 5.2},
        {"drop", true, 2, true, true, 12.5 + 2 * 2 * (6.4 + 5.6)},
    };
    for (const auto& [variant, full, n, judge, twist, piece] : cases) {
        ContestWorld f;
        ASSERT_TRUE(f.shows.playShow(f.plan(variant, full, n, judge, twist), false, 1)) << variant;
        EXPECT_NEAR(f.shows.run()->length, (1.6 + piece + 5.0) * (full ? 1.2 : 1.05), 1e-9)
            << variant << (full ? " full " : " short ") << n;
    }
}

// The board ends at twice the planned score, so the two rounds average to it: 7 is played as 8 and
// 6, 9 as 9 and 9, 5 as 6 and 4. Rows fill in the order of the contestants, and in round two each
// pet's value is replaced in turn.
TEST_F(Contests, AFullContestPlaysTwoRoundsWhoseScoresAddUpToThePlannedOnes) {
    auto p = plan("sing", true, 3, true);
    p.scores = {{pet(0), 7}, {pet(1), 9}, {pet(2), 5}};
    p.winners = {pet(1)};
    // Pet 2 competes here, so it must not be the judge as well.
    p.roles.clear();
    const auto [boards, bodies] = playThrough(p);
    const std::vector<std::vector<std::string>> expected{
        {}, {"8"}, {"8", "9"}, {"8", "9", "6"}, {"14", "9", "6"}, {"14", "18", "6"}, {"14", "18", "10"}};
    EXPECT_EQ(boards, expected);
    EXPECT_NE(std::ranges::find(bodies, std::optional<std::string>("Round 2")), bodies.end());
    EXPECT_NE(std::ranges::find(bodies, std::optional<std::string>("Everyone gets another go.")), bodies.end());
    EXPECT_EQ(ended[0].winners, std::vector{pet(1)});
}

TEST_F(Contests, AShortContestPlaysOneRoundAtThePlannedScores) {
    auto p = plan("juggle", false, 2, true);
    p.scores = {{pet(0), 7}};
    const auto [boards, bodies] = playThrough(p);
    EXPECT_EQ(boards, (std::vector<std::vector<std::string>>{{}, {"7"}, {"7", "6"}})) << "a missing score counts as 6";
    EXPECT_EQ(std::ranges::count(bodies, std::optional<std::string>("Round 1")), 0);
}

// A short bake of two: pet 1 has the mishap half-way, the judge reveals 5 and then 9.
TEST_F(Contests, ABakeGrowsCakesLosesALayerToTheMishapAndRevealsItsCards) {
    auto p = plan("bake", false, 2, true);
    // The roll is an index into the plan's contestants, so 1 strikes pet 1.
    p.rolls = {1};
    ASSERT_TRUE(shows.playShow(p, false, 4));
    const ShowRun& run = *shows.run();
    // Stations are told from the other props by their z position of 4. Changing that value for
    // stations, or giving it to another prop, breaks the counts in these tests.
    const auto stationsOf = [&] {
        std::vector<std::shared_ptr<scene::Node>> found;
        for (const auto& prop : run.props)
            if (prop->zPosition() == 4) found.push_back(prop);
        return found;
    };
    ASSERT_TRUE(playUntil([&] { return run.model->caption() == "Hands up!"; }));
    const auto stations = stationsOf();
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations[0]->children().size(), 1u + 5 + 1) << "the table, five layers and a cherry";
    EXPECT_EQ(stations[1]->children().size(), 1u + 4 + 1) << "one layer fell";
    // Children run table, layers, cherry, so index 4 is the fourth and now topmost layer. It sits
    // at 0.58 + 3 * 0.14 = 1.00 pet lengths; left at its old place it would be one step of 0.14
    // higher.
    const double s = stage.pointSize();
    EXPECT_NEAR(stations[1]->children()[4]->position().y(), (0.58 + 0.14 * 3) * s, 1e-9)
        << "the layer after the mishap rests on the cake, not over the gap";
    keepStrip("show-bake-hands-up.png");

    std::vector<std::string> fills;
    PetActor& judge = *stage.actor(pet(2));
    // The card is looked at on every step, since it is in the judge's hand for a while only; equal
    // colours in a row are kept once. Its second child carries the colour, pale red for the 5 and
    // pale green for the 9. Colour names come out in lower case from Qt.
    ASSERT_TRUE(playUntil([&] {
        if (const auto card = judge.sprite->childNamed("heldProp"); card && card->children().size() == 3) {
            const auto fill = dynamic_cast<const scene::ShapeNode&>(*card->children()[1]).style().fill->name().toStdString();
            if (fills.empty() || fills.back() != fill) fills.push_back(fill);
        }
        return run.model->scores().size() == 2;
    }));
    EXPECT_EQ(fills, (std::vector<std::string>{"#fde2e2", "#ddf5e5"}));
    // The low score draws a line from the roasts and the high one from the praise, with {item} and
    // {name} filled in.
    std::vector<std::string> verdicts;
    for (const auto& [who, text] : hooks.said)
        if (who == pet(2) && (text.starts_with("roast") || text.starts_with("dream"))) verdicts.push_back(text);
    EXPECT_EQ(verdicts, (std::vector<std::string>{"roast a sponge", "dream " + test::samplePet(1).name}))
        << "the plan picks no items here, so the show's generator drew the first";

    ASSERT_TRUE(playUntil([&] { return !ended.empty(); }));
    EXPECT_EQ(ended[0].winners, std::vector{pet(1)});
    // Half a second more, so that the removal of the props has time to run.
    playUntil([] { return false; }, 0.5);
    for (const auto& station : stations) EXPECT_EQ(station->parent(), nullptr) << "the end of the show takes the props";
}

// The plan settles the mishap and the items by its own list of contestants: with its first
// contestant away, the roll that names its second still strikes that pet, the first on stage.
TEST_F(Contests, APlannedContestantAwayShiftsNoMishapOrItemOntoAnother) {
    auto p = plan("bake", false, 3, true);
    // The random id has no pet on the stage. The plan's list is therefore one longer than the
    // cast: pet 0 is second in the plan but first on stage, and an index used on the wrong list
    // would strike pet 1.
    p.contestants = {core::Uuid::random(), pet(0), pet(1)};
    // Read by place in the plan, pet 0 gets pick 1, "a loaf", and pet 1 gets pick 0, "a sponge".
    // Pick 2 belongs to the absent contestant and goes unused.
    p.picks = {2, 1, 0};
    p.rolls = {1};
    ASSERT_TRUE(shows.playShow(p, false, 4));
    const ShowRun& run = *shows.run();
    ASSERT_TRUE(playUntil([&] { return run.model->caption() == "Hands up!"; }));
    std::vector<std::size_t> layers;
    // Table and cherry are taken off the count, which leaves the layers.
    for (const auto& prop : run.props)
        if (prop->zPosition() == 4) layers.push_back(prop->children().size() - 2);
    EXPECT_EQ(layers, (std::vector<std::size_t>{4, 5})) << "pet 0, the plan's second, lost a layer";
    std::vector<std::string> captions;
    // The model is kept past the end of the show for removing the observer, as in playThrough.
    const auto model = run.model;
    const int watching = model->observers().add([&] {
        if (model->caption() && (captions.empty() || captions.back() != *model->caption())) captions.push_back(*model->caption());
    });
    ASSERT_TRUE(playUntil([&] { return !ended.empty(); }));
    model->observers().remove(watching);
    EXPECT_NE(std::ranges::find(captions, test::samplePet(0).name + ": a loaf"), captions.end()) << "the plan's pick 1";
    EXPECT_NE(std::ranges::find(captions, test::samplePet(1).name + ": a sponge"), captions.end()) << "the plan's pick 0";
}

TEST_F(Contests, AStackersTowerGrowsABlockAStepUpToItsScore) {
    struct Case { int score; bool full; std::size_t blocks; };
    // A tower has at least three blocks, so a score of 1 still builds 3. A short show stops at
    // six, a full one goes up to the score of 10.
    const Case cases[] = {{4, false, 4}, {3, false, 3}, {1, false, 3}, {10, false, 6}, {10, true, 10}};
    for (const auto& [score, full, blocks] : cases) {
        ContestWorld f;
        auto p = f.plan("stack", full, 1, false, false);
        p.scores = {{f.pet(0), score}};
        ASSERT_TRUE(f.shows.playShow(p, false, 8));
        const ShowRun& run = *f.shows.run();
        ASSERT_TRUE(f.playUntil([&] { return run.model->caption() == "Hands up!"; }));
        // One contestant means one station, so the loop finds a single tower; its first child is
        // no block and is taken off.
        std::size_t tower = 0;
        for (const auto& prop : run.props)
            if (prop->zPosition() == 4) tower = prop->children().size() - 1;
        EXPECT_EQ(tower, blocks) << score << (full ? " full" : " short");
    }
}

TEST_F(Contests, AStoppedContestTakesItsPropsAwayAndPlaysNoFurther) {
    ASSERT_TRUE(shows.playShow(plan("cook", false, 2, true), false, 2));
    const ShowRun& run = *shows.run();
    ASSERT_TRUE(playUntil([&] { return run.model->caption() == "Cooking time"; }));
    // Weak pointers, taken before the stop: they let the show free its props and still tell
    // afterwards whether any is left in the scene.
    std::vector<std::weak_ptr<scene::Node>> props(run.props.begin(), run.props.end());
    ASSERT_GE(props.size(), 3u) << "the judge's table and two stations";
    shows.stopShow();
    const auto said = hooks.said.size();
    const auto sounds = app.sounds.size();
    // Thirty more seconds would bring out any step still waiting on the clock, as a new line or
    // sound.
    playUntil([] { return false; }, 30);
    for (const auto& prop : props) EXPECT_TRUE(prop.expired() || prop.lock()->parent() == nullptr);
    EXPECT_EQ(hooks.said.size(), said);
    EXPECT_EQ(app.sounds.size(), sounds);
    // A stop reports the end once, marked as not finished.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].finished);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
