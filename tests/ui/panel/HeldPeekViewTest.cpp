/*
 * Opens the held-item window for one note through the router, then changes the fake world's held
 * list underneath it and looks at what the window shows. The list is a plain vector that announces
 * nothing, so each change is followed by refresh() and then settle() before items are looked up.
 * The last step presses the take-back button, which has to reach the world as a request and close
 * the window.
 */
#include "ui/fixtures/PanelOnScreen.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/panel/HeldPeekModel.hpp"
#include "ui/panel/PanelViews.hpp"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PanelOnScreen;

TEST(HeldPeekView, ShowsTheItemUntilItIsNoLongerHeld) {
    PanelOnScreen p;
    app::HeldItem note;
    note.id = core::Uuid::random();
    note.pet = core::Uuid::random();
    note.kind = app::HeldItem::Kind::note;
    note.title = "Shopping";
    note.text = "Oat milk, lemons, the good bread";
    note.detail = "6 words";
    // A reference, not a copy: clearing and refilling it below changes the world itself.
    std::vector<app::HeldItem>& held = p.world.held;
    held = {note};
    p.world.holder = "Miso";
    HeldPeekModel peek(p.world.panel(), p.router);
    p.router.provide(QStringLiteral("heldPeek"), &peek);
    p.router.registerView("HeldPeekView", PanelViews::view(QStringLiteral("panel/HeldPeek.qml")));

    p.router.door().open(app::windows::HeldPeek{note.id});
    p.window = p.router.window(std::string(HeldPeekModel::window));
    ASSERT_TRUE(p.window);
    p.settle();
    QQuickItem* text = p.find(QStringLiteral("peekText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Oat milk, lemons, the good bread"));
    p.keep("held-peek");

    // Taken back by other means: the window says so and offers only "Done".
    held.clear();
    peek.refresh();
    p.settle();
    EXPECT_FALSE(p.find(QStringLiteral("peekText")));
    EXPECT_TRUE(p.find(QStringLiteral("notHeld")));

    held = {note};
    peek.refresh();
    p.settle();
    QQuickItem* copy = p.find(QStringLiteral("copyBack"));
    ASSERT_TRUE(copy);
    // Pressed without a picture after it: the window goes with the press.
    p.window = nullptr;
    QMetaObject::invokeMethod(copy, "clicked");
    QCoreApplication::processEvents();
    // Comparing the whole list also proves that nothing else was pressed along the way.
    EXPECT_EQ(p.world.pressed, std::vector<std::string>{"takeBack " + note.id.text()});
    EXPECT_FALSE(p.router.window(std::string(HeldPeekModel::window)));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
