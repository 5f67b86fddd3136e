/*
 * Sends presses, drags and releases through PointerFixture to a stage with one pet, or with a card
 * and no pets, and checks what comes of them. Each drag step and release is given its own
 * duration, so the expected speeds follow from plain arithmetic. Results are read from
 * mouse.calls, the ordered list of reported events such as "picked 1", and from the pet's mode,
 * position and velocity. Tests with several cases build a fresh fixture for each, because calls
 * and drag state pile up in it.
 */
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/fixtures/PointerFixture.hpp"
#include "stage/hooks/StageMoments.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::PointerFixture;
using test::samplePet;

// Pet 1 sits at x 500 on the floor.
struct OnePet : PointerFixture {
    OnePet() {
        stage.setZida({samplePet(1)});
        stand(1, "floor-1", 500);
    }
    PetActor& pet() { return actor(1); }
    // Stage y grows upwards, so this point lies 20 above the pet's position, on its body.
    QPointF grip() { return pet().position + QPointF(0, 20); }
    // Presses the pet, then drags it `steps` times by `step` every `every` seconds.
    void flick(QPointF step, int steps, double every) {
        press(grip());
        at = grip();
        drag(step, steps, every);
    }
    void drag(QPointF step, int steps, double every) {
        for (int i = 0; i < steps; ++i) {
            at += step;
            dragTo(at, every);
        }
    }
    // The pointer's last place. flick() sets it and drag() adds to it, so a drag() after a flick()
    // carries on from there; drag() alone would start at (0, 0).
    QPointF at;
};

TEST(Mouse, APressThatMovesFourPointsOrLessIsAClick) {
    // The limit itself still counts as a click: exactly 4 points leaves the pet where it is, 4.1
    // picks it up.
    for (const auto& [distance, picked] : std::vector<std::pair<double, bool>>{{4, false}, {4.1, true}}) {
        OnePet f;
        const QPointF start = f.grip();
        f.press(start);
        f.dragTo(start + QPointF(distance, 0), 0.02);
        EXPECT_EQ(std::holds_alternative<mode::Dragged>(f.pet().mode), picked) << distance;
        f.release(0.02);
        const std::string expected = picked ? "picked 1" : "clicked 1";
        ASSERT_FALSE(f.mouse.calls.empty());
        // Only the first call is compared, because the release of a picked up pet may report more
        // after it.
        EXPECT_EQ(f.mouse.calls.front(), expected) << distance;
        EXPECT_FALSE(f.pointing.dragging());
        EXPECT_EQ(f.hooks.hintsRemoved, 1) << distance;
    }
}

TEST(Mouse, APickedUpPetFollowsThePointerWithItsGrip) {
    OnePet f;
    // The grip is (0, 20) from the pet's position, so a pointer at (800, 400) must put the pet at
    // (800, 380).
    const QPointF offset = f.grip() - f.pet().position;
    f.press(f.grip());
    f.dragTo({800, 400}, 0.02);
    EXPECT_EQ(f.pet().position, QPointF(800, 400) - offset);
    EXPECT_FALSE(f.pet().surfaceID);
    EXPECT_EQ(f.pet().pose(), core::Pose::grabbed);
    EXPECT_EQ(f.mouse.calls, std::vector<std::string>{"picked 1"});
}

TEST(Mouse, ReleaseSpeedDecidesBetweenDropThrowAndFling) {
    struct Case {
        // 30 points per 10 ms would be 3000 a second, but the speed is capped at 2400. A pet can
        // be thrown without being flung: 300 does the first only, 1000 does both.
        double pointsPerStep;
        double vx;
        bool thrown, flung;
    };
    // Steps every 10 ms: 3 points a step is 300 points a second.
    for (const Case& c : {Case{1, 100, false, false}, Case{3, 300, true, false}, Case{10, 1000, true, true},
                          Case{30, 2400, true, true}}) {
        OnePet f;
        f.flick({c.pointsPerStep, 0}, 8, 0.01);
        // No time passes before the release, so the pointer counts as still moving and the speed
        // is not watered down.
        f.release(0);
        EXPECT_NEAR(f.pet().velocity.x(), c.vx, 0.01) << c.pointsPerStep;
        EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.pet().mode));
        EXPECT_EQ(std::ranges::count(f.mouse.calls, std::string("thrown 1")), c.thrown ? 1 : 0) << c.vx;
        EXPECT_EQ(f.pet().flungAt.has_value(), c.flung) << c.vx;
    }
}

