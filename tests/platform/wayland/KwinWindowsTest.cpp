/*
 * Checks that KwinWindows hands kwin a script over D-Bus and takes window frames back only from
 * kwin's connection. Three connections to one private bus play kwin, a stranger and the program
 * itself. The test sends texts to the object at objectPath and after each compares the frames read
 * and the number of changes told. The cases share one KwinWindows, so each starts from what the
 * ones before it left.
 */
#include "platform/wayland/KwinWindows.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QFile>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {
using test::PrivateBus;
namespace KOBBLE_TEST_UNIT {

// kwin's scripting on the bus: it takes any script, keeping what it was given, and runs none.
class FakeScripting : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // loadScript is given a file's path, and the text is read before the reply goes out, so the
    // test does not depend on the file lasting. Other calls get an empty reply, which lets the
    // caller carry on.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QStringLiteral("loadScript")) {
            QFile file(message.arguments().value(0).toString());
            if (file.open(QIODevice::ReadOnly)) script = QString::fromUtf8(file.readAll());
            connection.send(message.createReply(QVariant(0)));
            return true;
        }
        connection.send(message.createReply());
        return true;
    }
    QString script;
};

// The frames the windows tell now.
std::vector<QRectF> framesOf(KwinWindows& windows) {
    // Filled by the callback before read() returns; a later callback would leave the result empty.
    std::vector<QRectF> frames;
    windows.read([&](std::vector<stage::WindowInfo> told) {
        for (const stage::WindowInfo& w : told) {
            EXPECT_TRUE(w.own);
            frames.push_back(w.frame);
        }
    });
    return frames;
}

// The frames are taken from kwin's own connection only, and only as the script sends them: a
// stranger on the bus, or a garbled text, changes nothing.
TEST(KwinWindows, OnlyKwinsWordOnTheProgramsWindowsIsTaken) {
    test::ensureCoreApplication();
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    FakeScripting scripting;
    QDBusConnection kwin = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-fake-kwin"));
    // Owning this name is what sets kwin's connection apart from the stranger's: both send the
    // same call to the same object.
    ASSERT_TRUE(kwin.registerService(QStringLiteral("org.kde.KWin")));
    ASSERT_TRUE(kwin.registerVirtualObject(QStringLiteral("/Scripting"), &scripting));
    QDBusConnection stranger = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-stranger"));
    const QDBusConnection own = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-own-windows"));
    {
        // In a block of its own, so that it is gone before the connection it uses is closed below.
        KwinWindows windows(4242, own);
        int changes = 0;
        EXPECT_TRUE(windows.followChanges([&] { ++changes; }));
        ASSERT_TRUE(test::runUntil([&] { return !scripting.script.isEmpty(); })) << "kwin was given no script";
        EXPECT_TRUE(scripting.script.contains(QStringLiteral("var own = 4242;")));
        // The script has to carry this connection's unique bus name, the address to which the
        // frames are sent.
        EXPECT_TRUE(scripting.script.contains(own.baseService()));

        struct Case {
            std::string name;
            QDBusConnection* from;
            QString said;
            std::vector<QRectF> frames; // told afterwards
            int changes;                // so far
        };
        // A frame is x,y,width,height, with decimals allowed and semicolons between frames. The
        // first text gives two frames and one change. The next four are refused, the zero width
        // among them, and leave both frames and the count at 1. An empty text from kwin is not
        // garbled: it says that no windows are left, and counts as change 2.
        const std::vector<Case> cases{
            {"kwin's word", &kwin, "10,20,300,400;1200.5,0,50,60", {{10, 20, 300, 400}, {1200.5, 0, 50, 60}}, 1},
            {"a stranger's", &stranger, "0,0,1920,1080", {{10, 20, 300, 400}, {1200.5, 0, 50, 60}}, 1},
            {"garbled", &kwin, "10,20,300", {{10, 20, 300, 400}, {1200.5, 0, 50, 60}}, 1},
            {"an empty size", &kwin, "10,20,0,400", {{10, 20, 300, 400}, {1200.5, 0, 50, 60}}, 1},
            {"more after the numbers", &kwin, "10,20,300,400x", {{10, 20, 300, 400}, {1200.5, 0, 50, 60}}, 1},
            {"every window gone", &kwin, "", {}, 2},
        };
        for (const Case& c : cases) {
            QDBusMessage call = QDBusMessage::createMethodCall(own.baseService(), QString::fromLatin1(KwinWindows::objectPath),
                                                               QStringLiteral("app.kobble.KwinWindows"),
                                                               QStringLiteral("frames"));
            call << c.said;
            // Asynchronous because the object answers on this same thread. Only the end of the
            // call is awaited, whether it brings a reply or an error, so refused texts pass
            // through here too.
            const QDBusPendingCall pending = c.from->asyncCall(call);
            ASSERT_TRUE(test::runUntil([&] { return pending.isFinished(); })) << c.name;
            EXPECT_EQ(framesOf(windows), c.frames) << c.name;
            EXPECT_EQ(changes, c.changes) << c.name;
        }
    }
    // Taken off first, since disconnectFromBus does not close a connection while a QDBusConnection
    // still refers to it, as kwin does until the test returns.
    kwin.unregisterObject(QStringLiteral("/Scripting"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-fake-kwin"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-stranger"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-own-windows"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
