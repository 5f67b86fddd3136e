/*
 * Tests a pet's menu in the form a screen reader can use: first PlainMenu by itself, then
 * PlainPetMenus, which shows such a menu in a popup window. misoMenu supplies the rows for both
 * tests, and each row writes its id into the ran list. A choice closes the menu at once but runs
 * the row's action later from the event loop, so the tests process events before they expect a new
 * entry in ran.
 */
#include "ui/menus/PlainMenu.hpp"
#include "ui/menus/PlainPetMenus.hpp"

#include "ui/fixtures/PanelOnScreen.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Miso's menu: two rows, then one apart; each row notes that it ran.
scene::PetMenu misoMenu(std::vector<std::string>& ran) {
    // The actions hold a reference to ran, so the list must outlive the menus made from it. The id
    // is captured by value because the parameter is gone by the time an action runs, and it is
    // needed twice, so only the title is moved.
    const auto row = [&ran](std::string id, std::string title) {
        return scene::PetMenuItem(id, std::move(title), "heart", scene::PetMenuItem::Tone::normal,
                                  [&ran, id] { ran.push_back(id); });
    };
    // The empty group in the middle is deliberate input: it must not leave a second separator
    // between the treat and "Let it go".
    return scene::PetMenu("Miso", {{row("pet", "Pet Miso"), row("treat", "Give a treat")}, {}, {row("letgo", "Let it go")}});
}

TEST(PlainMenu, HasTheMenusRowsApartBySeparatorsAndRunsAChoiceOnceItHasClosed) {
    test::offscreenReady();
    std::vector<std::string> ran;
    int closed = 0;
    PlainMenu menu(misoMenu(ran), [&closed] { ++closed; });
    EXPECT_EQ(menu.title(), "Miso");
    std::vector<QString> rows;
    for (const QVariant& row : menu.rows()) {
        const auto map = row.toMap();
        rows.push_back(map.value("separator").toBool() ? "|" : map.value("title").toString());
    }
    // The groups become one flat list in which a separator takes an index too: 0 and 1 are the
    // first rows, 2 is the separator and 3 is "Let it go". choose counts by these indices.
    EXPECT_EQ(rows, (std::vector<QString>{"Pet Miso", "Give a treat", "|", "Let it go"})) << "the empty group is dropped";
    EXPECT_EQ(menu.rows()[0].toMap().value("icon").toString(), "heart");

    menu.choose(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ran.empty()) << "not under the event that chose it";
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, std::vector<std::string>{"treat"});
    // The menu has already closed through its choice, so neither another choice nor a dismissal
    // may run a row or report a second closing.
    menu.choose(0);
    menu.dismiss();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 1u) << "chosen from once";
    EXPECT_EQ(closed, 1);

    PlainMenu apart(misoMenu(ran), [&closed] { ++closed; });
    apart.choose(2); // the separator
    apart.choose(7);
    QCoreApplication::processEvents();
    // The separator and an index past the end run nothing, and together the two calls report one
    // closing: the count goes from 1 to 2.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(ran.size(), 1u);
}

