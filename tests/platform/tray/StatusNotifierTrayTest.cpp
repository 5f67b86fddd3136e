/*
 * Runs a StatusNotifierTray against a private D-Bus daemon and checks what the rest of the bus
 * sees of it. Each test builds a TrayWorld: the daemon, a connection that plays the tray host, the
 * tray on a connection of its own, and a listener that records what the tray tells. WatcherOnBus
 * adds a watcher that lives on another thread, while the tray answers from the test's thread, so
 * waits go through runUntil to keep that thread's events moving. The last test reads the item's
 * properties before and after setMarks, then sends a click.
 */
#include "platform/tray/StatusNotifierTray.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/FakeTrayListener.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/tray/MenuBarIcon.hpp"

#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QThread>
#include <gtest/gtest.h>
#include <mutex>

namespace kobble::platform {
using test::PrivateBus;
using test::runUntil;
namespace KOBBLE_TEST_UNIT {

const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

// A StatusNotifierWatcher that takes registrations and says whether a host shows items.
class FakeWatcher : public QDBusVirtualObject {
public:
    explicit FakeWatcher(bool hostRegistered) : hostRegistered_(hostRegistered) {}
    QString introspect(const QString&) const override { return {}; }
    // Runs on the watcher's own thread and goes by the member name alone, whatever the interface.
    // Returning true tells Qt that the message was dealt with; on false Qt answers the caller with
    // an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QStringLiteral("RegisterStatusNotifierItem")) {
            std::lock_guard lock(mutex_);
            registered_.append(message.arguments().value(0).toString());
            connection.send(message.createReply());
            return true;
        }
        if (message.member() == QStringLiteral("Get")) {
            // Any property asked for gets the same flag. The QDBusVariant wrapper is needed
            // because Properties.Get replies with a D-Bus variant; a bare bool would go out with
            // another signature.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(hostRegistered_))));
            return true;
        }
        return false;
    }
    // Returns a copy made under the lock, since a test polls this while the watcher's thread may
    // be appending.
    QStringList registered() const {
        std::lock_guard lock(mutex_);
        return registered_;
    }

private:
    // Read without the lock, so it must not change once the thread runs.
    bool hostRegistered_;
    mutable std::mutex mutex_;
    QStringList registered_;
};

// A watcher on its own connection and thread, started when the test wants it.
struct WatcherOnBus {
    // The object is moved to its running thread before it is registered, so the first call already
    // has a thread to run on. The service name is claimed last: its appearance announces the
    // watcher, and by then the object at watcherPath answers.
    WatcherOnBus(const QString& address, bool hostRegistered) : watcher(hostRegistered) {
        watcher.moveToThread(&thread);
        thread.start();
        connection = QDBusConnection::connectToBus(address, QStringLiteral("kobble-fake-watcher"));
        connection.registerVirtualObject(watcherPath, &watcher);
        connection.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }
    // The object leaves the connection before that is closed, and the thread is waited for because
    // a QThread must not be destroyed while it runs.
    ~WatcherOnBus() {
        connection.unregisterObject(watcherPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-fake-watcher"));
        thread.quit();
        thread.wait();
    }
    FakeWatcher watcher;
    QThread thread;
    // QDBusConnection has no default constructor, so it starts unconnected and the constructor's
    // body assigns the real one.
    QDBusConnection connection{QString()};
};

// Asks the item over the bus as a tray host would; the item answers from this thread's event loop.
QDBusMessage askItem(const QDBusConnection& host, const QString& service, const QString& interface,
                     const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"), interface, method);
    call.setArguments(arguments);
    // A blocking call would stop the very thread that has to answer it. If the wait runs out,
    // reply() gives an InvalidMessage, which the callers' checks of type() turn down.
    QDBusPendingCall pending = host.asyncCall(call);
    runUntil([&] { return pending.isFinished(); });
    return pending.reply();
}

// Without a proper reply the map is empty. Lookups in it give invalid variants, so a test fails on
// its expectations and not on a bad cast.
QVariantMap itemProperties(const QDBusConnection& host, const QString& service) {
    const QDBusMessage reply = askItem(host, service, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("GetAll"), {QStringLiteral("org.kde.StatusNotifierItem")});
    if (reply.type() != QDBusMessage::ReplyMessage) return {};
    return qdbus_cast<QVariantMap>(reply.arguments().value(0));
}

struct TrayWorld {
    TrayWorld() {
        test::ensureCoreApplication();
        host = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-tray-host"));
        tray = std::make_unique<StatusNotifierTray>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-tray")));
        auto listener = std::make_unique<test::FakeTrayListener>();
        // The tray owns the listener from here on; heard only borrows it and is good for no longer
        // than the tray keeps it.
        heard = listener.get();
        tray->listen(std::move(listener));
    }
    ~TrayWorld() {
        // The tray goes first, while the connection it uses is still open.
        tray.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-tray"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-tray-host"));
    }
    // Declared first, so the daemon is up before the constructor's body asks for its address, and
    // is destroyed after the tray and the host connection.
    PrivateBus bus;
    QDBusConnection host{QString()};
    std::unique_ptr<StatusNotifierTray> tray;
    test::FakeTrayListener* heard = nullptr;
};