TEST(Mouse, OnlyTheLastTenthOfASecondCountsForAThrow) {
    // A fast move, then holding still before letting go: the pet drops.
    OnePet still;
    still.flick({30, 0}, 8, 0.01);
    // After a second of rest every move is older than the tenth that counts, so nothing is left to
    // measure.
    still.release(1.0);
    EXPECT_EQ(still.pet().velocity, QPointF(0, 0));
    EXPECT_FALSE(still.pet().flungAt);
    EXPECT_EQ(std::ranges::count(still.mouse.calls, std::string("thrown 1")), 0);

    // A slow drag that speeds up at the end: only the end counts.
    OnePet late;
    late.flick({5, 0}, 5, 0.1);
    // Four steps make 48 points in 0.04 s, which is 1200 a second. Counting one slow step more
    // would give 53 points in 0.14 s, about 379.
    late.drag({12, 0}, 4, 0.01);
    late.release(0);
    EXPECT_NEAR(late.pet().velocity.x(), 1200, 0.01);
}

TEST(Mouse, WithReduceMotionAThrownPetJustDrops) {
    OnePet f;
    f.stage.reduceMotion = true;
    f.flick({30, 0}, 8, 0.01);
    f.release(0);
    EXPECT_EQ(f.pet().velocity, QPointF(0, 0));
    EXPECT_EQ(f.mouse.calls, std::vector<std::string>{"picked 1"});
}

TEST(Mouse, ABoxedPetReportsTheBoxInsteadOfBeingPickedUp) {
    OnePet f;
    f.pet().mode = mode::Boxed{};
    f.press(f.grip());
    EXPECT_FALSE(f.pointing.dragging());
    EXPECT_EQ(f.mouse.calls, std::vector<std::string>{"box 1"});
}

TEST(Mouse, APetThatLeavesWhileCarriedEndsTheDragQuietly) {
    OnePet f;
    f.flick({10, 0}, 3, 0.01);
    // The pet goes in the middle of the drag, so the move and the release that follow must cope
    // without it and report no throw.
    f.stage.remove(f.pet());
    f.dragTo({900, 500}, 0.01);
    f.release(0.01);
    EXPECT_FALSE(f.pointing.dragging());
    EXPECT_EQ(f.mouse.calls, std::vector<std::string>{"picked 1"});
}

// A 300 × 120 card at the display's top right whose lowest 40 points are one button.
struct CardUp : PointerFixture, StageMoments {
    CardUp() {
        stageHooks.install(*this);
        const auto blank = [](double height) {
            return scene::Frame::make(scene::Stack::vertical(0, scene::Align::start, {}), {.width = 300, .height = height});
        };
        auto button = blank(40);
        button->setOnPress([this] { ++presses; });
        // The 80 point blank comes first and so lies on top; the button takes the lowest 40
        // points, from y 900 to 940 once the card is placed.
        auto host = scene::ViewHost::make(scene::Stack::vertical(0, scene::Align::start, {blank(80), button}));
        host->layout();
        card = std::make_shared<OverlayItem>(host, true, std::nullopt, std::nullopt, 1);
        card->setSize({300, 120});
        card->setOrigin({1600, 900}); // from 900 up to 1020
    }
    // Hands out a plain pointer; the fixture keeps the card alive through its shared pointer.
    const OverlayItem* helperCardItem() const override { return card.get(); }

    std::shared_ptr<OverlayItem> card;
    int presses = 0;
};

TEST(Mouse, APressOnACardsButtonGoesToTheButtonAndNowhereElse) {
    CardUp f;
    f.press({1700, 910});
    EXPECT_EQ(f.presses, 1);
    f.press({1700, 1000}); // the card, above its button
    f.press({1590, 910});  // beside the card
    EXPECT_EQ(f.presses, 1);
    EXPECT_TRUE(f.mouse.calls.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