// Null passes through, so a row that isn't found fails at the caller's check instead of inside Qt.
// The interface belongs to Qt and must not be deleted by the caller.
QAccessibleInterface* accessible(QQuickItem* item) {
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

TEST(PlainPetMenus, PopsUpAMenuAScreenReaderReadsAsOneAndWalksWithTheKeys) {
    test::PanelOnScreen f;
    QAccessible::setActive(true);
    std::vector<std::string> ran;
    PlainPetMenus menus(f.router, [] { return true; });
    EXPECT_TRUE(menus.screenReaderActive());
    EXPECT_EQ(PlainPetMenus(f.router).screenReaderActive(), QAccessible::isActive()) << "Qt's own answer by default";

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The bottom right corner is the hard case: a window with its top left corner there would run
    // off the screen, so the popup has to shift itself back.
    menus.popUp(misoMenu(ran), QPointF(screen.right(), screen.bottom()));
    QQuickWindow* window = menus.window();
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->type(), Qt::Popup);
    EXPECT_TRUE(screen.contains(window->geometry())) << "kept on the screen by the pointer's corner";

    // The menu's view is the first child of the window's content item. value(0) gives null when
    // there is no child, which accessible then passes on to the check.
    QQuickItem* view = window->contentItem()->childItems().value(0);
    QAccessibleInterface* root = accessible(view);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::PopupMenu);
    EXPECT_EQ(root->text(QAccessible::Name), "Miso");
    struct Row {
        const char* name;
        QAccessible::Role role;
        QString text;
    };
    // Names follow the index in the flat list, so the row after the separator is row-3 and there
    // is no row-2.
    for (const Row& row : {Row{"row-0", QAccessible::MenuItem, "Pet Miso"}, Row{"row-1", QAccessible::MenuItem, "Give a treat"},
                           Row{"separator", QAccessible::Separator, ""}, Row{"row-3", QAccessible::MenuItem, "Let it go"}}) {
        QAccessibleInterface* found = accessible(test::findVisible(view, row.name));
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(found->role(), row.role) << row.name;
        EXPECT_EQ(found->text(QAccessible::Name), row.text) << row.name;
    }
    QQuickItem* first = test::findVisible(view, "row-0");
    EXPECT_TRUE(first->hasActiveFocus()) << "the first row is current, so a reader starts there";
    const auto folder = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "ui";
    std::filesystem::create_directories(folder);
    render::test::savePicture(window->grabWindow(), folder / "plain-pet-menu.png");

    // Down twice passes the separator; Return chooses "Let it go" and closes the menu.
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_TRUE(test::findVisible(view, "row-3")->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Return);
    // The window is gone right after the key press, before the row's action has had its turn in
    // the event loop.
    EXPECT_EQ(menus.window(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, std::vector<std::string>{"letgo"});

    // A reader's press on a row chooses it; Escape closes without a choice.
    menus.popUp(misoMenu(ran), QPointF(screen.left() + 40, screen.top() + 40));
    ASSERT_NE(menus.window(), nullptr);
    QCoreApplication::processEvents();
    // The view is looked up again, since the earlier one belonged to the popup that has closed.
    QQuickItem* again = menus.window()->contentItem()->childItems().value(0);
    QAccessibleInterface* treat = accessible(test::findVisible(again, "row-1"));
    ASSERT_NE(treat, nullptr);
    ASSERT_NE(treat->actionInterface(), nullptr);
    // The press goes through the accessibility interface, with no key or mouse event, as assistive
    // software would send it.
    treat->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(menus.window(), nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"letgo", "treat"}));

    menus.popUp(misoMenu(ran), QPointF(screen.left() + 40, screen.top() + 40));
    QCoreApplication::processEvents();
    QTest::keyClick(menus.window(), Qt::Key_Escape);
    EXPECT_EQ(menus.window(), nullptr);

    // A second menu replaces the first, whose rows then do nothing.
    menus.popUp(misoMenu(ran), QPointF(screen.left() + 40, screen.top() + 40));
    // The test counts on the old menu outliving the second popUp, closed but still there, and uses
    // it only before events are processed.
    PlainMenu* replaced = menus.menu();
    menus.popUp(misoMenu(ran), QPointF(screen.left() + 60, screen.top() + 60));
    EXPECT_TRUE(replaced->isClosed());
    replaced->choose(0);
    QCoreApplication::processEvents();
    // Still the two choices from before: neither Escape nor the replaced menu's row added one.
    EXPECT_EQ(ran.size(), 2u);
    // Closing the first menu must not take the second one's window with it.
    ASSERT_NE(menus.window(), nullptr);
    // This switch belongs to the whole process, so tests that run later would otherwise find
    // accessibility active.
    QAccessible::setActive(false);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
