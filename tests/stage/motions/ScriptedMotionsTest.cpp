/*
 * Plays scripted motions on one pet and checks what shows at chosen moments: its position, pose,
 * sounds, effects and held props. A motion started through the fixture runs as actions on the
 * pet's sprite, so the tests of the pet itself move time by advancing those actions in steps of
 * 0.01 s. Props carry actions of their own and are advanced by themselves, while the debug path is
 * driven by the fixture's clock. Distances in a motion are in pet sizes, here 64 points.
 */
#include "content/catalogs/pets/MotionCatalog.hpp"
#include "scene/graph/LabelNode.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/motions/ScriptedMotions.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using content::Motion;

struct MotionFixture : test::StageFixture {
    ScriptedMotions motions{stage, stageHooks, clock, 5};
    MotionFixture() {
        test::ensureGui();
        start();
        stage.setZida({test::samplePet(1)});
        stand(1, "floor-1", 500);
    }
    PetActor& pet() { return actor(1); }
    // Moves the sprite's actions on in small steps.
    void play(double seconds) {
        // The small margin keeps the rounding of the summed 0.01 steps from adding one more: 0.5 s
        // is meant to be 50 steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.01)
            pet().sprite->advanceActions(0.01);
    }
};

Motion motion(double duration, Motion::Tracks tracks) {
    Motion m;
    m.id = "test";
    m.name = "Test";
    m.duration = duration;
    m.tracks = std::move(tracks);
    return m;
}

TEST(ScriptedMotions, MovesAreRelativeAndMirroredForAPetFacingLeft) {
    MotionFixture f;
    f.pet().facingLeft = true;
    const QPointF start = f.pet().sprite->position();
    // The second key gives no x, and the pet must keep the one it reached: x stays at -64, one pet
    // size mirrored, while y rises by 0.5 * 64 = 32.
    const auto m = motion(1, {.move = std::vector<Motion::MoveKey>{{.t = 0.5, .x = 1.0}, {.t = 1.0, .y = 0.5}}});
    f.motions.play(m, f.pet(), std::nullopt, std::nullopt);
    f.play(0.5);
    EXPECT_NEAR(f.pet().sprite->position().x() - start.x(), -64, 1e-6);
    EXPECT_NEAR(f.pet().sprite->position().y() - start.y(), 0, 1e-6);
    f.play(0.5);
    EXPECT_NEAR(f.pet().sprite->position().x() - start.x(), -64, 1e-6);
    EXPECT_NEAR(f.pet().sprite->position().y() - start.y(), 32, 1e-6);
}

TEST(ScriptedMotions, LoopRounds) {
    struct Row {
        double duration;
        bool loop;
        std::optional<double> loopFor;
        double lasts;
    };
    // Rounds are played whole. A 3 s motion asked to fill 10 s plays three times, 9 s; a 4 s
    // motion asked for 2 s still plays once. Asking for 100 s is cut to 30, and a looping motion
    // without a length ends after 15 s.
    for (const Row& r : {Row{3, false, std::nullopt, 3}, Row{3, false, 10, 9}, Row{3, false, 100, 30},
                         Row{0.1, true, std::nullopt, 15}, Row{4, false, 2, 4}}) {
        SCOPED_TRACE(r.lasts);
        MotionFixture f;
        Motion m = motion(r.duration, {});
        m.loop = r.loop;
        f.motions.play(m, f.pet(), std::nullopt, r.loopFor);
        // Looking 0.05 s before and after the expected end pins the length from both sides.
        f.play(r.lasts - 0.05);
        EXPECT_TRUE(f.pet().sprite->hasAction("motion"));
        f.play(0.1);
        EXPECT_FALSE(f.pet().sprite->hasAction("motion"));
    }
}

