/*
 * Checks that PowerSource brings UPower's adapter and battery and the daemon's power profile
 * together in one reading, and tells moves on and off the adapter as events. Laptop adds a
 * power-profiles-daemon mock to the UPower mock on the same bus. Events come from comparing with
 * the last known adapter state, which outlasts a stop of the source.
 */
#include "platform/signals/bus/power/PowerSource.hpp"

#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/signals/bus/fixtures/SourceHub.hpp"
#include "platform/signals/bus/fixtures/UPowerMock.hpp"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <gtest/gtest.h>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
using test::SourceHub;
namespace KOBBLE_TEST_UNIT {

const QString profilesPath = QStringLiteral("/net/hadess/PowerProfiles");

// A laptop on its adapter, with power-profiles-daemon from dbusmock on the same system bus.
struct Laptop : test::UPowerMock {
    // This runs before the base class takes the bus down, and it frees the name for the next
    // test's connection.
    ~Laptop() { QDBusConnection::disconnectFromBus(QStringLiteral("kobble-power-source")); }

    // The profile is changed as any client would do it, through the standard Properties.Set. Its
    // third argument must be a D-Bus variant, so the string is wrapped in QDBusVariant.
    void setProfile(const QString& profile) {
        profiles.call(profilesPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                      {QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("ActiveProfile"),
                       QVariant::fromValue(QDBusVariant(profile))});
    }
    std::shared_ptr<PowerSource> source() const {
        return std::make_shared<PowerSource>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-power-source")));
    }

    // The base class is built first, so its bus already has an address here.
    BusMock profiles{bus.address(), true, QStringLiteral("net.hadess.PowerProfiles"),
                     {QStringLiteral("--template"), QStringLiteral("power_profiles_daemon")}};
};

TEST(PowerSourceLive, FollowsTheAdapterTheBatteryAndThePowerProfile) {
    Laptop laptop;
    ASSERT_TRUE(laptop.upower.started()) << "dbusmock's upower template did not start";
    ASSERT_TRUE(laptop.profiles.started()) << "dbusmock's power_profiles_daemon template did not start";
    ASSERT_FALSE(laptop.acPath.isEmpty());
    SourceHub hub(laptop.source());

    hub.need(signals::SignalKind::power);
    // The mock starts on the adapter with a full battery; waiting for both battery fields makes
    // sure that UPower has been read before the checks below.
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.power.hasBattery && s.power.fullyCharged == true; }));
    EXPECT_FALSE(hub.snapshot().power.onBattery);
    EXPECT_EQ(hub.snapshot().power.adapterName, "USB-C 65W");

    laptop.setOnline(false, 2, 87);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.power.onBattery && s.power.level == 87; }));
    // The adapter's name must go with the adapter and not linger from the first reading.
    EXPECT_FALSE(hub.snapshot().power.adapterName.has_value());

    laptop.setProfile(QStringLiteral("power-saver"));
    // The profile comes from another service than the battery, and its change must reach the same
    // power reading.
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

    // The adapter goes while the source is stopped, so no signal can tell it. The next start finds
    // it off the adapter, compares that with the state before the stop and tells one unplugging.
    // VPNSource differs here: a tunnel lost while it is stopped is not told.
    hub.stop();
    laptop.setOnline(false, 2, 60);
    hub.need(signals::SignalKind::power);
    ASSERT_TRUE(hub.waitForEvents(1));
    EXPECT_EQ(hub.events(), (std::vector<signals::SignalEvent>{signals::event::ChargerUnplugged{}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