TEST(StatusNotifierTray, WithoutAWatcherItSaysSoAndRegistersWhenOneStarts) {
    TrayWorld world;
    ASSERT_FALSE(world.bus.address().isEmpty()) << "dbus-daemon did not start";
    ASSERT_TRUE(runUntil([&] { return world.tray->presence() != TrayPresence::unknown; }));
    EXPECT_EQ(world.tray->presence(), TrayPresence::absent);

    WatcherOnBus watcher(world.bus.address(), true);
    ASSERT_TRUE(runUntil([&] { return world.tray->presence() == TrayPresence::shown; }));
    EXPECT_EQ(watcher.watcher.registered(), QStringList{world.tray->serviceName()});
    // Comparing the whole list also shows that no state was told twice and that unknown was never
    // told.
    EXPECT_EQ(world.heard->presences, (std::vector{TrayPresence::absent, TrayPresence::shown}));
}

TEST(StatusNotifierTray, AWatcherWithoutHostShowsNothing) {
    TrayWorld world;
    ASSERT_FALSE(world.bus.address().isEmpty()) << "dbus-daemon did not start";
    WatcherOnBus watcher(world.bus.address(), false);
    // A registration shows that the tray found this watcher; without this wait, absent could
    // simply mean that none had started yet.
    ASSERT_TRUE(runUntil([&] { return !watcher.watcher.registered().isEmpty(); }));
    ASSERT_TRUE(runUntil([&] { return world.tray->presence() != TrayPresence::unknown; }));
    EXPECT_EQ(world.tray->presence(), TrayPresence::absent);
}

TEST(StatusNotifierTray, ShowsItsMarksToTheHostAndReportsAClick) {
    registerSniTypes();
    TrayWorld world;
    ASSERT_FALSE(world.bus.address().isEmpty()) << "dbus-daemon did not start";
    const QString service = world.tray->serviceName();

    QVariantMap properties = itemProperties(world.host, service);
    EXPECT_EQ(properties.value(QStringLiteral("Title")).toString(), QStringLiteral("Kobble"));
    EXPECT_EQ(properties.value(QStringLiteral("Status")).toString(), QStringLiteral("Active"));
    EXPECT_FALSE(properties.value(QStringLiteral("ItemIsMenu")).toBool());
    const auto pixmaps = qdbus_cast<SniPixmaps>(properties.value(QStringLiteral("IconPixmap")));
    ASSERT_FALSE(pixmaps.isEmpty());
    const SniPixmap& largest = pixmaps.back();
    // The expected icon is drawn at the width the tray sent, so the test fixes no size. Both sides
    // have to be ARGB32, as QImage's == is false for differing formats.
    EXPECT_EQ(largest.toImage(),
              MenuBarIcon::image(false, false, false, largest.width, QColor(0xf2, 0xf2, 0xf2))
                  .convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(qdbus_cast<SniToolTip>(properties.value(QStringLiteral("ToolTip"))).text.isEmpty());

    world.tray->setMarks({.putAway = true, .pendingPermissions = 2, .chaosLevel = 2});
    properties = itemProperties(world.host, service);
    EXPECT_EQ(properties.value(QStringLiteral("Status")).toString(), QStringLiteral("NeedsAttention"));
    const auto toolTip = qdbus_cast<SniToolTip>(properties.value(QStringLiteral("ToolTip")));
    EXPECT_EQ(toolTip.title, QStringLiteral("Kobble"));
    EXPECT_EQ(toolTip.text.toStdString(),
              "Kobble, 2 permissions left to finish setup. Chaos: Rowdy, 2 of 5 paws");
    const auto marked = qdbus_cast<SniPixmaps>(properties.value(QStringLiteral("IconPixmap")));
    ASSERT_FALSE(marked.isEmpty());
    // Here the height gives the size to draw at, because the paws make the marked icon wider than
    // it is high.
    EXPECT_EQ(marked.back().toImage(),
              MenuBarIcon::image(true, false, true, marked.back().height, QColor(0xf2, 0xf2, 0xf2), 2)
                  .convertToFormat(QImage::Format_ARGB32))
        << "the put-away pet with its dot and two paws";
    EXPECT_GT(marked.back().width, marked.back().height);

    const QDBusMessage answer = askItem(world.host, service, QStringLiteral("org.kde.StatusNotifierItem"),
                                        QStringLiteral("Activate"), {1850, 12});
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage);
    // No further wait: the listener has to have heard the click by the time the reply is in.
    EXPECT_EQ(world.heard->clicks, std::vector<QPoint>{QPoint(1850, 12)});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
