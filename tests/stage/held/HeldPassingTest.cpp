/*
 * Plays whole hand-overs of a held item between two pets in a simulated world, where time stands
 * still until a test moves it. A pass sends the taker walking to a spot beside the giver. On
 * arrival the giver's own item is hidden while a picture of it flies through the scene's effects,
 * and the landing reports true to the caller. A pass that is refused, or that has not landed by
 * the time-out, reports false instead. The world follows the fixture's clock while the flight
 * follows the scene's actions, so the tests can move the two together or apart.
 */
#include "stage/held/HeldPassing.hpp"

#include "render/fixtures/Canvas.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/held/HeldStage.hpp"
#include "stage/hooks/StageBubbles.hpp"

#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::WorldFixture;

constexpr double s = 64; // medium pets

// Installed as a stage hook beside the others, it keeps the effects in the order they were played,
// each with its pet, so a test can tell both who sparkled and how often.
struct EffectsSeen final : StageBubbles {
    std::vector<std::pair<core::Uuid, brain::StageEffect>> played;
    void effect(const core::Uuid& pet, brain::StageEffect effect) override { played.emplace_back(pet, effect); }
};

// Two displays side by side, 900 by 300 points each; pet 1 holds a note on the first.
struct Handover {
    WorldFixture f{{test::FakeDesktop::screen(1, QRectF(0, 0, 900, 300)),
                    test::FakeDesktop::screen(2, QRectF(900, 0, 900, 300))}};
    // Members are built in the order they are declared: the world first, then the held items made
    // from its parts, then the passing, which refers to `held`. Moving these lines about would
    // hand out parts that do not exist yet.
    HeldStage held{f.parts()};
    HeldPassing passing{f.parts(), held};
    EffectsSeen effects;
    std::vector<bool> answers;

    // The hooks go in before the giver is placed and given its note, so the note is handed over
    // with all three already listening. Pet 1 stands at x 300, the number the expected meeting
    // spots below start from.
    Handover() {
        test::ensureGui();
        f.stageHooks.install(held);
        f.stageHooks.install(passing);
        f.stageHooks.install(effects);
        const PetActor& giver = f.place(1, "floor-1", 300);
        held.setHeld(giver.pet.id, HeldProp{.kind = HeldProp::Kind::note, .title = "Milk", .tag = "Milk"});
    }
    PetActor& giver() { return pet(1); }
    PetActor& pet(int n) { return *f.stage.actor(test::samplePet(n).id); }
    // How long the taker was still to wait for its next behaviour when the answer came.
    std::optional<double> takerWait;
    // The answer is added to a list rather than kept in a flag, so a second answer to the same
    // pass would show. The taker is looked up afresh inside the callback, because it may have no
    // actor at all, as with a random id; `takerWait` then stays empty.
    void pass(const core::Uuid& taker) {
        passing.passHeld(test::samplePet(1).id, taker, [this, taker](bool landed) {
            answers.push_back(landed);
            if (const PetActor* actor = f.stage.actor(taker)) takerWait = actor->nextBehavior.since(f.clock.now());
        });
    }
    // Moves the world and the scenes' actions on in frames of a thirtieth of a second.
    void play(double seconds) {
        // The time is rounded up to whole frames: play(1.1) takes about 33 steps, and the summed
        // fractions may add one more. Checks around a deadline therefore leave more than a frame
        // of slack on both sides.
        for (double t = 0; t < seconds; t += 1.0 / 30) step(1.0 / 30);
    }
    // The clock goes first so that the world's tick already sees the new time. The scenes' actions
    // are moved by `dt` on their own, apart from the clock, which is what lets a later test hold a
    // flight still while the world goes on.
    void step(double dt) {
        f.clock.advance(dt);
        f.world.tick();
        for (const DisplayID display : {1, 2})
            if (const auto scene = f.stage.scene(display)) scene->advanceActions(dt);
    }
    // Looks at the first display alone, where both pets stand. The returned pointers share
    // ownership, so a picture can still be asked for its position after it has left the scene.
    std::vector<std::shared_ptr<scene::Node>> flying() const { return f.stage.scene(1)->effects().children(); }
};

