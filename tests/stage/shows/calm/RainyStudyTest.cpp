/*
 * Plays the study show and checks the seating, who reads which line in which round, the key clicks
 * and the pet that dozes off. The fixture's plan gives no roles, only contestants in seat order,
 * and numbers its study lines from 0 so that a spoken line tells which entry was read. Times are
 * written as plan seconds and multiplied by the stretch, 1.05 for a short show and 1.2 for a full
 * one.
 */
#include "stage/shows/calm/CalmProps.hpp"
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

struct RainyStudy : ::testing::Test, test::CalmShowWorld {
    brain::ShowPlan study(bool full, int pets, int lines) const {
        std::vector<JSONValue> said;
        for (int i = 0; i < lines; ++i) said.emplace_back("line " + std::to_string(i));
        brain::ShowPlan plan{
            .id = core::Uuid::random(),
            .show = {.id = "calm.rain", .name = "Rainy Study", .category = "calm", .piece = "calm", .variant = "rain",
                     .minCast = 1,
                     .text = {{"intro", JSONValue("Rain outside")}, {"focusCaption", JSONValue("Focus")},
                              {"endCaption", JSONValue("Done")}, {"studySays", JSONValue(said)}}},
            .full = full,
            .seed = 1};
        for (int n = 0; n < pets; ++n) plan.contestants.push_back(pet(n));
        return plan;
    }
    double stripAt(int n) const {
        return (stage.actor(pet(n))->sprite->position().x() - playing.left) / (playing.right - playing.left);
    }
};

TEST_F(RainyStudy, EveryoneSitsAtADeskFacingTheSameWay) {
    const std::vector<std::vector<double>> cases = {{0.3}, {0.15, 0.5, 0.85}};
    for (const auto& seats : cases) {
        SCOPED_TRACE(seats.size());
        ASSERT_TRUE(play(study(false, static_cast<int>(seats.size()), 1)));
        playFor((1.6 + 0.5) * 1.05);
        for (std::size_t k = 0; k < seats.size(); ++k) {
            EXPECT_NEAR(stripAt(static_cast<int>(k)), seats[k], 1e-6) << k;
            EXPECT_FALSE(stage.actor(pet(static_cast<int>(k)))->facingLeft) << k;
            const scene::Node* desk = nullptr;
            // Several desks may stand at once, so the right one is found by its depth of 5 and its
            // place, 0.05 of the strip to the right of the seat: a pet at 0.15 has its desk at
            // 0.20.
            for (const auto& child : stage.scene(1)->zida().children())
                if (child->zPosition() == 5 && std::abs(child->position().x() - (playing.left + (seats[k] + 0.05) * (playing.right - playing.left))) < 1e-6)
                    desk = child.get();
            EXPECT_NE(desk, nullptr) << "a desk just right of pet " << k;
        }
        // Ends this case's show before the next one is asked to start with a different number of
        // pets.
        shows.stopShow();
    }
}

TEST_F(RainyStudy, StudyLinesGoByRoundNumberAndTheKeysClickEveryThirdRound) {
    struct Case {
        int lines;
        std::vector<std::pair<int, std::string>> said; // who reads which line, in order
    };
    const Case cases[] = {
        {4, {{1, "line 1"}, {2, "line 1"}, {0, "line 1"}, {1, "line 1"}, {2, "line 1"}}},
        {3, {{1, "line 1"}, {2, "line 2"}, {0, "line 0"}, {1, "line 1"}, {2, "line 2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        hooks.said.clear();
        app.sounds.clear();
        ASSERT_TRUE(play(study(true, 3, c.lines)));
        EXPECT_NEAR(playing.length, (1.6 + 3 + 18 * 5 + 2 + 5) * 1.2, 1e-9);
        playToEnd();
        std::vector<std::pair<int, std::string>> said;
        for (const auto& [who, text] : hooks.said)
            for (int n = 0; n < 3; ++n)
                if (who == pet(n)) said.emplace_back(n, text);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(std::ranges::count(app.sounds, audio::SoundEffect::keys), 6);
    }
}

TEST_F(RainyStudy, TheThirdOfFourDozesFromRoundTwoUntilTheEnd) {
    ASSERT_TRUE(play(study(false, 4, 1)));
    playFor((1.6 + 3 + 2 * 5 + 0.5) * 1.05);
    EXPECT_EQ(stage.actor(pet(2))->pose(), core::Pose::sleep);
    EXPECT_EQ(panels.back(), (Panel{"Rain outside", "Focus"}));
    // Rounds start 4.6 plan seconds in and last 5 each. The first stop was at 15.1, in round 2;
    // seven rounds later it is 50.1, in round 9, the last of a short show. Keys have then clicked
    // in rounds 0, 3, 6 and 9, which makes four.
    playFor(7 * 5 * 1.05);
    EXPECT_EQ(stage.actor(pet(2))->pose(), core::Pose::sleep);
    EXPECT_EQ(std::ranges::count(app.sounds, audio::SoundEffect::keys), 4);
    // Into the closing beat, after the last round.
    playFor(5 * 1.05);
    EXPECT_EQ(stage.actor(pet(2))->pose(), core::Pose::sit);
    EXPECT_EQ(propAt(-40), nullptr) << "the window fades away at the end";
}

TEST(RainyStudyProps, RainFallsAtOnePaceAndTheDeskHoldsItsBook) {
    constexpr double s = 64;
    auto window = calm::rainyWindow(s);
    ASSERT_EQ(window->children().size(), 27u);
    const auto& drop = *window->children().at(3); // k = 0: no wait
    const QPointF top = drop.position();
    // In 0.45 seconds the drop falls 0.75 s, which is 48 at this size. Falling lowers y, so the
    // distance is subtracted from the start, which was copied before the actions ran.
    window->advanceActions(0.45);
    EXPECT_NEAR(drop.position().y(), top.y() - 0.75 * s, 1e-6);
    // The table's legs and top, then the book and the disc on it.
    EXPECT_EQ(calm::deskWithBook(s)->children().size(), ShowProps::table(0.6 * s, 0.8 * s, "#C98B4E")->children().size() + 2);
    EXPECT_TRUE(test::keepPropSheets("rainy-study-props", QSizeF(5 * s, 2 * s), [] {
        return test::PropDrawings{{calm::rainyWindow(s), {1.5 * s, 0.2 * s}}, {calm::deskWithBook(1.5 * s), {4 * s, 0.2 * s}}};
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
