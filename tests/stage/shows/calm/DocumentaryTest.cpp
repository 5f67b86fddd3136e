/*
 * Plays a wildlife-style film about a pet and follows its scenes by stepping the clock from the
 * middle of one beat to the next. film() fixes who narrates and who is filmed, and beat() gives
 * the real length of one scene, so a test can move by whole scenes without drifting. Props are
 * looked up through propAt() by a number that differs for the cursor, sunbeam, microphone and
 * sign. Panels and speech pile up during the film and are compared after playToEnd() or a long
 * enough run. The prop test advances a sign by itself.
 */
#include "stage/fixtures/TestTheme.hpp"
#include "stage/shows/calm/CalmShowWorld.hpp"
#include "stage/shows/calm/PropSheets.hpp"
#include "stage/shows/calm/DocumentaryProps.hpp"

#include "content/catalogs/JSONValue.hpp"
#include "scene/graph/Scene.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::JSONValue;

// Narrator 0 films subject 1.
struct Documentary : ::testing::Test, test::CalmShowWorld {
    brain::ShowPlan film(bool full, std::vector<std::string> scenes) const {
        std::vector<JSONValue> texts(scenes.begin(), scenes.end());
        return brain::ShowPlan{
            .id = core::Uuid::random(),
            .show = {.id = "documentary.wild", .name = "Wild Home", .category = "tv", .piece = "documentary", .minCast = 2,
                     .text = {{"intro", JSONValue("Life at home")}, {"scenes", JSONValue(texts)},
                              {"subjectSays", JSONValue(std::vector<JSONValue>{JSONValue("subjectSays")})}}},
            .full = full,
            .roles = {{"narrator", pet(0)}, {"subject", pet(1)}},
            .seed = 3};
    }
    // Numbering starts at 1 to match the captions, so "Scene 1" has to carry "Scene text 1" and a
    // shift by one would be noticed.
    static std::vector<std::string> numbered(int count) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) out.push_back("Scene text " + std::to_string(i));
        return out;
    }
    // Stretched seconds for one scene: 6 * 1.2 = 7.2 in a full film and 5 * 1.05 = 5.25 in a short
    // one.
    double beat(bool full) const { return (full ? 6 : 5) * (full ? 1.2 : 1.05); }
};

TEST_F(Documentary, TwelveScenesInAFullFilmPlayTenMovesRoundTheRepertoire) {
    ASSERT_TRUE(play(film(true, numbered(12))));
    // The piece lasts 0.3 + 3 + 10 * 6 + 2.4 = 65.7 nominal seconds, so two of the twelve scenes
    // are left out. The blooper reel's length is worked out from the piece and its cast of two.
    EXPECT_NEAR(playing.length, (1.6 + 65.7 + bloopers(true, 65.7, 2) + 5) * 1.2, 1e-9);
    const PetActor& subject = *stage.actor(pet(1));
    // Into the middle of each scene's beat, after the opening's 1.6 + 0.3 + 3.
    playFor((1.6 + 0.3 + 3) * 1.2 + 1);
    // An ASSERT cannot be used in a lambda that returns a value, so a missing arrow yields a null
    // point here and is reported by the ASSERT that follows, before the pointer is used again.
    const QPointF arrowHome = [&] {
        const scene::Node* arrow = propAt(8);
        return arrow ? arrow->position() : QPointF();
    }();
    ASSERT_NE(propAt(8), nullptr) << "the cursor is out at the first scene";
    EXPECT_EQ(propAt(-35), nullptr);
    // Two whole beats lead from one second into scene 1 to one second into scene 3. Each later
    // step keeps that offset, except that the extra second spent on the sunbeam moves the
    // remaining checks to two seconds into their scenes.
    playFor(beat(true) * 2);
    EXPECT_NE(propAt(8)->position(), arrowHome) << "the cursor darts away at the third scene";
    playFor(beat(true));
    ASSERT_NE(propAt(-35), nullptr) << "the sunbeam falls at the fourth";
    playFor(1);
    EXPECT_NEAR(propAt(-35)->alpha(), 0.45, 1e-9) << "and stays see-through";
    playFor(beat(true));
    EXPECT_EQ(subject.pose(), core::Pose::sleep);
    playFor(beat(true));
    EXPECT_EQ(subject.pose(), core::Pose::stretch);
    playFor(beat(true));
    EXPECT_EQ(propAt(8)->position(), arrowHome) << "back at its spot at the seventh";
    playToEnd();

    std::vector<std::string> scenes;
    // The body is joined to its caption so that one comparison proves both that the scene came in
    // its place and that it showed its own text.
    for (const Panel& p : panels)
        if (p.caption && p.caption->starts_with("Scene ")) scenes.push_back(*p.caption + ": " + p.body.value_or(""));
    ASSERT_EQ(scenes.size(), 10u);
    EXPECT_EQ(scenes.front(), "Scene 1: Scene text 1");
    EXPECT_EQ(scenes.back(), "Scene 10: Scene text 10");
    // Bubbles are lower-cased while panels are not, hence the small s in the prefix.
    EXPECT_EQ(std::ranges::count_if(saidBy(0), [](const std::string& line) { return line.starts_with("scene text"); }), 10);
    ASSERT_FALSE(saidBy(1).empty());
    EXPECT_EQ(saidBy(1).front(), "subjectSays");
}

