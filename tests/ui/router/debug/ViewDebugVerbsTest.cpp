/*
 * Shows a small QML page in a real window and asks the "view" debug verb about it by name,
 * comparing the answer's text. The verb says either where an item rests or why it isn't at rest,
 * and the tests start and stop one cause at a time to see the answer turn. Nothing waits: the
 * passing animations last ten minutes, so they can't end before the question is put.
 */
#include "ui/router/debug/ViewDebugVerbs.hpp"

#include "render/fixtures/Canvas.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// A shown window whose box slides with a Behavior, whose page plays a slide of its own, and whose
// mark turns for ever, as a page's spinner does.
constexpr const char* page = R"(
import QtQuick
Window {
    title: "Page"
    width: 300; height: 200; visible: true
    property alias slide: slide
    property real shift: 0
    Item {
        objectName: "page"
        anchors.fill: parent
        Rectangle {
            objectName: "box"
            x: shift; width: 40; height: 30
            Behavior on x { NumberAnimation { duration: 600000 } }
        }
        Rectangle {
            objectName: "mark"; x: 100; width: 10; height: 10
            RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
        }
        NumberAnimation on y { id: slide; running: false; from: 0; to: 0; duration: 600000 }
        Item { objectName: "map"; property bool painting: false; property bool interacting: false }
    }
}
)";

// The order of the members matters: the application must exist before the engine, and the window,
// declared after the engine, is destroyed before it.
struct ShownPage {
    // The comma operator runs the call and yields true, which lets a member initialiser do the
    // work before the engine is built.
    bool applicationReady = (render::test::ensureGuiApplication(), true);
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    core::debug::DebugVerbs verbs;

    ShownPage() {
        QQmlComponent component(&engine);
        component.setData(page, QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        // A failure here doesn't end the test, so each test asserts the window before using it.
        if (!window) ADD_FAILURE() << component.errorString().toStdString();
        addViewDebugVerbs(verbs);
    }
    // Folds a refusal into the text, so answers and errors are compared alike.
    std::string said(const std::string& name) const {
        const auto answer = verbs.run({"view", name});
        return answer ? *answer : "refused: " + answer.error();
    }
};

TEST(ViewDebugVerbs, AWindowIsAtRestUntilABehaviorOrAnAnimationIsOnItsWayButNotForItsSpinner) {
    ShownPage shown;
    ASSERT_TRUE(shown.window);
    // The window's place is read back, not assumed, as the platform may choose it. The box sits at
    // 0,0 of a page that fills the window, so both share these coordinates.
    const std::string window = std::to_string(shown.window->x()) + ' ' + std::to_string(shown.window->y()) + " 300x200.";
    EXPECT_EQ(shown.said("page/box"), "page/box is at rest at " + std::to_string(shown.window->x()) + ' ' +
                                          std::to_string(shown.window->y()) + " 40x30, in its window at " + window)
        << "the mark turns for ever: that is no change on its way";
    EXPECT_TRUE(shown.said("Page").starts_with("Page is at rest at ")) << "a window is named by its title too";
    EXPECT_EQ(shown.said("nothing"), "refused: Nothing named nothing is shown.");

    // The Behavior turns this jump to 120 into a slide, so the box is still on its way when asked
    // about.
    shown.window->setProperty("shift", 120);
    EXPECT_EQ(shown.said("page"), "page is not at rest: a property changes.") << "the box slides";
    shown.window->setProperty("shift", 0);

    auto* slide = shown.window->property("slide").value<QObject*>();
    ASSERT_TRUE(slide);
    // This slide runs from 0 to 0: nothing moves, and the running animation alone has to be
    // noticed.
    slide->setProperty("running", true);
    EXPECT_TRUE(shown.said("page").starts_with("page is not at rest: an animation plays")) << shown.said("page");
    slide->setProperty("running", false);
    EXPECT_TRUE(shown.said("page").starts_with("page is at rest at ")) << shown.said("page");
}

// A picture painted off the item's thread, as the atlas's map paints its terrain, and a gesture the
// map settles after keep the window from rest while they last.
TEST(ViewDebugVerbs, AWindowIsNotAtRestWhileAPicturePaintsOrAGestureGoesOn) {
    ShownPage shown;
    ASSERT_TRUE(shown.window);
    QObject* map = shown.window->findChild<QObject*>("map");
    ASSERT_TRUE(map);
    // The flags are set on the map but the question is about the page, so a descendant's state
    // must count for the item that holds it.
    for (const auto& [property, why] : {std::pair{"painting", "a picture paints"}, std::pair{"interacting", "a gesture goes on"}}) {
        map->setProperty(property, true);
        EXPECT_EQ(shown.said("page"), std::string("page is not at rest: ") + why + ".");
        // Cleared before the next turn, so that each reason is seen by itself.
        map->setProperty(property, false);
        EXPECT_TRUE(shown.said("page").starts_with("page is at rest at ")) << shown.said("page");
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
