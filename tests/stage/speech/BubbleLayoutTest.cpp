/*
 * Checks where speech bubbles and other items above pets are placed, and which way a bubble's tail
 * points. Most tests stand pets at known places, let them speak and compare the bubble's frame
 * with the pet's drawn rectangle. One test calls the spot chooser directly to pin down its costs.
 * Y grows upward here, so maxY is the top of a rectangle and a bubble's y is its lower edge. Age
 * matters: where two pets speak, the clock moves between their lines so that one bubble is clearly
 * the older.
 */
#include "stage/fixtures/SpeechFixture.hpp"
#include "stage/geometry/Rect.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;
using test::SpeechFixture;

TEST(BubbleLayout, ALonePetsBubbleSitsOverItsHeadTowardItsFace) {
    for (const bool left : {false, true}) {
        SpeechFixture f;
        f.actor(1).facingLeft = left;
        f.say(1);
        const QRectF drawn = f.actor(1).drawnRect(f.clock.now());
        const QRectF frame = f.bubble(1)->frame;
        // The bubble leans 10 points toward the face. For a drawing centred on 300 its left edge
        // is 250 when the pet faces right and 230 when it faces left.
        EXPECT_EQ(frame.x(), std::round(midX(drawn) - 60 + (left ? -10 : 10)));
        EXPECT_EQ(frame.y(), std::round(maxY(drawn) + 2));
        EXPECT_EQ(f.speech.bubbleText().at(samplePet(1).id).tail, BubbleTail::down);
    }
}

TEST(BubbleLayout, AYoungerBubbleAvoidsAnOlderOne) {
    SpeechFixture f;
    f.stand(2, "floor-1", 330);
    f.say(1);
    f.clock.advance(0.1);
    f.say(2);
    EXPECT_FALSE(f.bubble(1)->frame.intersects(f.bubble(2)->frame));
    f.clock.advance(0.1);
    // A later tick places the bubbles again, and the younger one must not slide back over the
    // older.
    f.speech.updateOverlays(f.clock.now());
    EXPECT_FALSE(f.bubble(1)->frame.intersects(f.bubble(2)->frame)) << "and keeps clear on later ticks";
}

TEST(BubbleLayout, ARaisedBubblesTailNeverRunsThroughAnotherBubble) {
    for (const double apart : {0.0, 30.0, 60.0}) {
        SpeechFixture f;
        f.stand(2, "floor-1", 300 + apart);
        f.say(1);
        f.clock.advance(0.1);
        f.say(2);
        const QRectF older = f.bubble(1)->frame;
        const QRectF younger = f.bubble(2)->frame;
        EXPECT_FALSE(older.intersects(younger)) << apart;
        // This is the height of a bubble resting right over the pet's head; anything higher has
        // been raised.
        const double head = maxY(f.actor(2).drawnRect(f.clock.now())) + 2;
        // A bubble with a sideways tail, or one that was not raised, leaves no gap for a tail to
        // cross, so there is nothing to check.
        if (f.speech.bubbleText().at(samplePet(2).id).tail != BubbleTail::down || younger.y() <= head)
            continue;
        // The tail's path is taken as a strip 16 points wide under the bubble's middle, from the
        // head up to the bubble. With the head at 62 and the bubble at 110 it is 48 high.
        const QRectF tail(midX(younger) - 8, head, 16, younger.y() - head);
        EXPECT_FALSE(tail.intersects(older)) << "the tail would point into the older bubble, " << apart;
    }
}

TEST(BubbleLayout, ATumblingPetsBubbleStaysOverItsDrawing) {
    for (const double turn : {1.6, 3.1, 4.7}) {
        SpeechFixture f;
        PetActor& pet = f.actor(1);
        pet.mode = mode::Falling{};
        pet.position.setY(400);
        f.stage.attach(pet);
        // The height of the drawing above the foot point is measured before the turn, as the
        // yardstick for the turned pet.
        const double upright = maxY(pet.drawnRect(f.clock.now())) - 400;
        pet.tumble = turn;
        f.stage.attach(pet); // turned about its middle, its foot point lifted
        f.say(1);
        const QRectF frame = f.bubble(1)->frame;
        // The bubble may sit at most 8 points higher than it would over the upright pet, whose
        // usual gap is 2. Measuring from the lifted foot point would push it further up.
        EXPECT_LE(frame.y() - 400, upright + 2 + 8) << turn;
        EXPECT_NEAR(midX(frame), 300, 32) << turn;
    }
}

TEST(BubbleLayout, BubblesStayInsideTheDisplay) {
    SpeechFixture f;
    f.stand(1, "floor-1", 1915);
    f.say(1);
    // At 1915 a bubble over the pet would run past the right edge of 1920, so it is pushed back to
    // end at 1912.
    EXPECT_EQ(maxX(f.bubble(1)->frame), 1920 - 8);
    // A display whose visible top is cut by a panel: the bubble stays 4 points under it.
    SpeechFixture low({test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 120))});
    low.say(1);
    EXPECT_LE(maxY(low.bubble(1)->frame), 120 - 4);
}