TEST_F(Documentary, AShortFilmOfThreeScenesNeverFindsTheSunbeamAndCutsTheNarratorsBubble) {
    const std::string eighty(80, 'W');
    ASSERT_TRUE(play(film(false, {eighty, "Two", "Three"})));
    // Three scenes of 5 seconds make a piece of 20.7 nominal seconds, and the reel's length
    // depends on that figure too.
    const double piece = 0.3 + 3 + 3 * 5 + 2.4;
    EXPECT_NEAR(playing.length, (1.6 + piece + bloopers(false, piece, 2) + 5) * 1.05, 1e-9);
    bool beamSeen = false;
    // The third scene is over after (1.6 + 0.3 + 3 + 15) * 1.05, about 20.9 s, so 40 steps of a
    // second run well past the point where a fourth would have brought the beam.
    for (int step = 0; step < 40; ++step) {
        playFor(1);
        beamSeen = beamSeen || propAt(-35) != nullptr;
    }
    EXPECT_FALSE(beamSeen);
    ASSERT_FALSE(saidBy(0).empty());
    // The bubble takes 58 of the 80 letters; the panel checked below has to show them all.
    EXPECT_EQ(saidBy(0).front(), std::string(58, 'w'));
    ASSERT_FALSE(panels.empty());
    // Comparing the optional directly makes a panel without a caption a plain mismatch, so nothing
    // has to be unwrapped first.
    const auto first = std::ranges::find_if(panels, [](const Panel& p) { return p.caption == "Scene 1"; });
    ASSERT_NE(first, panels.end());
    EXPECT_EQ(first->body, eighty);
}

TEST_F(Documentary, WithoutScenesOrANarratorTheFilmIsOpeningAndClosingOnly) {
    auto plan = film(true, {});
    // The role is removed from the finished plan, which leaves pet 1 as subject and the scene list
    // empty.
    plan.roles.erase("narrator");
    ASSERT_TRUE(play(plan));
    // One nominal second into the 3-second opening, while the sign should be up.
    playFor((1.6 + 0.3 + 1) * 1.2);
    EXPECT_NE(propAt(24, true), nullptr) << "the recording sign";
    EXPECT_EQ(propAt(5), nullptr) << "no microphone without a narrator";
    playToEnd();
    EXPECT_EQ(propAt(24, true), nullptr);
    // The film's own panels end at its opening; the reel and the curtain call follow.
    EXPECT_EQ(captions(), (std::vector<std::string>{"Life at home", "Blooper reel", "Thanks for watching!"}));
    ASSERT_FALSE(saidBy(1).empty());
    EXPECT_EQ(saidBy(1).front(), "subjectSays");
}

TEST(DocumentaryProps, TheSignBlinksInRealTimeAndTheBeamStaysSeeThrough) {
    const ShowProps props(test::theme());
    constexpr double s = 64;
    auto sign = calm::rec(props, s);
    // The blink takes one second: the first child fades to 0.2 in half a second and is fully
    // opaque again after the next half.
    sign->advanceActions(0.5);
    EXPECT_NEAR(sign->children().at(0)->alpha(), 0.2, 1e-6);
    sign->advanceActions(0.5);
    EXPECT_NEAR(sign->children().at(0)->alpha(), 1, 1e-6);
    EXPECT_DOUBLE_EQ(calm::sunbeam(s)->alpha(), 0.45);

    // Unlike the constant s, props is an ordinary local object and has to be captured; the
    // reference avoids a copy.
    EXPECT_TRUE(test::keepPropSheets("documentary-props", QSizeF(6 * s, 4 * s), [&props] {
        return test::PropDrawings{{calm::rec(props, s), {0.6 * s, 3.4 * s}},
                                  {calm::cursorArrow(s), {2.5 * s, 3.5 * s}},
                                  {calm::sunbeam(s), {4.5 * s, 0.2 * s}}};
    }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