TEST(HeldPassing, ATakerMustBeFreeSettledAndOnTheGiversDisplay) {
    struct Case {
        const char* what;
        std::function<void(Handover&, PetActor& taker)> change;
        bool takes;
    };
    // The first case is an accepted pair and the others change one thing about it, so a refusal
    // can be put down to that change. Note the uneven rules: a falling giver is fine but a falling
    // taker is not, and a napping taker counts as free, while being hidden rules out either pet.
    const Case cases[] = {
        {"sitting beside the giver", [](Handover&, PetActor&) {}, true},
        {"napping", [](Handover& h, PetActor& t) { t.mode = mode::Napping{h.f.clock.now().adding(9)}; }, true},
        {"the giver falling", [](Handover& h, PetActor&) { h.giver().mode = mode::Falling{}; }, true},
        {"falling", [](Handover&, PetActor& t) { t.mode = mode::Falling{}; }, false},
        {"carried by the user", [](Handover&, PetActor& t) { t.mode = mode::Dragged{}; }, false},
        {"in a scene", [](Handover&, PetActor& t) { t.mode = mode::Scripted{}; }, false},
        {"on the other display", [](Handover& h, PetActor&) { h.f.place(2, "floor-2", 1200); }, false},
        {"hidden", [](Handover&, PetActor& t) { t.hidden = true; }, false},
        {"the giver hidden", [](Handover& h, PetActor&) { h.giver().hidden = true; }, false},
        {"the stage hidden", [](Handover& h, PetActor&) { h.f.stage.setHidden(true, HideReason::hotkey); }, false},
        {"holding something", [](Handover&, PetActor& t) { t.isHolding = true; }, false},
        {"standing on nothing", [](Handover&, PetActor& t) { t.surfaceID.reset(); }, false},
        {"during a surprise", [](Handover& h, PetActor&) { h.f.hooks.surprise = true; }, false},
    };
    for (const Case& c : cases) {
        // A new world for each case, since a surprise or a hidden stage belongs to the whole world
        // and would otherwise spoil the cases after it.
        Handover h;
        PetActor& taker = h.f.place(2, "floor-1", 600);
        c.change(h, taker);
        EXPECT_EQ(h.passing.canTake(taker.pet.id, test::samplePet(1).id), c.takes) << c.what;
    }
    Handover h;
    EXPECT_FALSE(h.passing.canTake(core::Uuid::random(), test::samplePet(1).id)) << "no such pet";
}

TEST(HeldPassing, TheTakerMeetsTheGiverBesideItOnTheFloor) {
    struct Case {
        double giver, taker, minX, maxX, spot;
    };
    // The spot lies 1.15 pet sizes (73.6 points) from the giver on the taker's side: 373.6 for a
    // taker at 600, 226.4 for one at 100. It is then kept 0.8 sizes (51.2 points) from the floor's
    // ends, so -43.6 becomes 51.2 and 953.6 becomes 848.8. On the floor 102.4 points wide the two
    // margins meet in the middle, at 151.2.
    const Case cases[] = {
        {300, 600, 0, 900, 300 + 1.15 * s},
        {300, 100, 0, 900, 300 - 1.15 * s},
        {30, 600, 0, 900, 30 + 1.15 * s},
        {30, 0, 0, 900, 0.8 * s},         // kept inside the floor's end
        {880, 900, 0, 900, 900 - 0.8 * s},
        {150, 200, 100, 100 + 1.6 * s, 100 + 0.8 * s}, // a floor too narrow: its middle
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HeldPassing::meetingSpot(c.giver, c.taker, c.minX, c.maxX, s), c.spot, 1e-9) << c.giver;
}

