/*
 * Checks the overlays that accompany pets besides bubbles: hints with their count, place and end,
 * the display chosen for alerts, and short effects. Hints go through showHint and then
 * updateOverlays, which places them and takes them away when their time is past. Effects are
 * judged by the nodes they add to the scene's effects layer, or by the pet's pose and mood. That
 * layer runs on its own actions, so its tests advance the layer and not the clock.
 */
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/SpeechFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::FakeDesktop;
using test::samplePet;
using test::SpeechFixture;

TEST(Hints, AtMostThreeHintsEverAndOneAtATime) {
    SpeechFixture f;
    // Starting at two makes the next hint the third and last.
    f.speech.hintsShown = 2;
    f.speech.showHint(samplePet(1).id);
    EXPECT_TRUE(f.speech.hint());
    EXPECT_EQ(f.speech.hintsShown, 3);
    // With a hint already standing this request is dropped, and it does not add to the count.
    f.speech.showHint(samplePet(2).id);
    EXPECT_EQ(f.speech.hint()->pet, samplePet(1).id) << "one at a time";
    f.speech.removeHint();
    f.speech.showHint(samplePet(2).id);
    EXPECT_FALSE(f.speech.hint()) << "three were shown";
    EXPECT_EQ(f.speech.hintsShown, 3);

    SpeechFixture off;
    test::change(off.stage, &StageSettings::showHints, false);
    off.speech.showHint(samplePet(1).id);
    EXPECT_FALSE(off.speech.hint());
    // With hints switched off a request does not use up one of the three.
    EXPECT_EQ(off.speech.hintsShown, 0);
}

TEST(Hints, TheHintStandsLeftOfItsPetUnlessItWouldCoverAPet) {
    struct Case {
        std::string name;
        double petX, hintX;
    };
    // A 150-point hint, 32 points beside a medium pet; pet 2 stands at 600, pet 3 at 900.
    for (const Case& c : {Case{"room on the left", 600, 600 - 150 - 32},
                          Case{"against the left edge, over its own pet", 20, 20 + 32},
                          Case{"over the neighbour on the left", 680, 680 + 32}}) {
        SpeechFixture f;
        f.stand(1, "floor-1", c.petX);
        f.speech.showHint(samplePet(1).id);
        f.speech.updateOverlays(f.clock.now());
        EXPECT_EQ(f.speech.hint()->item->frame.topLeft(),
                  QPointF(c.hintX, f.actor(1).position.y() + 64 * 0.95 * 0.55))
            << c.name;
    }
}

TEST(Hints, AHintEndsOnTimeEvenWhenItsPetHasLeft) {
    for (const bool left : {false, true}) {
        SpeechFixture f;
        f.speech.showHint(samplePet(1).id);
        // Without its pet the hint has nothing to stand beside, yet the update must still reach
        // the check of its time.
        if (left) f.stage.remove(f.actor(1));
        f.clock.advance(8);
        f.speech.updateOverlays(f.clock.now());
        EXPECT_TRUE(f.speech.hint()) << "not yet past its time";
        f.clock.advance(0.1);
        f.speech.updateOverlays(f.clock.now());
        EXPECT_FALSE(f.speech.hint()) << left;
        EXPECT_TRUE(f.stage.scene(1)->overlay().children().empty());
    }
}

TEST(AlertDisplay, TheFrontWindowsCentreChoosesTheDisplay) {
    SpeechFixture f({FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080)),
                     FakeDesktop::screen(2, QRectF(1920, 0, 1280, 1080))});
    // With no front window the choice falls on the first display.
    EXPECT_EQ(f.speech.alertDisplay()->id, 1u) << "no front window";
    // Straddling both, its centre on the second.
    f.desktop.windowList = {WindowInfo{.id = 9, .frame = QRectF(1700, 200, 800, 500)}};
    // The stage takes in the changed window list when it polls. The window spans 1700 to 2500, so
    // its centre is at 2100, past the border at 1920.
    f.stage.pollSurfaces();
    ASSERT_TRUE(f.stage.frontWindow());
    EXPECT_EQ(f.speech.alertDisplay()->id, 2u);
}

struct Effects : SpeechFixture {
    std::size_t nodes() const { return stage.scene(1)->effects().children().size(); }
    void play(brain::StageEffect effect) { speech.effect(samplePet(1).id, effect); }
};

TEST(StageEffects, EffectsAppearAtThePetOrNotAtAll) {
    using enum brain::StageEffect;
    // These effects add nodes to the layer. The two that act on the pet itself, zzz and tear, are
    // checked separately below.
    for (const auto effect : {hearts, heart, dust, sparkle, confetti, exclaim, steam, sneak, boo, medal}) {
        Effects f;
        f.play(effect);
        EXPECT_GT(f.nodes(), 0u) << static_cast<int>(effect);
        Effects hidden;
        hidden.actor(1).hidden = true;
        hidden.play(effect);
        EXPECT_EQ(hidden.nodes(), 0u);
    }
    Effects f;
    // Sleep and sadness show in the pet's own pose and mood, so the layer stays empty.
    f.play(zzz);
    f.play(tear);
    EXPECT_EQ(f.nodes(), 0u);
    EXPECT_EQ(f.actor(1).pose(), core::Pose::sleep);
    EXPECT_EQ(f.actor(1).displayMood(f.clock.now()), core::Mood::sad);
    // An id that belongs to no pet on the stage is ignored.
    f.speech.effect(core::Uuid::random(), hearts);
    EXPECT_EQ(f.nodes(), 0u);
}

TEST(StageEffects, ADustCloudIsGoneAfterTwoPointSevenSeconds) {
    Effects f;
    f.play(brain::StageEffect::dust);
    auto& layer = f.stage.scene(1)->effects();
    layer.advanceActions(2.6);
    EXPECT_EQ(f.nodes(), 1u);
    // Together the two steps make 2.75 s, just past the end, while the first stops at 2.6 with the
    // cloud still there.
    layer.advanceActions(0.15);
    EXPECT_EQ(f.nodes(), 0u);
}

TEST(StageEffects, ConfettiWithReduceMotionShowsNothing) {
    Effects f;
    // The setting has to be on before the effect is played, since it decides whether any nodes are
    // added.
    f.stage.reduceMotion = true;
    f.play(brain::StageEffect::confetti);
    EXPECT_EQ(f.nodes(), 0u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
