#include "platform/signals/bus/power/PowerSource.hpp"

#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/signals/bus/fixtures/SourceHub.hpp"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <gtest/gtest.h>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
using test::SourceHub;
namespace KOBBLE_TEST_UNIT {

const QString upowerPath = QStringLiteral("/org/freedesktop/UPower");
const QString profilesPath = QStringLiteral("/net/hadess/PowerProfiles");

// A laptop on its adapter: UPower and power-profiles-daemon from dbusmock on a private system bus.
struct Laptop {
    Laptop() {
        test::ensureCoreApplication();
        const QDBusMessage ac = upower.control(upowerPath, QStringLiteral("AddAC"),
                                               {QStringLiteral("ac"), QStringLiteral("USB-C 65W")});
        if (ac.type() == QDBusMessage::ReplyMessage) acPath = ac.arguments().front().toString();
        // The template's adapter lacks the kind that UPower gives every line-power device.
        upower.control(acPath, QStringLiteral("AddProperty"),
                       {QStringLiteral("org.freedesktop.UPower.Device"), QStringLiteral("Type"),
                        QVariant::fromValue(QDBusVariant(1u))});
        // Type battery, fully charged, 100 %, present.
        upower.control(upowerPath, QStringLiteral("SetupDisplayDevice"),
                       {2u, 4u, 100.0, 50.0, 50.0, 0.0, qint64(0), qint64(0), true, QStringLiteral("battery-full"), 1u});
    }
    ~Laptop() { QDBusConnection::disconnectFromBus(QStringLiteral("kobble-power-source")); }

    void setOnline(bool online, uint state, double percentage) {
        upower.control(upowerPath, QStringLiteral("SetDeviceProperties"),
                       {QVariant::fromValue(QDBusObjectPath(acPath)), QVariantMap{{QStringLiteral("Online"), online}}});
        upower.control(upowerPath, QStringLiteral("SetDeviceProperties"),
                       {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"))),
                        QVariantMap{{QStringLiteral("State"), state}, {QStringLiteral("Percentage"), percentage}}});
    }
    void setProfile(const QString& profile) {
        profiles.call(profilesPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                      {QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("ActiveProfile"),
                       QVariant::fromValue(QDBusVariant(profile))});
    }
    std::shared_ptr<PowerSource> source() const {
        return std::make_shared<PowerSource>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-power-source")));
    }

    PrivateBus bus{PrivateBus::Kind::system};
    BusMock upower{bus.address(), true, QStringLiteral("org.freedesktop.UPower"),
                   {QStringLiteral("--template"), QStringLiteral("upower")}};
    BusMock profiles{bus.address(), true, QStringLiteral("net.hadess.PowerProfiles"),
                     {QStringLiteral("--template"), QStringLiteral("power_profiles_daemon")}};
    QString acPath;
};

TEST(PowerSourceLive, FollowsTheAdapterTheBatteryAndThePowerProfile) {
    Laptop laptop;
    ASSERT_TRUE(laptop.upower.started()) << "dbusmock's upower template did not start";
    ASSERT_TRUE(laptop.profiles.started()) << "dbusmock's power_profiles_daemon template did not start";
    ASSERT_FALSE(laptop.acPath.isEmpty());
    SourceHub hub(laptop.source());

    hub.need(signals::SignalKind::power);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.power.hasBattery && s.power.fullyCharged == true; }));
    EXPECT_FALSE(hub.snapshot().power.onBattery);
    EXPECT_EQ(hub.snapshot().power.adapterName, "USB-C 65W");

    laptop.setOnline(false, 2, 87);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.power.onBattery && s.power.level == 87; }));
    EXPECT_FALSE(hub.snapshot().power.adapterName.has_value());

    laptop.setProfile(QStringLiteral("power-saver"));
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.power.lowPowerMode; }));

    laptop.setOnline(true, 1, 88);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return !s.power.onBattery && s.power.charging; }));
    // Only moves are told: the first reading, on the adapter, is none.
    ASSERT_TRUE(hub.waitForEvents(2));
    EXPECT_EQ(hub.events(), (std::vector<signals::SignalEvent>{signals::event::ChargerUnplugged{},
                                                               signals::event::ChargerPlugged{}}));
}

TEST(PowerSourceLive, AMoveWhileStoppedIsToldAtTheNextStart) {
    Laptop laptop;
    ASSERT_TRUE(laptop.upower.started() && laptop.profiles.started());
    SourceHub hub(laptop.source());
    hub.need(signals::SignalKind::power);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.power.hasBattery; }));

    hub.stop();
    laptop.setOnline(false, 2, 60);
    hub.need(signals::SignalKind::power);
    ASSERT_TRUE(hub.waitForEvents(1));
    EXPECT_EQ(hub.events(), (std::vector<signals::SignalEvent>{signals::event::ChargerUnplugged{}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
