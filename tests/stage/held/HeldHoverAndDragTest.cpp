/*
 * Checks what the pointer can do with an item a pet holds: resting on it opens a small card, and
 * pulling it drags the item out to another program. The Holding fixture gives one pet a note,
 * plays the desktop's drag and drop, and answers the stage's question for the content to give.
 * Time moves only when a test advances the clock, so waits can be checked to a hundredth of a
 * second. A drag stays open until the test calls its stored ended function.
 */
#include "stage/fixtures/PointerFixture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/held/HeldHoverView.hpp"
#include "stage/held/HeldStage.hpp"
#include "stage/menus/MenuCards.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/reports/PetReports.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;

// The desktop's drag and drop as a test plays it: it keeps the drag and ends it when told.
struct FakeDragOut final : HeldDragOut {
    struct Started {
        HeldDragItems items;
        QRectF square;
        std::function<void(bool)> ended;
    };
    std::vector<Started> started;
    void drag(const HeldDragItems& items, const QImage&, QRectF square, DisplayID,
              std::function<void(bool)> ended) override {
        // The ended function is kept, not called, so a test decides when the drag is over and
        // whether it was accepted.
        started.push_back({items, square, std::move(ended)});
    }
};

// Pet 1 at x 500 holds a note tagged "Milk"; the application gives its text to drags.
struct Holding : test::PointerFixture {
    FakeDragOut dragOut;
    HeldStage held{parts(), &dragOut};
    MenuCards menus{parts()};
    std::optional<HeldDragItems> give = HeldDragItems{.text = "Buy milk"};
    std::vector<std::pair<core::Uuid, bool>> ended;

    Holding() {
        stageHooks.install(held);
        stageHooks.install(menus);
        stage.setZida({samplePet(1)});
        stand(1, "floor-1", 500);
        held.setHeld(actor(1).pet.id, HeldProp{.kind = HeldProp::Kind::note,
                                               .title = "Buy milk",
                                               .tag = "Milk",
                                               .detail = "8 characters"});
        // The answer reads give when it is asked, not when it is set up, so a test can change or
        // clear it after the fixture is built. Both subscriptions go into hearings to be kept for
        // the fixture's life.
        mouse.hearings.push_back(stage.reports.answer<ask::HeldDragItems>([this](const auto&) { return give; }));
        mouse.hearings.push_back(
            stage.reports.on<report::HeldDragEnded>([this](const auto& r) { ended.emplace_back(r.pet, r.accepted); }));
    }
    // The place is worked out anew at each call and so follows the pet; a test that needs a fixed
    // starting point stores it first.
    QPointF item() { return held.heldPropFrames(actor(1)).front().center(); }
    void rest(QPointF at, double seconds) {
        pointAt(at);
        // Time passes before the hover is updated, so the update judges a pointer that has already
        // rested that long. A call with 0 seconds only starts the wait.
        clock.advance(seconds);
        held.updateHeldHover(at);
    }
};

TEST(HeldHover, OpensAfterHalfASecondsRestAndGoesWhenThePointerWanders) {
    Holding f;
    f.rest(f.item(), 0);
    // The waits add up as long as the pointer stays: 0.49 s is too short, and the 0.01 s after it
    // completes the half second.
    f.rest(f.item(), 0.49);
    EXPECT_EQ(f.held.heldHoverItem(), nullptr);
    f.rest(f.item(), 0.01);
    ASSERT_NE(f.held.heldHoverItem(), nullptr);
    EXPECT_FALSE(f.held.heldHoverItem()->interactive);
    const QRectF card = f.held.heldHoverItem()->frame;
    // The card opens 14 points to the right of the pointer. With y up, bottom() is the card's
    // upper edge, so it hangs below the pointer and does not cover the spot.
    EXPECT_EQ(card.left(), f.item().x() + 14);
    EXPECT_EQ(card.bottom(), f.item().y() - 12) << "its top 12 points under the pointer";

    f.rest(f.item() + QPointF(5.9, 0), 0.1);
    EXPECT_NE(f.held.heldHoverItem(), nullptr) << "it stays put";
    // The limit lies at 6 points from where the pointer came to rest: 5.9 keeps the card, 6 closes
    // it. The update that closes it also starts the new wait, so 0.5 s at the new place opens it
    // again.
    f.rest(f.item() + QPointF(6, 0), 0.1);
    EXPECT_EQ(f.held.heldHoverItem(), nullptr) << "a wander starts a new wait";
    f.rest(f.item() + QPointF(6, 0), 0.5);
    EXPECT_NE(f.held.heldHoverItem(), nullptr);
    f.press(f.item());
    EXPECT_EQ(f.held.heldHoverItem(), nullptr) << "a press takes it away";
}

