/*
 * Checks the classes that keep a local copy of D-Bus objects current: ObjectTable on its own, then
 * UPowerDevices, ManagedObjects and ObjectProperties against mocked services on a private system
 * bus. A watcher makes a first reading and then follows the service's signals. The live tests
 * therefore wait for the first reading, change something in the mock and wait until the copy shows
 * it. runUntil does the waiting, and the last test has no service to find.
 */
#include "platform/signals/bus/watch/ManagedObjects.hpp"
#include "platform/signals/bus/watch/ObjectProperties.hpp"
#include "platform/signals/bus/watch/UPowerDevices.hpp"

#include "app/fixtures/LogCapture.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"

#include <QDBusObjectPath>
#include <gtest/gtest.h>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
using test::runUntil;
namespace KOBBLE_TEST_UNIT {

const QString upowerDevices = QStringLiteral("/org/freedesktop/UPower");

// A private system bus and a client connection to it, closed at the end.
struct SystemBus {
    // QtDBus hands replies and signals over through Qt's event loop, which needs an application
    // object.
    SystemBus() { test::ensureCoreApplication(); }
    // The connection name is the same in each test, and Qt would return the old connection, to the
    // previous bus, if it were not forgotten here.
    ~SystemBus() { QDBusConnection::disconnectFromBus(QStringLiteral("kobble-watch-client")); }
    QDBusConnection client() const {
        return QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-watch-client"));
    }
    PrivateBus bus{PrivateBus::Kind::system};
};

TEST(ObjectTable, TakesChangesOnlyForInterfacesItHasRead) {
    ObjectTable table;
    table.put(QStringLiteral("/a"), {{QStringLiteral("x.Device"), {{QStringLiteral("Level"), 5}}}});
    // A change for an unknown path, or below for an unknown interface, is refused and not stored.
    // It carries just some of the properties, and a table entry made from it would pass for a full
    // reading.
    EXPECT_FALSE(table.change(QStringLiteral("/b"), QStringLiteral("x.Device"), {{QStringLiteral("Level"), 6}}, {}));
    EXPECT_FALSE(table.change(QStringLiteral("/a"), QStringLiteral("x.Other"), {{QStringLiteral("Level"), 6}}, {}));
    // The last argument names properties whose old values no longer hold. Name was not in the
    // table, and that does no harm.
    EXPECT_TRUE(table.change(QStringLiteral("/a"), QStringLiteral("x.Device"), {{QStringLiteral("Level"), 7}},
                             {QStringLiteral("Name")}));
    EXPECT_EQ(table.find(QStringLiteral("/a"), QStringLiteral("x.Device"))->value(QStringLiteral("Level")), 7);

    table.put(QStringLiteral("/a"), {{QStringLiteral("x.Other"), {}}});
    table.drop(QStringLiteral("/a"), {QStringLiteral("x.Device")});
    EXPECT_EQ(table.find(QStringLiteral("/a"), QStringLiteral("x.Device")), nullptr);
    // With its last interface gone the object leaves the table too, so objects() does not keep a
    // path with nothing under it.
    table.drop(QStringLiteral("/a"), {QStringLiteral("x.Other")});
    EXPECT_TRUE(table.objects().empty());
}

TEST(UPowerDevicesLive, FollowsDevicesAddedChangedAndRemoved) {
    SystemBus system;
    BusMock upower(system.bus.address(), true, UPowerDevices::service, {QStringLiteral("--template"), QStringLiteral("upower")});
    ASSERT_TRUE(upower.started()) << "dbusmock's upower template did not start";
    int told = 0;
    UPowerDevices devices(system.client(), [&](const ObjectTable&) { ++told; });
    // The battery is added only after the first reading is in, so it has to be learnt from the
    // service's signal.
    ASSERT_TRUE(runUntil([&] { return devices.table().find(UPowerDevices::displayDevice, UPowerDevices::device); }));

    const QDBusMessage added = upower.control(upowerDevices, QStringLiteral("AddDischargingBattery"),
                                              {QStringLiteral("bat0"), QStringLiteral("Cell"), 42.0, qint64(3600)});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    const QString battery = added.arguments().front().toString();
    // Gives -1 while the battery is not in the table, which the last wait uses to see the removal.
    // The entry is looked up anew on each call, because a pointer kept from earlier might not
    // survive a change to the table.
    const auto percentage = [&] {
        const QVariantMap* found = devices.table().find(battery, UPowerDevices::device);
        return found == nullptr ? -1.0 : found->value(QStringLiteral("Percentage")).toDouble();
    };
    ASSERT_TRUE(runUntil([&] { return percentage() == 42.0; }));

    upower.control(upowerDevices, QStringLiteral("SetDeviceProperties"),
                   {QVariant::fromValue(QDBusObjectPath(battery)),
                    QVariantMap{{QStringLiteral("Percentage"), 17.0}}});
    ASSERT_TRUE(runUntil([&] { return percentage() == 17.0; }));

    // A service may only say that a value changed; the watch then asks for it.
    upower.teach(upowerDevices, QStringLiteral("org.kobble.Test"), QStringLiteral("Drain"), QStringLiteral("s"),
                 QString(),
                 QStringLiteral("device = objects[args[0]]\n"
                                "device.props['org.freedesktop.UPower.Device']['Percentage'] = dbus.Double(5.0)\n"
                                "device.EmitSignal('org.freedesktop.DBus.Properties', 'PropertiesChanged', 'sa{sv}as', "
                                "['org.freedesktop.UPower.Device', dbus.Dictionary({}, signature='sv'), ['Percentage']])"));
    // Drain sets 5.0 inside the mock and sends PropertiesChanged with no values, just the name
    // Percentage as invalidated. The number 5.0 can therefore reach the table only if the watch
    // reads the property again.
    upower.perform(upowerDevices, QStringLiteral("org.kobble.Test"), QStringLiteral("Drain"), {battery});
    ASSERT_TRUE(runUntil([&] { return percentage() == 5.0; }));

    upower.control(upowerDevices, QStringLiteral("RemoveDevice"), {QVariant::fromValue(QDBusObjectPath(battery))});
    ASSERT_TRUE(runUntil([&] { return percentage() < 0; }));
    // The addition, the two new percentages and the removal make four. Further reports, such as
    // the first reading, are allowed, hence no exact count.
    EXPECT_GE(told, 4);
}

TEST(ManagedObjectsLive, FollowsObjectsTheManagerAddsAndRemoves) {
    SystemBus system;
    BusMock manager(system.bus.address(), true, QStringLiteral("org.freedesktop.NetworkManager"),
                    {QStringLiteral("--template"), QStringLiteral("networkmanager")});
    ASSERT_TRUE(manager.started()) << "dbusmock's networkmanager template did not start";
    // The object manager sits at /org/freedesktop, one level above the NetworkManager object
    // awaited below.
    ManagedObjects objects(system.client(), QStringLiteral("org.freedesktop.NetworkManager"),
                           QStringLiteral("/org/freedesktop"), {});
    const QString nm = QStringLiteral("/org/freedesktop/NetworkManager");
    ASSERT_TRUE(runUntil([&] { return objects.table().objects().contains(nm); }));

    const QDBusMessage added = manager.control(QStringLiteral("/org/freedesktop"), QStringLiteral("AddEthernetDevice"),
                                               {QStringLiteral("eth0"), QStringLiteral("eth0"), 100});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    // The mock chooses the object path, so it is taken from the reply and not assumed.
    const QString device = added.arguments().front().toString();
    ASSERT_TRUE(runUntil([&] { return objects.table().objects().contains(device); }));
}

TEST(ObjectPropertiesLive, KeepsTheValuesTheServiceAnnounces) {
    SystemBus system;
    BusMock profiles(system.bus.address(), true, QStringLiteral("net.hadess.PowerProfiles"),
                     {QStringLiteral("--template"), QStringLiteral("power_profiles_daemon")});
    ASSERT_TRUE(profiles.started()) << "dbusmock's power_profiles_daemon template did not start";
    const QString path = QStringLiteral("/net/hadess/PowerProfiles");
    ObjectProperties watched(system.client(), QStringLiteral("net.hadess.PowerProfiles"), path,
                             QStringLiteral("net.hadess.PowerProfiles"), {});
    // Before the first reading the property is missing and this gives an empty string, so polling
    // early does no harm.
    const auto active = [&] { return watched.properties().value(QStringLiteral("ActiveProfile")).toString(); };
    ASSERT_TRUE(runUntil([&] { return active() == QStringLiteral("balanced"); }));

    // The Set method takes its value as a D-Bus variant, so the string has to be wrapped in
    // QDBusVariant to match the signature.
    profiles.call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                  {QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("ActiveProfile"),
                   QVariant::fromValue(QDBusVariant(QStringLiteral("power-saver")))});
    ASSERT_TRUE(runUntil([&] { return active() == QStringLiteral("power-saver"); }));
}

TEST(ObjectWatchLive, SaysOnceThatAMissingServiceIsAbsentAndStaysQuiet) {
    SystemBus system;
    app::test::LogCapture log;
    int told = 0;
    {
        // No mock was started on this bus, so the name has no owner. The inner scope destroys the
        // watcher before the lines are counted, so a second message on the way out would be caught
        // too.
        UPowerDevices devices(system.client(), [&](const ObjectTable&) { ++told; });
        EXPECT_TRUE(runUntil([&] { return !log.lines.empty(); }));
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines.front().find("org.freedesktop.UPower"), std::string::npos);
    // An absent service is not reported as an empty table; the callback stays silent.
    EXPECT_EQ(told, 0);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
