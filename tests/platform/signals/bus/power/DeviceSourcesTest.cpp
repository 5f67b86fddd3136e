/*
 * Checks AccessorySource and ControllerSource against dbusmock's UPower as devices come, change
 * and go, and AccessorySource on a bus without UPower. Desk adds devices to the mock and announces
 * them, and SourceHub shows what a source makes of them. Both sources read the same kind of UPower
 * device and go by its type number: here 5 and 17 are listed as accessories and 12 as a
 * controller. Tests wait on the snapshot because each change reaches the source over the bus.
 */
#include "platform/signals/bus/power/AccessorySource.hpp"
#include "platform/signals/bus/power/ControllerSource.hpp"

#include "app/fixtures/LogCapture.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/signals/bus/fixtures/SourceHub.hpp"

#include <QDBusObjectPath>
#include <gtest/gtest.h>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
using test::SourceHub;
namespace KOBBLE_TEST_UNIT {

const QString upowerRoot = QStringLiteral("/org/freedesktop/UPower");
const QString deviceInterface = QStringLiteral("org.freedesktop.UPower.Device");

// dbusmock's UPower on a private system bus, with devices plugged in and out as UPower announces them.
struct Desk {
    Desk() { test::ensureCoreApplication(); }
    // The name must be given back, or the next test's connectToBus would get this connection,
    // which leads to a bus that is gone.
    ~Desk() { QDBusConnection::disconnectFromBus(QStringLiteral("kobble-device-source")); }

    // Type and state are UPower's own numbers; state 1 is charging and 2, the default,
    // discharging. PowerSupply is false because the battery runs the device itself and not the
    // computer.
    QString plugIn(const QString& name, uint type, const QString& model, double percentage, uint state = 2) {
        const QString path = upowerRoot + QStringLiteral("/devices/") + name;
        upower.control(upowerRoot, QStringLiteral("AddObject"),
                       {path, deviceInterface,
                        QVariantMap{{QStringLiteral("Type"), type}, {QStringLiteral("Model"), model},
                                    {QStringLiteral("Percentage"), percentage}, {QStringLiteral("State"), state},
                                    {QStringLiteral("PowerSupply"), false}, {QStringLiteral("IsPresent"), true}},
                        QVariant::fromValue(QList<QVariant>())});
        // The object is added before it is announced, so a source that reads the device on hearing
        // DeviceAdded finds its properties.
        announce(QStringLiteral("DeviceAdded"), path);
        return path;
    }
    // Unlike plugIn this announces nothing itself; the mock's own verb is enough for the source to
    // see the device go.
    void unplug(const QString& path) {
        upower.control(upowerRoot, QStringLiteral("RemoveDevice"), {QVariant::fromValue(QDBusObjectPath(path))});
    }
    void setPercentage(const QString& path, double percentage) {
        upower.control(upowerRoot, QStringLiteral("SetDeviceProperties"),
                       {QVariant::fromValue(QDBusObjectPath(path)), QVariantMap{{QStringLiteral("Percentage"), percentage}}});
    }
    QDBusConnection client() const {
        return QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-device-source"));
    }

    // The mock takes the bus address while being built, so the bus has to stay declared first.
    PrivateBus bus{PrivateBus::Kind::system};
    BusMock upower{bus.address(), true, QStringLiteral("org.freedesktop.UPower"),
                   {QStringLiteral("--template"), QStringLiteral("upower")}};

private:
    void announce(const QString& signal, const QString& path) {
        upower.control(upowerRoot, QStringLiteral("EmitSignal"),
                       {QStringLiteral("org.freedesktop.UPower"), signal, QStringLiteral("o"),
                        QVariantList{QVariant::fromValue(QDBusObjectPath(path))}});
    }
};

TEST(AccessorySourceLive, ListsInputAccessoriesAsTheyComeChangeAndGo) {
    Desk desk;
    ASSERT_TRUE(desk.upower.started()) << "dbusmock's upower template did not start";
    // This one is plugged in before the source starts and so tests the first read; the headset and
    // pad below test what comes later.
    desk.plugIn(QStringLiteral("mouse"), 5, QStringLiteral("Trackball"), 64);
    SourceHub hub(std::make_shared<AccessorySource>(desk.client()));

    hub.need(signals::SignalKind::accessories);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.accessories.size() == 1; }));
    // No serial was set, and both text fields hold the model.
    EXPECT_EQ(hub.snapshot().accessories.front(), (signals::AccessoryInfo{"Trackball", "Trackball", 64}));

    const QString headset = desk.plugIn(QStringLiteral("headset"), 17, QStringLiteral("Headset"), 90);
    desk.plugIn(QStringLiteral("pad"), 12, QStringLiteral("Pad"), 50); // a controller, not an accessory
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.accessories.size() == 2; }));
    desk.setPercentage(headset, 12.4);
    // The level is rounded to a whole percent, 12.4 to 12. The headset is looked for at the front
    // although it was plugged in after the trackball.
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.accessories.front().level == 12; }));
    desk.unplug(headset);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.accessories.size() == 1; }));
}

TEST(ControllerSourceLive, ListsGameControllersWithTheirCharge) {
    Desk desk;
    ASSERT_TRUE(desk.upower.started()) << "dbusmock's upower template did not start";
    SourceHub hub(std::make_shared<ControllerSource>(desk.client()));
    hub.need(signals::SignalKind::controller);

    // The charge of 87.5 is expected as 88, and state 1, charging, as the true in the last field.
    const QString pad = desk.plugIn(QStringLiteral("pad"), 12, QStringLiteral("DualSense"), 87.5, 1);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return !s.controllers.empty(); }));
    EXPECT_EQ(hub.snapshot().controllers,
              (std::vector<signals::ControllerInfo>{{"DualSense-0", "DualSense", 88, true}}));

    // Started again, the source reads afresh what changed while it was stopped.
    hub.stop();
    // The charge changes while nothing is listening, so 40 can only come from a new read at the
    // next start.
    desk.setPercentage(pad, 40);
    hub.need(signals::SignalKind::controller);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.controllers.size() == 1 && s.controllers[0].battery == 40; }));
}

TEST(DeviceSourcesLive, WithoutUPowerTheyStayQuiet) {
    test::ensureCoreApplication();
    PrivateBus bus{PrivateBus::Kind::system};
    // The capture is set up before the source starts, so that it catches the line logged at the
    // start.
    app::test::LogCapture log;
    {
        // The hub lives in an inner scope so that it and its source are gone before the connection
        // is closed below.
        SourceHub hub(std::make_shared<AccessorySource>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-device-source"))));
        hub.need(signals::SignalKind::accessories);
        EXPECT_TRUE(test::runUntil([&] { return !log.lines.empty(); }));
        EXPECT_EQ(hub.snapshot(), signals::SignalSnapshot{});
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-device-source"));
    // The count is taken after the hub is gone, so it covers the whole life of the source: a
    // missing UPower is logged once, neither repeated nor followed by a complaint at the end.
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