TEST(HeldHover, ShowsNoDetailOfASecretAndNothingWithoutATagOrOverAnOpenMenu) {
    {
        Holding f;
        f.held.setHeld(f.actor(1).pet.id, HeldProp{.kind = HeldProp::Kind::text, .title = "A private thing",
                                                   .tag = "A private thing", .detail = "11 characters", .masked = true});
        f.rest(f.item(), 0);
        f.rest(f.item(), 0.5);
        ASSERT_NE(f.held.heldHoverItem(), nullptr);
        // A card made with an empty detail gives the size to expect. Had the hidden "11
        // characters" been shown as well, the item's card would be larger.
        const auto plain = hostedView(HeldHoverView::make(scene::ViewContext{test::theme()}, "A private thing", ""));
        EXPECT_EQ(f.held.heldHoverItem()->frame.size(), plain.size) << "the name alone";
    }
    {
        Holding f;
        f.held.setHeld(f.actor(1).pet.id, HeldProp{.kind = HeldProp::Kind::note, .title = "x", .tag = ""});
        f.rest(f.item(), 0);
        f.rest(f.item(), 1);
        EXPECT_EQ(f.held.heldHoverItem(), nullptr);
    }
    {
        Holding f;
        f.mouse.hearings.push_back(f.stage.reports.answer<ask::HeldMenu>([](const auto&) -> ask::HeldMenu::Answer {
            return scene::PetMenu("Milk", {{scene::PetMenuItem("held.take", "Take", "heart",
                                                               scene::PetMenuItem::Tone::normal, [] {})}});
        }));
        f.pointAt(f.item());
        f.pointing.rightMouseDown(1);
        // Without an open menu the missing card below would prove nothing, so the test stops here
        // if none came up.
        ASSERT_NE(f.menus.menuItem(), nullptr);
        f.rest(f.item(), 0);
        f.rest(f.item(), 1);
        EXPECT_EQ(f.held.heldHoverItem(), nullptr);
    }
}

TEST(HeldHover, KeepsInsideTheDisplay) {
    Holding f;
    f.stand(1, "floor-1", 1900);
    f.held.applyHeld(f.actor(1));
    f.rest(f.item(), 0);
    f.rest(f.item(), 0.5);
    ASSERT_NE(f.held.heldHoverItem(), nullptr);
    // The card must end at 1912, 8 points inside the display. Near the right side it slides left
    // along the edge and does not jump to the pointer's other side.
    EXPECT_EQ(f.held.heldHoverItem()->frame.right(), 1920 - 8) << "pushed left, not flipped";
}

TEST(HeldDragOut, APressOnTheItemMovedMoreThanFourPointsDragsItOut) {
    Holding f;
    const QPointF start = f.item();
    f.press(start);
    // Exactly 4 points is still a press; the drag starts only beyond that, at 4.1. The distance is
    // measured from the press, not from the last move.
    f.dragTo(start + QPointF(4, 0), 0.02);
    EXPECT_TRUE(f.dragOut.started.empty());
    f.dragTo(start + QPointF(4.1, 0), 0.02);
    ASSERT_EQ(f.dragOut.started.size(), 1u);
    EXPECT_EQ(f.dragOut.started[0].items.text, "Buy milk");
    EXPECT_TRUE(f.held.draggingOut());
    EXPECT_FALSE(std::holds_alternative<mode::Dragged>(f.actor(1).mode)) << "the item goes, not the pet";
    f.dragTo(start + QPointF(40, 0), 0.02);
    EXPECT_EQ(f.dragOut.started.size(), 1u) << "one drag at a time";

    f.dragOut.started[0].ended(true);
    EXPECT_EQ(f.ended, (std::vector<std::pair<core::Uuid, bool>>{{f.actor(1).pet.id, true}}));
    EXPECT_FALSE(f.held.draggingOut());
    // The stored function is called a second time, when no drag is running any more, and must not
    // add another report.
    f.dragOut.started[0].ended(false);
    EXPECT_EQ(f.ended.size(), 1u) << "an end without a drag is ignored";

    // The drag took the release: the next press on the pet itself drags the pet.
    f.press(f.actor(1).position + QPointF(0, 10));
    f.dragTo(f.actor(1).position + QPointF(0, 60), 0.02);
    EXPECT_TRUE(std::holds_alternative<mode::Dragged>(f.actor(1).mode));
}

TEST(HeldDragOut, NothingToGiveStartsNoDragAndTheImageFitsTheItem) {
    Holding f;
    // With no answer to the question for content, moving 20 points, well past the limit, still
    // starts nothing.
    f.give.reset();
    f.press(f.item());
    f.dragTo(f.item() + QPointF(20, 0), 0.02);
    EXPECT_TRUE(f.dragOut.started.empty());

    Holding g;
    g.press(g.item());
    g.dragTo(g.item() + QPointF(20, 0), 0.02);
    ASSERT_EQ(g.dragOut.started.size(), 1u);
    // The picture's square is kept between 32 and 72 points, so a very small or very large item
    // still gives a usable drag image.
    const double side = g.dragOut.started[0].square.width();
    EXPECT_GE(side, 32);
    EXPECT_LE(side, 72);
    EXPECT_FALSE(HeldStage::dragImage(HeldProp{.kind = HeldProp::Kind::note}).isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
