#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kobble::platform {
using test::PrivateBus;
namespace KOBBLE_TEST_UNIT {

// What a bus offers to start on demand, asked over a connection of its own.
QStringList activatable(const PrivateBus& bus) {
    const QString name = QStringLiteral("kobble-private-bus-test");
    QStringList names;
    {
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), name);
        if (const auto answer = connection.interface()->activatableServiceNames(); answer.isValid()) names = answer.value();
    }
    QDBusConnection::disconnectFromBus(name);
    return names;
}

// A machine whose data folder has a notification daemon and a calendar server (its calendars and
// its contacts) installed, as a desktop's session bus would start them.
struct InstalledServices {
    QTemporaryDir data;
    InstalledServices() {
        QDir().mkpath(data.filePath(QStringLiteral("dbus-1/services")));
        for (const char* name : {"org.freedesktop.Notifications", "org.example.Calendar1", "org.example.Contacts1"}) {
            QFile file(data.filePath(QStringLiteral("dbus-1/services/%1.service").arg(QLatin1String(name))));
            if (file.open(QIODevice::WriteOnly))
                file.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=/bin/false\n").arg(QLatin1String(name)).toUtf8());
        }
    }
    QStringList environment() const { return {QStringLiteral("XDG_DATA_DIRS=") + data.path()}; }
};

TEST(PrivateBus, StartsOnlyTheServicesATestNames) {
    test::ensureCoreApplication();
    const InstalledServices machine;
    const QString notifications = QStringLiteral("org.freedesktop.Notifications");
    const QString calendar = QStringLiteral("org.example.Calendar1");
    for (const PrivateBus::Kind kind : {PrivateBus::Kind::session, PrivateBus::Kind::system}) {
        const PrivateBus bare(kind, machine.environment());
        ASSERT_FALSE(bare.address().isEmpty());
        const QStringList offered = activatable(bare);
        EXPECT_FALSE(offered.contains(notifications)) << offered.join(u' ').toStdString();
        EXPECT_FALSE(offered.contains(calendar));
    }
    const PrivateBus withCalendar(PrivateBus::Kind::session, machine.environment(), {QStringLiteral("org.example.")});
    ASSERT_FALSE(withCalendar.address().isEmpty());
    const QStringList offered = activatable(withCalendar);
    EXPECT_TRUE(offered.contains(calendar) && offered.contains(QStringLiteral("org.example.Contacts1")))
        << offered.join(u' ').toStdString();
    EXPECT_FALSE(offered.contains(notifications));
    // A service the machine does not have is no bus at all, rather than one that fails later.
    EXPECT_TRUE(PrivateBus(PrivateBus::Kind::session, machine.environment(), {QStringLiteral("org.example.Missing")})
                    .address()
                    .isEmpty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