// The whole hand-over, with a strip of pictures of the toss kept as stage/held-passing.png.
TEST(HeldPassing, TheTakerWalksOverSitsAndCatchesWhatTheGiverTosses) {
    Handover h;
    PetActor& taker = h.f.place(2, "floor-1", 700);
    const core::Date start = h.f.clock.now();
    h.pass(taker.pet.id);
    // Both pets have their next choice put off for 30 seconds, so neither wanders away in the
    // middle of the hand-over.
    EXPECT_NEAR(taker.nextBehavior.since(start), 30, 1e-9);
    EXPECT_NEAR(h.giver().nextBehavior.since(start), 30, 1e-9);
    const auto* walking = std::get_if<mode::Walking>(&taker.mode);
    ASSERT_NE(walking, nullptr);
    EXPECT_NEAR(walking->targetX, 300 + 1.15 * s, 1e-9);

    // Stops at the first frame with something in the air. The limit of 600 frames, 20 seconds,
    // turns a toss that does not come into a failed check instead of an endless loop.
    for (int i = 0; i < 30 * 20 && h.flying().empty(); ++i) h.step(1.0 / 30);
    ASSERT_EQ(h.flying().size(), 1u) << "the item is in the air once the taker arrived";
    EXPECT_NEAR(taker.position.x(), 300 + 1.15 * s, 1);
    EXPECT_TRUE(taker.facingLeft) << "the taker, right of the giver, faces it";
    EXPECT_FALSE(h.giver().facingLeft) << "and the giver faces back";
    const auto* sitting = std::get_if<mode::Sitting>(&taker.mode);
    ASSERT_NE(sitting, nullptr);
    // The tolerance is a little over one frame of 0.033 seconds, the grain in which the arrival is
    // noticed.
    EXPECT_NEAR(sitting->until.since(h.f.clock.now()), 4, 0.05);
    EXPECT_TRUE(h.held.rig(h.giver().pet.id)->root()->hidden()) << "only the flying copy shows";

    // The picture climbs above both pets and comes down over the taker's head.
    auto picture = h.flying().front();
    // The stage's y runs upward, so the top of the arc is the largest y seen. Start and peak are
    // both read from the picture itself.
    const QPointF from = picture->position();
    double highest = from.y();
    std::vector<QImage> frames;
    scene::SceneRenderer renderer(2);
    const auto frame = [&] {
        QImage image = renderer.blankImage(*h.f.stage.scene(1));
        renderer.drawAll(*h.f.stage.scene(1), image);
        // The image has two pixels to a point and its rows run downward, so this cuts out x 150 to
        // 600 and the lowest 150 points of the display, as 900 by 300 pixels.
        frames.push_back(image.copy(QRect(150 * 2, 150 * 2, 450 * 2, 150 * 2))); // the lower half, by the pets
    };
    frame();
    // Thirty steps of 0.025 seconds make exactly the three quarters of a second a toss may take.
    // Every sixth step adds a picture to the strip, one for each 0.15 seconds.
    for (int i = 0; i < 30 && !h.flying().empty(); ++i) {
        h.step(0.025);
        highest = std::max(highest, picture->position().y());
        if (i % 6 == 5) frame();
    }
    EXPECT_TRUE(h.flying().empty()) << "gone after three quarters of a second";
    EXPECT_GT(highest, from.y() + 0.4 * s);
    EXPECT_GT(picture->position().x(), from.x() + 0.5 * s) << "toward the taker";
    EXPECT_EQ(h.answers, std::vector<bool>{true});
    ASSERT_EQ(h.effects.played.size(), 1u);
    EXPECT_EQ(h.effects.played[0], std::pair(h.giver().pet.id, brain::StageEffect::sparkle));

    // The wait runs past the deadline set when the pass began, where a time-out left standing
    // would add a second answer.
    h.play(HeldPassing::timeout);
    EXPECT_EQ(h.answers, std::vector<bool>{true}) << "the time-out after a landing answers nothing";

    QImage strip(frames.front().width(), frames.front().height() * int(frames.size()), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn over it.
    strip.fill(QColor("#C9D6E3"));
    {
        // The painter has a scope of its own because it must be finished with the strip before the
        // strip is saved.
        QPainter painter(&strip);
        for (std::size_t i = 0; i < frames.size(); ++i) painter.drawImage(0, int(i) * frames.front().height(), frames[i]);
    }
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(render::test::savePicture(strip, dir / "held-passing.png"));
}

TEST(HeldPassing, APassThatCannotStartFailsAtOnceAndTouchesNoPet) {
    struct Case {
        const char* what;
        std::function<void(Handover&)> change;
    };
    const Case cases[] = {
        {"the giver holds nothing", [](Handover& h) { h.held.setHeld(h.giver().pet.id, std::nullopt); }},
        {"the taker holds something",
         [](Handover& h) { h.held.setHeld(h.pet(2).pet.id, HeldProp{.kind = HeldProp::Kind::text, .tag = "A"}); }},
        {"a surprise runs", [](Handover& h) { h.f.hooks.surprise = true; }},
    };
    for (const Case& c : cases) {
        Handover h;
        PetActor& taker = h.f.place(2, "floor-1", 700);
        const core::Date before = taker.nextBehavior;
        c.change(h);
        // No time passes between this call and the checks, so the refusal has to come from within
        // the call itself. The taker's mode and its next choice must be just as they were.
        h.pass(taker.pet.id);
        EXPECT_EQ(h.answers, std::vector<bool>{false}) << c.what;
        EXPECT_EQ(taker.nextBehavior, before) << c.what;
        EXPECT_TRUE(std::holds_alternative<mode::Idle>(taker.mode)) << c.what;
    }
    Handover h;
    h.pass(core::Uuid::random());
    EXPECT_EQ(h.answers, std::vector<bool>{false}) << "no such taker";
}

TEST(HeldPassing, ATakerThatNeverGetsThereOrFindsNothingLeftFailsAtTheTimeOut) {
    struct Case {
        const char* what;
        std::function<void(Handover&, PetActor& taker)> meanwhile;
    };
    const Case cases[] = {
        {"picked up by the user on the way", [](Handover&, PetActor& t) { t.mode = mode::Dragged{}; }},
        {"the giver let go", [](Handover& h, PetActor&) { h.held.setHeld(h.giver().pet.id, std::nullopt); }},
    };
    for (const Case& c : cases) {
        Handover h;
        // From 800 the taker has over 400 points to walk, so it is still under way after 0.2
        // seconds when the case interferes.
        PetActor& taker = h.f.place(2, "floor-1", 800);
        h.pass(taker.pet.id);
        h.play(0.2);
        c.meanwhile(h, taker);
        // Together with the 0.2 seconds before, this stops about 0.8 seconds short of the
        // time-out. The next 1.1 seconds carry it about 0.3 seconds beyond.
        h.play(HeldPassing::timeout - 1);
        EXPECT_TRUE(h.answers.empty()) << c.what;
        EXPECT_TRUE(h.flying().empty()) << c.what;
        h.play(1.1);
        EXPECT_EQ(h.answers, std::vector<bool>{false}) << c.what;
        ASSERT_TRUE(h.takerWait) << c.what;
        // The wait was read inside the callback, so the 30 seconds must have been taken back
        // before the answer is given, not after.
        EXPECT_LE(*h.takerWait, 0) << c.what << ": free to choose again";
        h.play(5);
        EXPECT_EQ(h.answers, std::vector<bool>{false}) << c.what;
        EXPECT_TRUE(h.effects.played.empty()) << c.what;
    }
}

TEST(HeldPassing, ATossThatNeverLandsFailsAtTheTimeOutAndTheGiverShowsItsLoadAgain) {
    Handover h;
    PetActor& taker = h.f.place(2, "floor-1", 500);
    h.pass(taker.pet.id);
    // The world moves on, but the scene's actions do not (as when its display went).
    for (int i = 0; i < 30 * 20 && h.flying().empty(); ++i) {
        // The two lines stand in for `step`, leaving out the scenes' actions, so the picture
        // appears but hangs where it started.
        h.f.clock.advance(1.0 / 30);
        h.f.world.tick();
    }
    ASSERT_EQ(h.flying().size(), 1u);
    ASSERT_TRUE(h.held.rig(h.giver().pet.id)->root()->hidden());
    // Moving the clock alone is enough to bring the time-out, with no tick of the world. Some time
    // has already gone since the pass began, so a full time-out from here is sure to be past the
    // deadline.
    h.f.clock.advance(HeldPassing::timeout);
    EXPECT_EQ(h.answers, std::vector<bool>{false});
    EXPECT_FALSE(h.held.rig(h.giver().pet.id)->root()->hidden());
}

TEST(HeldPassing, WithReducedMotionNothingFliesAndTheItemLandsOnArrival) {
    Handover h;
    h.f.stage.reduceMotion = true;
    PetActor& taker = h.f.place(2, "floor-1", 500);
    h.pass(taker.pet.id);
    for (int i = 0; i < 30 * 20 && h.answers.empty(); ++i) {
        h.step(1.0 / 30);
        // Checked after every frame, so a picture shown for a single frame would be caught too.
        EXPECT_TRUE(h.flying().empty());
    }
    EXPECT_EQ(h.answers, std::vector<bool>{true});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