TEST(BubbleLayout, ABubbleRisesOverAPropTallerThanThePet) {
    SpeechFixture f;
    const QRectF drawn = f.actor(1).drawnRect(f.clock.now());
    // The prop starts level with the drawing's lower edge and ends 50 points above its top, 10 to
    // 30 points right of the middle, which is under the bubble's usual place.
    f.hooks.props[samplePet(1).id] = {QRectF(midX(drawn) + 10, minY(drawn), 20, drawn.height() + 50)};
    f.say(1);
    // The gap over a prop is 4 points, against 2 over a bare head.
    EXPECT_EQ(f.bubble(1)->frame.y(), std::round(maxY(drawn) + 50 + 4));
    EXPECT_EQ(f.speech.bubbleText().at(samplePet(1).id).tail, BubbleTail::down);
}

TEST(BubbleLayout, ABubbleKeepsOffTheNameTagsOverHeldThings) {
    // Its own tag stands over its head: the bubble rises above it.
    SpeechFixture own;
    const QRectF drawn = own.actor(1).drawnRect(own.clock.now());
    // The tag spans 10 to 30 points above the drawing, hence the 30 expected below.
    own.hooks.tags[samplePet(1).id] = QRectF(midX(drawn) - 40, maxY(drawn) + 10, 80, 20);
    own.say(1);
    EXPECT_GE(own.bubble(1)->frame.y(), maxY(drawn) + 30);
    // A neighbour's tag where the bubble would go: the bubble goes elsewhere.
    SpeechFixture other;
    other.stand(2, "floor-1", 330);
    other.hooks.tags[samplePet(2).id] = QRectF(midX(drawn) - 70, maxY(drawn) + 2, 150, 30);
    other.say(1);
    EXPECT_FALSE(other.bubble(1)->frame.intersects(other.hooks.tags[samplePet(2).id]));
}

TEST(BubbleLayout, ASwingingPetTalksFromTheSideAndTheTailIsRedrawnOnce) {
    SpeechFixture f;
    f.actor(1).mode = mode::Swinging{};
    f.say(1);
    const QRectF drawn = f.actor(1).drawnRect(f.clock.now());
    EXPECT_EQ(f.bubble(1)->frame.x(), std::round(maxX(drawn) + 40));
    EXPECT_EQ(f.speech.bubbleText().at(samplePet(1).id).tail, BubbleTail::left);
    f.speech.updateOverlays(f.clock.now());
    // The bubble is first drawn with its tail down and redrawn when placement chooses the side.
    // The second update finds the tail unchanged and draws nothing, so the list stays at two.
    EXPECT_EQ(f.views.drawnTails, (std::vector<BubbleTail>{BubbleTail::down, BubbleTail::left}));
    // The redrawn bubble takes the place of the first one instead of being added beside it.
    EXPECT_EQ(f.stage.scene(1)->overlay().children().size(), 1u);
}

TEST(BubbleLayout, ABubbleStaysPutUnlessMovingSavesMoreThanTwentyPoints) {
    // Spot 2 costs 60 for its rank less 40 for being where the bubble is: 20.
    const std::vector<BubbleSpot> spots{{{0, 0}, BubbleTail::down}, {{200, 0}, BubbleTail::down}};
    const QSizeF size(100, 40);
    for (const auto& [covered, stays] : std::vector<std::pair<double, bool>>{{20, false}, {21, true}}) {
        // A strip 1 point high has an area equal to its width, and it touches the first spot
        // alone. At 20 the costs tie and the earlier spot wins; at 21 the second spot is cheaper
        // and the bubble stays.
        const std::vector<QRectF> obstacles{QRectF(0, 0, covered, 1)};
        const BubbleSpot best = bestSpot(spots, size, obstacles, {200, 0});
        EXPECT_EQ(best.origin.x(), stays ? 200 : 0) << covered;
    }
}

TEST(BubbleLayout, ItemsAbovePetsKeepInsideTheDisplay) {
    SpeechFixture f;
    OverlayItem item(scene::Node::make(), true, std::nullopt, std::nullopt, 1);
    item.setSize({200, 100});
    f.stand(1, "floor-1", 10);
    f.speech.positionAbove(item, f.actor(1), 10);
    // Centred over a pet at 10, an item 200 wide would begin at -90, so it is moved to the 8-point
    // margin.
    EXPECT_EQ(item.frame.x(), 8);
    EXPECT_EQ(item.frame.y(), f.actor(1).position.y() + 0.95 * 64 + 10);
    item.setSize({200, 1050});
    f.speech.positionAbove(item, f.actor(1), 10);
    // An item 1050 high does not fit above the pet. The top margin wins: it ends at 1076 and so
    // starts at 26, lower than its usual place.
    EXPECT_EQ(maxY(item.frame), 1080 - 4);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