TEST(ScriptedMotions, PosesInFileOrderSoundsAndEffectsByName) {
    MotionFixture f;
    // Two poses share the time 0.2, and the later in the list must win, so the pet claps. The
    // sound named trumpet is passed over without disturbing the chime due at the same moment.
    const auto m = motion(1, {.pose = std::vector<Motion::PoseKey>{{.t = 0.2, .pose = "jump"},
                                                                   {.t = 0.2, .pose = "clap"},
                                                                   {.t = 0.1, .pose = "cartwheel"}},
                              .effects = std::vector<Motion::EffectKey>{{.t = 0, .effect = "wave"}},
                              .sounds = std::vector<Motion::SoundKey>{{.t = 0.3, .sound = "chime"},
                                                                      {.t = 0.3, .sound = "trumpet"}}});
    f.motions.play(m, f.pet(), std::nullopt, std::nullopt);
    f.play(0.25);
    EXPECT_EQ(f.pet().pose(), core::Pose::clap);
    EXPECT_TRUE(f.app.sounds.empty());
    f.play(0.1);
    EXPECT_EQ(f.app.sounds, std::vector{audio::SoundEffect::chime});
    const auto& effects = f.stage.scene(1)->effects().children();
    ASSERT_EQ(effects.size(), 1u);
    const auto* label = dynamic_cast<const scene::LabelNode*>(effects.front().get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "!");
}

TEST(ScriptedMotions, PropsFadeInAtTheirTimeAndOutAfterTheirSpan) {
    MotionFixture f;
    f.pet().facingLeft = true;
    const auto m = motion(4, {.props = std::vector<Motion::PropKey>{{.t = 1, .prop = "ball", .at = "behind"},
                                                                    {.t = 0, .prop = "kite"}}});
    const auto props = f.motions.play(m, f.pet(), std::nullopt, std::nullopt);
    ASSERT_EQ(props.size(), 1u); // nobody draws kites
    const auto& ball = props.front();
    EXPECT_EQ(ball->parent(), f.pet().sprite.get());
    EXPECT_EQ(ball->name(), "heldProp");
    // The pet faces left, so behind it is to the right: x is plus 0.35 pet sizes rather than
    // minus.
    EXPECT_EQ(ball->position(), QPointF(0.35 * 64, 0.3 * 64));
    EXPECT_EQ(ball->zPosition(), -1);
    // The steps add up to 0.99, 1.13, 4.11 and 4.21 s: unseen until its time at 1 s, fully there
    // soon after, and fading once about 3 s have passed.
    ball->advanceActions(0.99);
    EXPECT_EQ(ball->alpha(), 0);
    ball->advanceActions(0.14);
    EXPECT_EQ(ball->alpha(), 1);
    ball->advanceActions(2.98); // 4.11 s
    EXPECT_EQ(ball->alpha(), 1);
    ball->advanceActions(0.1);
    EXPECT_LT(ball->alpha(), 1);
}

TEST(ScriptedMotions, CatalogMotionsPlayToTheirEnd) {
    std::ifstream file(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "motions.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto catalog = content::MotionCatalog::decode(text.str());
    ASSERT_TRUE(catalog);
    const Motion* hop = catalog->motion("hop");
    ASSERT_NE(hop, nullptr);
    MotionFixture f;
    const QPointF start = f.pet().sprite->position();
    f.motions.play(*hop, f.pet(), std::nullopt, std::nullopt);
    f.play(0.3);
    EXPECT_NEAR(f.pet().sprite->position().y() - start.y(), 0.6 * 64, 1e-6);
    EXPECT_EQ(f.pet().pose(), core::Pose::jump);
    f.play(0.6);
    EXPECT_NEAR(f.pet().sprite->position().y(), start.y(), 1e-6);
    EXPECT_EQ(f.pet().pose(), core::Pose::sit);
    EXPECT_EQ(f.app.sounds, std::vector{audio::SoundEffect::boop});
    EXPECT_FALSE(f.pet().sprite->hasAction("motion"));

    // Every motion of the catalog that plays once ends on time.
    for (const Motion& m : catalog->motions) {
        // A looping motion outlasts one round, so its duration would not be its end.
        if (m.loop.value_or(false)) continue;
        SCOPED_TRACE(m.id);
        MotionFixture g;
        g.motions.play(m, g.pet(), std::nullopt, std::nullopt);
        g.play(m.duration + 0.05);
        EXPECT_FALSE(g.pet().sprite->hasAction("motion"));
    }
}

TEST(ScriptedMotions, DebugPlayTidiesUp) {
    MotionFixture f;
    f.motions.debugPlay(motion(1, {.props = std::vector<Motion::PropKey>{{.t = 0, .prop = "ball"}}}));
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.pet().mode));
    EXPECT_NE(f.pet().sprite->childNamed("heldProp"), nullptr);
    // The test moves the clock and advances no sprite actions here: taking the prop away and
    // sitting the pet down must not depend on them.
    f.clock.advance(1.5);
    EXPECT_EQ(f.pet().sprite->childNamed("heldProp"), nullptr);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.pet().mode));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
