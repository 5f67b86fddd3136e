#include "platform/session/ScreenSaverWatch.hpp"

#include "platform/fixtures/BusDrain.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"

#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

namespace kobble::platform {
using test::PrivateBus;
using test::runUntil;
namespace KOBBLE_TEST_UNIT {

const QString saverService = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage activeChanged(const char* path, bool active) {
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromUtf8(path), saverService,
                                                     QStringLiteral("ActiveChanged"));
    signal << active;
    return signal;
}

// A session bus with a screensaver's name taken, and a watch connected to it.
struct SaverWorld {
    // The name is taken before the watch exists, so the watch can find its owner from the start.
    SaverWorld() {
        test::ensureCoreApplication();
        saver = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-fake-saver"));
        saver.registerService(saverService);
        watch = std::make_unique<ScreenSaverWatch>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-saver-watch")));
        watch->observe([this] { ++slept; });
    }
    // Qt keeps connections by name for the whole process. Without these disconnects the next test
    // would be handed the old connection, to a bus that has gone.
    ~SaverWorld() {
        watch.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-fake-saver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-saver-watch"));
    }
    // Until the watch has its answer about the name's owner, nothing it hears counts.
    bool drained() const { return test::drain(QDBusConnection(QStringLiteral("kobble-saver-watch"))); }

    // Declared first, so it is destroyed last and outlives the connections made to it.
    PrivateBus bus{PrivateBus::Kind::session};
    // QDBusConnection has no default constructor, so this is a placeholder until the constructor
    // body assigns the real connection.
    QDBusConnection saver{QString()};
    std::unique_ptr<ScreenSaverWatch> watch;
    int slept = 0;
};

TEST(ScreenSaverWatch, TellsWhenTheScreensaverComesOnOnEitherPathOnce) {
    SaverWorld world;
    ASSERT_FALSE(world.bus.address().isEmpty()) << "dbus-daemon did not start";
    ASSERT_TRUE(world.drained());
    world.saver.send(activeChanged("/org/freedesktop/ScreenSaver", true));
    world.saver.send(activeChanged("/ScreenSaver", true)); // the same news on the other path
    ASSERT_TRUE(runUntil([&] { return world.watch->screensAsleep(); }));
    // Going off makes the next signal news again: on, on, off, on must count as 2, not 3.
    world.saver.send(activeChanged("/ScreenSaver", false));
    world.saver.send(activeChanged("/ScreenSaver", true));
    ASSERT_TRUE(runUntil([&] { return world.slept == 2; }));
    // The wait above may stop at 2 while another signal is still on its way, so the count is read
    // again after a drain.
    ASSERT_TRUE(world.drained());
    EXPECT_EQ(world.slept, 2);
}

TEST(ScreenSaverWatch, IgnoresTheSignalFromAnotherSender) {
    SaverWorld world;
    ASSERT_FALSE(world.bus.address().isEmpty()) << "dbus-daemon did not start";
    ASSERT_TRUE(world.drained());

    QDBusConnection impostor = QDBusConnection::connectToBus(world.bus.address(), QStringLiteral("kobble-impostor"));
    // Path, interface and member match the real signal; only the sending connection differs.
    impostor.send(activeChanged("/org/freedesktop/ScreenSaver", true));
    impostor.send(activeChanged("/ScreenSaver", true));
    // The bus answers only after it has passed on what the impostor sent before.
    ASSERT_FALSE(impostor.interface()->serviceOwner(saverService).value().isEmpty());
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-impostor"));
    ASSERT_TRUE(world.drained());
    EXPECT_EQ(world.slept, 0);
    EXPECT_FALSE(world.watch->screensAsleep());

    // Shows that the watch was listening all along, so the zero above means the impostor was
    // ignored.
    world.saver.send(activeChanged("/ScreenSaver", true));
    EXPECT_TRUE(runUntil([&] { return world.slept == 1; }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
