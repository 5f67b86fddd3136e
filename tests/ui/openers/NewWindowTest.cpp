#include "app/services/shell/WindowDoor.hpp"
#include "render/fixtures/Canvas.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "ui/router/ApplicationWindows.hpp"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <gtest/gtest.h>
#include <string>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// A window the application does not have, added as a feature adds one: its request, its view and
// its window, and an opener registered on the door beside the application's own.
struct Guestbook {
    std::string visitor;
};

const WindowSpec guestbook{
    .id = "guestbook", .title = "Guestbook", .size = QSize(320, 200), .view = "GuestbookView"};

void registerGuestbook(app::WindowDoor& door, WindowRouter& router) {
    router.registerView(guestbook.view, QUrl::fromLocalFile(QStringLiteral(
                                            KOBBLE_SOURCE_DIR "/tests/ui/openers/GuestbookView.qml")));
    door.on<Guestbook>([&router](const Guestbook& r) {
        router.present(guestbook, {{"visitor", QString::fromStdString(r.visitor)}});
    });
}

QString visitorShown(QQuickWindow* window) {
    const auto children = window->contentItem()->childItems();
    return children.isEmpty() ? QString() : children.front()->property("visitor").toString();
}

TEST(NewWindow, ItsRequestOpensItThroughTheDoorAndItsIdClosesIt) {
    render::test::ensureGuiApplication();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    test::RoutedDoor routed;
    registerGuestbook(routed.door, routed.router);

    routed.door.open(Guestbook{"Momo"});
    QQuickWindow* window = routed.router.window("guestbook");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Guestbook");
    EXPECT_EQ(window->size(), QSize(320, 200));
    EXPECT_EQ(visitorShown(window), "Momo");

    routed.door.open(Guestbook{"Pip"});
    EXPECT_EQ(routed.router.window("guestbook"), window) << "the open window is reused";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(visitorShown(window), "Pip");

    routed.door.close("guestbook");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(routed.router.window("guestbook"), nullptr);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
