/*
 * Checks the drop targets shown around pets while another program drags something: when they
 * appear, which pet takes the drop, how they look and when they go. The Dropping fixture joins a
 * stage with two pets to a fake drag source and a fake taker of drops. Tests change the source and
 * call updateDropTargets, which moves the drag watch on and brings the targets up to date.
 * dragOver lights a ring and dropOn then names the pet, so their order matters.
 */
#include "stage/held/drags/DropTargets.hpp"

#include "render/fixtures/Canvas.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/access/StageAccessibility.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/FakeDragSource.hpp"
#include "stage/fixtures/FakeDropTaker.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/StageFixture.hpp"

#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

struct Dropping {
    test::StageFixture f;
    test::FakeDragSource desk;
    test::FakeDropTaker held;
    // The drop targets hold on to the stage's parts and the fake source, so those members stand
    // before this one: they are built first and destroyed last.
    DropTargets drops{f.parts(), {.source = &desk}};
    Dropping() {
        drops.takeDropsFrom(&held);
        desk.offers = {"text/uri-list"};
        test::ensureGui();
        f.stageHooks.install(drops);
        f.start();
        f.stage.setZida({test::samplePet(1), test::samplePet(2)});
        // The pets stand 1000 points apart, far more than a drag's reach, so a drag at one of them
        // cannot also bring up a target at the other.
        f.stand(1, "floor-1", 400);
        f.stand(2, "floor-1", 1400);
    }
    QPointF near(int n) {
        const PetActor& actor = f.actor(n);
        return actor.sprite->hitRect().center();
    }
    std::set<core::Uuid> shown() {
        std::set<core::Uuid> pets;
        // This is more than a query: dragOver also lights the ring it is asked about, so a test
        // that needs unlit rings must not call this first.
        for (const auto* item : drops.dropTargetItems()) pets.insert(*drops.dragOver(item->display, item->frame.center()));
        return pets;
    }
    // A press, then another program starts a drag.
    void startDrag(QPointF at) {
        // The order matters. The update with the button up takes the baseline count, the one with
        // it down starts a press, and only a count raised after that makes the third update see a
        // drag.
        desk.held = 0;
        drops.updateDropTargets(at);
        desk.held = 1;
        drops.updateDropTargets(at);
        ++desk.count;
        drops.updateDropTargets(at + QPointF(10, 0));
    }
};

TEST(DropTargets, AppearAroundPetsInReachOnceAHoldableDragStarts) {
    Dropping d;
    const auto first = d.f.actor(1).pet.id;
    d.desk.held = 1;
    d.drops.updateDropTargets(d.near(1));
    // A second update during the same press, with the drag count unchanged, must not turn it into
    // a drag.
    d.drops.updateDropTargets(d.near(1));
    EXPECT_TRUE(d.drops.dropTargetItems().empty()) << "a press alone shows nothing";

    d.startDrag(d.near(1));
    ASSERT_EQ(d.drops.dropTargetItems().size(), 1u);
    EXPECT_EQ(d.shown(), std::set{first}) << "only the pet within reach";
    const auto* item = d.drops.dropTargetItems().front();
    EXPECT_TRUE(item->interactive);
    EXPECT_GE(item->frame.width(), 104);
    EXPECT_TRUE(item->frame.contains(d.near(1))) << "the ring stands around the pet";
    EXPECT_EQ(d.drops.dragOver(item->display, item->frame.center()), first);

    d.desk.held = 0;
    d.drops.updateDropTargets(d.near(1));
    EXPECT_EQ(d.drops.dropTargetItems().size(), 1u) << "a release leaves the targets a moment";
    // The grace period runs on the fixture's clock. Advancing it removes nothing visible by itself
    // here; the update after it is what the test relies on.
    d.f.clock.advance(DropTargets::releaseGrace);
    d.drops.updateDropTargets(d.near(1));
    EXPECT_TRUE(d.drops.dropTargetItems().empty());
}

TEST(DropTargets, NoTargetForABusyPetOrAnUnholdableDrag) {
    Dropping d;
    d.held.busy.insert(d.f.actor(1).pet.id);
    d.startDrag(d.near(1));
    EXPECT_TRUE(d.drops.dropTargetItems().empty());

    Dropping other;
    other.desk.offers = {"application/x-private"};
    other.startDrag(other.near(1));
    EXPECT_TRUE(other.drops.dropTargetItems().empty());
    EXPECT_EQ(other.drops.watch().phase, DragWatch::Phase::other);
}

TEST(DropTargets, ADropEndsTheTargetsAtTheNextTurn) {
    Dropping d;
    d.startDrag(d.near(1));
    ASSERT_EQ(d.drops.dropTargetItems().size(), 1u);
    d.drops.dropHandled();
    EXPECT_EQ(d.drops.dropTargetItems().size(), 1u) << "never inside the drop itself";
    // Advancing by nothing still runs what was put off to the next turn, so the removal happens
    // without any time passing.
    d.f.clock.advance(0);
    EXPECT_TRUE(d.drops.dropTargetItems().empty());
    EXPECT_EQ(d.drops.watch().phase, DragWatch::Phase::idle);
}

