/*
 * Drives a page of controls in a real window with mouse and keyboard events, then reads the
 * results from properties of the page: click counts, the levels a slider reported, and the presses
 * that reached the area below. The fixture loads the page, sends the input and lets it settle
 * before the next check. The three tests cover pills and their focus ring, a floating box and its
 * closing press, and a slider whose level belongs to its owner.
 */
#include "ui/fixtures/KitOnScreen.hpp"

#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::KitOnScreen;

struct Controls : KitOnScreen {
    Controls() : KitOnScreen(QStringLiteral("KitControls")) {}

    QVariant read(const char* name) const { return harness->property(name); }
    // Looks for the ring inside the named pill only, so a ring on another pill does not count.
    bool ringShown(const QString& pill) const { return find(QStringLiteral("focusRing"), find(pill)) != nullptr; }
    // Presses at a point in the window instead of on a named item, for places such as padding or
    // empty page that have no item to name.
    void pressAt(QPointF at) {
        QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
        settle();
    }
};

TEST(KitControls, APillClicksByPressOrSpaceAndRingsOnlyTheFocusTheKeyboardBrought) {
    Controls c;
    ASSERT_TRUE(c.harness);
    ASSERT_TRUE(c.click(QStringLiteral("first")));
    EXPECT_EQ(c.read("firstClicks").toInt(), 1);
    EXPECT_TRUE(c.find(QStringLiteral("first"))->hasActiveFocus()) << "a press takes the focus";
    EXPECT_FALSE(c.ringShown(QStringLiteral("first"))) << "a press shows no ring";
    EXPECT_EQ(c.read("belowPresses").toInt(), 0) << "the press stays with the pill";

    // Disabled for a while (its work running), it gets the same focus back, still unringed.
    c.find(QStringLiteral("first"))->setEnabled(false);
    c.settle();
    c.find(QStringLiteral("first"))->setEnabled(true);
    c.settle();
    EXPECT_FALSE(c.ringShown(QStringLiteral("first")));

    c.key(Qt::Key_Tab);
    EXPECT_TRUE(c.find(QStringLiteral("second"))->hasActiveFocus());
    EXPECT_TRUE(c.ringShown(QStringLiteral("second"))) << "the keyboard brought it";
    c.key(Qt::Key_Space);
    EXPECT_EQ(c.read("secondClicks").toInt(), 1);
    c.key(Qt::Key_Return);
    EXPECT_EQ(c.read("secondClicks").toInt(), 1) << "Return is left to the page";
}

TEST(KitControls, AFloatingBoxStaysInsideItsWindowAndAPressOutsideClosesItAndGoesOnBelow) {
    Controls c;
    ASSERT_TRUE(c.harness);
    // Uses findChild because the box is still closed: it searches the object tree whether or not
    // an item is visible, while `find` yields nothing for the closed box's row.
    QQuickItem* box = c.harness->findChild<QQuickItem*>(QStringLiteral("box"));
    ASSERT_TRUE(box);
    EXPECT_FALSE(c.find(QStringLiteral("row"))) << "closed, it shows nothing";
    ASSERT_TRUE(QMetaObject::invokeMethod(box, "open"));
    c.settle();
    QQuickItem* row = c.find(QStringLiteral("row"));
    ASSERT_TRUE(row);
    // Declared at x 330 with 120 to show, it moves left to end 6 short of the window's edge.
    const QPointF topLeft = row->mapToScene(QPointF(-6, -6));
    // Left at 330, a box 120 wide would end at 450 in a window 400 wide, so it is moved to 274.
    EXPECT_DOUBLE_EQ(topLeft.x(), 400 - 6 - 120);
    EXPECT_DOUBLE_EQ(topLeft.y(), 60);

    ASSERT_TRUE(c.click(QStringLiteral("row")));
    EXPECT_EQ(c.read("rowClicks").toInt(), 1);
    // Two points in from the corner is still within the 6 of padding, so the press hits the box
    // but not the row.
    c.pressAt(topLeft + QPointF(2, 2));
    EXPECT_TRUE(box->isVisible()) << "a press on its padding keeps it open";
    EXPECT_EQ(c.read("belowPresses").toInt(), 0);

    // x 200 lies left of the box, which starts at 274.
    c.pressAt(QPointF(200, 150));
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(c.find(QStringLiteral("row")));
    EXPECT_EQ(c.read("belowPresses").toInt(), 1) << "the press that closed it reached what lies below";
}

TEST(KitControls, ASliderTellsTheLevelsChosenAndGoesOnFollowingItsOwner) {
    Controls c;
    ASSERT_TRUE(c.harness);
    QQuickItem* slider = c.find(QStringLiteral("slider"));
    ASSERT_TRUE(slider);
    EXPECT_DOUBLE_EQ(slider->property("position").toDouble(), 0.5);
    // The handle's centre travels 200 points, from 9 to 209 of its 218.
    c.pressAt(slider->mapToScene(QPointF(9 + 150, 12)));
    const QVariantList moved = c.read("movedTo").toList();
    ASSERT_EQ(moved.size(), 1);
    EXPECT_DOUBLE_EQ(moved[0].toDouble(), 0.75);
    EXPECT_DOUBLE_EQ(slider->property("position").toDouble(), 0.75) << "shown where it was put";
    EXPECT_DOUBLE_EQ(c.read("ownerLevel").toDouble(), 0.5) << "the owner's level is the owner's to store";

    // The press moved the handle without storing anything. If it had overwritten the binding on
    // the level, this later change by the owner would no longer move the handle.
    c.harness->setProperty("ownerLevel", 0.2);
    c.settle();
    EXPECT_DOUBLE_EQ(slider->property("position").toDouble(), 0.2) << "the owner's binding holds";
    c.key(Qt::Key_Right);
    c.key(Qt::Key_Down);
    c.key(Qt::Key_Down);
    const QVariantList keyed = c.read("movedTo").toList();
    // The list keeps growing: entry 0 is the earlier press and the three keys add one each. Right
    // goes from 0.2 to 0.3, and the last Down arrives at 0.1.
    ASSERT_EQ(keyed.size(), 4);
    EXPECT_NEAR(keyed[1].toDouble(), 0.3, 1e-9);
    EXPECT_NEAR(keyed[3].toDouble(), 0.1, 1e-9);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