// The pet walks on under a pointer held still: its ring goes along, still lit, and the dragging
// program, told that ring takes the drop, drops at the old point.
TEST(DropTargets, ADropGoesToTheLitRingOfAPetThatWalkedOn) {
    Dropping d;
    const auto first = d.f.actor(1).pet.id;
    const QPointF at = d.near(1);
    d.startDrag(at);
    ASSERT_EQ(d.drops.dropTargetItems().size(), 1u);
    const DisplayID display = d.drops.dropTargetItems().front()->display;
    // This call does more than check: it lights the ring. The drop further down goes to the lit
    // ring's pet, and once dragOver has been told of a point outside, the same drop finds none.
    ASSERT_EQ(d.drops.dragOver(display, at), first);

    d.f.stand(1, "floor-1", 400 + 120);
    d.drops.updateDropTargets(at);
    ASSERT_EQ(d.drops.dropTargetItems().size(), 1u);
    ASSERT_FALSE(d.drops.dropTargetItems().front()->frame.contains(at)) << "the ring went with the pet";
    EXPECT_EQ(d.drops.dropOn(display, at), first);

    // Once the drag has left the rings, a drop beside them goes to no pet.
    EXPECT_FALSE(d.drops.dragOver(display, QPointF(-1, -1)));
    EXPECT_FALSE(d.drops.dropOn(display, at));
}

// A screen reader finds each target shown, by its question, where it is drawn.
TEST(DropTargets, AScreenReaderFindsTheTargetsByTheirQuestion) {
    struct SameView final : AccessibleView {
        // Handing back the rectangle unchanged makes screen and display coordinates the same, so
        // an element's frame can be compared with the item's directly.
        std::optional<QRectF> toScreen(QRectF r) const override { return r; }
    } view;
    Dropping d;
    const auto targets = [&](DisplayID display) {
        std::vector<AccessibleElement> found;
        for (auto& element : accessibilityElements(d.f.stage, d.f.stageHooks, display, view))
            if (element.kind == AccessibleElement::Kind::dropTarget) found.push_back(std::move(element));
        return found;
    };
    d.startDrag(d.near(1));
    ASSERT_EQ(d.drops.dropTargetItems().size(), 1u);
    const OverlayItem& item = *d.drops.dropTargetItems().front();
    // The display is copied because removeDropTargets takes the item away, and the last check
    // still needs it.
    const DisplayID display = item.display;
    const auto found = targets(display);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().label, "Hold this?");
    EXPECT_EQ(found.front().frame, item.frame);
    d.drops.removeDropTargets();
    EXPECT_TRUE(targets(display).empty());
}

TEST(DropTargets, TheRingLightsUpUnderTheDrag) {
    Dropping d;
    d.startDrag(d.near(1));
    ASSERT_EQ(d.drops.dropTargetItems().size(), 1u);
    const OverlayItem& item = *d.drops.dropTargetItems().front();
    const auto scene = d.f.stage.scene(item.display);
    ASSERT_TRUE(scene);
    scene::SceneRenderer renderer(2);
    // Each call renders the scene afresh, so the same lambda shows the target idle, lit and idle
    // again.
    const auto shot = [&] {
        QImage overlay = renderer.blankImage(*scene);
        renderer.drawAll(*scene, overlay);
        // The target's frame is in display points, y up; the picture runs down from its top.
        const QRectF frame = item.frame.adjusted(-20, -20, 20, 20);
        // The factor 2 is the renderer's scale. With y up, bottom() is the frame's upper edge: in
        // a scene 1080 high, an edge at 700 puts the crop's top at (1080 - 700) * 2 = 760 pixels.
        const QRect crop(int(frame.left() * 2), int((scene->size().height() - frame.bottom()) * 2), int(frame.width() * 2),
                         int(frame.height() * 2));
        QImage picture(crop.size(), QImage::Format_ARGB32);
        // An opaque ground gives the finished pixels full alpha, which the comparison with the
        // theme's colour below depends on, as rgb() is opaque too.
        picture.fill(QColor("#2D5E73"));
        QPainter(&picture).drawImage(QPoint(), overlay.copy(crop));
        return picture;
    };
    // The idle picture has to be taken before dragOver is first called, since that call lights the
    // ring.
    const QImage idle = shot();
    EXPECT_TRUE(d.drops.dragOver(item.display, item.frame.center()));
    const QImage lit = shot();
    EXPECT_NE(idle, lit) << "the ring lights up under the drag";
    // Lit, its edge and its pill take the theme's primary colour, of which the idle target has none.
    const QRgb primary = d.f.parts().view.colour(render::Theme::primary).rgb();
    const auto primaryPixels = [primary](const QImage& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == primary;
        return count;
    };
    EXPECT_EQ(primaryPixels(idle), 0);
    // At two pixels to the point, 2000 pixels are 500 square points, so a few stray pixels of that
    // colour are not enough.
    EXPECT_GT(primaryPixels(lit), 2000);
    EXPECT_FALSE(d.drops.dragOver(item.display, QPointF(-1, -1)));
    EXPECT_EQ(shot(), idle) << "and goes dark when it leaves";
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    QImage both(idle.width() * 2 + 10, idle.height(), QImage::Format_ARGB32);
    both.fill(Qt::white);
    {
        QPainter painter(&both);
        painter.drawImage(0, 0, idle);
        painter.drawImage(idle.width() + 10, 0, lit);
    }
    EXPECT_TRUE(render::test::savePicture(both, dir / "drop-target.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
