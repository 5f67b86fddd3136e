/*
 * Checks how a table of UPower device properties becomes a power state, a list of accessories or a
 * list of controllers. The helpers build property maps under UPower's own names and value types,
 * devicesOf files them in an ObjectTable, and the tests compare whole results of powerStateOf,
 * accessoriesOf and controllersOf. No bus takes part: a case is data in and a value out. The
 * composite display device gives charge and state, while the other devices add the adapter, the
 * battery's wear and the peripherals.
 */
#include "platform/signals/bus/power/UPowerReading.hpp"

#include "platform/signals/bus/watch/UPowerDevices.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::PowerState;

// UPower's devices as the watch keeps them: the composite first when given, then the others.
ObjectTable devicesOf(std::optional<QVariantMap> display, const std::vector<QVariantMap>& others = {}) {
    ObjectTable table;
    // Without a composite the table has no such entry at all, which is not the same as a composite
    // of type 0 that reports no battery.
    if (display) table.put(UPowerDevices::displayDevice, {{UPowerDevices::device, *display}});
    int index = 0;
    for (const QVariantMap& device : others) {
        // Paths count up as d0, d1 and so on, so two devices with equal properties stay two
        // entries and nothing overwrites an earlier one.
        table.put(QStringLiteral("/org/freedesktop/UPower/devices/d%1").arg(index++), {{UPowerDevices::device, device}});
    }
    return table;
}

// UPower gives times in seconds, so 5400 must read as 90 minutes; state 1 is charging, 2
// discharging, 4 full and 5 waiting to charge.
QVariantMap laptopBattery(uint state, double percentage) {
    return {{QStringLiteral("Type"), 2u}, {QStringLiteral("IsPresent"), true}, {QStringLiteral("State"), state},
            {QStringLiteral("Percentage"), percentage}, {QStringLiteral("TimeToEmpty"), qint64(5400)},
            {QStringLiteral("TimeToFull"), qint64(0)}};
}

// The model is filled in offline too, so the unplugged case also proves that an adapter's name is
// taken only while it is online.
QVariantMap mains(bool online) {
    return {{QStringLiteral("Type"), 1u}, {QStringLiteral("Online"), online}, {QStringLiteral("PowerSupply"), true},
            {QStringLiteral("Model"), QStringLiteral("USB-C 65W")}};
}

// Stands for the physical cell beside the composite. It has no percentage, so the level in a
// result must come from the composite, and only health and cycles from here.
QVariantMap systemBattery(double capacity, int cycles) {
    return {{QStringLiteral("Type"), 2u}, {QStringLiteral("PowerSupply"), true},
            {QStringLiteral("Capacity"), capacity}, {QStringLiteral("ChargeCycles"), cycles}};
}

// PowerSupply is false because a peripheral's battery does not feed the machine.
QVariantMap device(uint type, const QString& model, QVariant percentage, const QString& serial = {}) {
    QVariantMap properties{{QStringLiteral("Type"), type}, {QStringLiteral("Model"), model},
                           {QStringLiteral("PowerSupply"), false}, {QStringLiteral("IsPresent"), true}};
    // An invalid variant leaves the property out, which means "no battery known" and not a charge
    // of zero.
    if (percentage.isValid()) properties[QStringLiteral("Percentage")] = percentage;
    if (!serial.isEmpty()) properties[QStringLiteral("Serial")] = serial;
    return properties;
}

TEST(UPowerReading, PowerStateOfEachKindOfMachine) {
    PowerState desktop;
    desktop.adapterName = "USB-C 65W";

    PowerState unplugged;
    unplugged.hasBattery = true;
    unplugged.onBattery = true;
    unplugged.level = 42; // 41.5 rounds up
    unplugged.minutesLeft = 90;
    // The capacity of 87.6 rounds to 88. The cell reports 0 cycles, which counts as unknown, so
    // cycleCount stays unset.
    unplugged.healthPercent = 88;

    PowerState waiting;
    waiting.hasBattery = true;
    waiting.level = 80;
    // The minutes come from TimeToEmpty, which laptopBattery fills in whatever the state, so they
    // appear in the plugged-in cases too.
    waiting.minutesLeft = 90;
    waiting.fullyCharged = false;
    waiting.chargeNote = PowerState::ChargeNote::notCharging;
    waiting.adapterName = "USB-C 65W";

    PowerState full = waiting;
    full.level = 100;
    full.fullyCharged = true;
    full.chargeNote.reset();
    // The cell claims a capacity of 104, above its design value, and health is capped at 100.
    full.healthPercent = 100;
    full.cycleCount = 312;

    PowerState charging = waiting; // the rate is what flows into the battery
    charging.level = 60;
    charging.charging = true;
    charging.chargeNote.reset();
    charging.batteryWatts = 27.5;
    QVariantMap chargingBattery = laptopBattery(1, 60);
    chargingBattery[QStringLiteral("EnergyRate")] = 27.5;
    // Same battery as in the unplugged case but with a rate of 9 W; the expected state is the same
    // too, so a discharge rate must not show up as batteryWatts.
    QVariantMap drainingBattery = laptopBattery(2, 41.5);
    drainingBattery[QStringLiteral("EnergyRate")] = 9.0;

    PowerState noMains; // no line-power device: the battery's own state says it discharges
    noMains.hasBattery = true;
    noMains.onBattery = true;
    noMains.level = 100; // a percentage that is not a number is not believed
    noMains.minutesLeft = 90;

    const struct {
        const char* name;
        ObjectTable devices;
        PowerState expected;
    } cases[] = {
        {"desktop on mains", devicesOf(QVariantMap{{QStringLiteral("Type"), 0u}}, {mains(true)}), desktop},
        {"laptop unplugged", devicesOf(laptopBattery(2, 41.5), {mains(false), systemBattery(87.6, 0)}), unplugged},
        {"plugged in, waiting to charge", devicesOf(laptopBattery(5, 80), {mains(true)}), waiting},
        {"plugged in and charging", devicesOf(chargingBattery, {mains(true)}), charging},
        {"a draining rate is not charging", devicesOf(drainingBattery, {mains(false), systemBattery(87.6, 0)}),
         unplugged},
        {"plugged in and full", devicesOf(laptopBattery(4, 100), {mains(true), systemBattery(104, 312)}), full},
        {"no line power device", devicesOf(laptopBattery(2, std::numeric_limits<double>::quiet_NaN())), noMains},
    };
    for (const auto& c : cases) EXPECT_EQ(powerStateOf(c.devices, false), c.expected) << c.name;
}

// The second argument alone decides the mode here; the table is empty, which powerStateOf must
// accept.
TEST(UPowerReading, PowerSaverProfileIsLowPowerMode) {
    EXPECT_TRUE(powerStateOf(devicesOf(std::nullopt), true).lowPowerMode);
    EXPECT_FALSE(powerStateOf(devicesOf(std::nullopt), false).lowPowerMode);
}

// Nine devices give four entries. The identity is the serial, or the name without one: both
// Trackballs merge into one entry at 65, while the two Keys stay apart. Left out are the one
// without a percentage, the controller (12), the battery (2) and the one without a name.
TEST(UPowerReading, AccessoriesAreInputDevicesWithABatteryOncePerIdentitySortedByName) {
    const ObjectTable devices = devicesOf(
        laptopBattery(2, 50),
        {device(5, QStringLiteral("Trackball"), 70.0), device(5, QStringLiteral("Trackball"), 65.0),
         device(6, QStringLiteral("Keys"), 30.0, QStringLiteral("K-1")),
         device(6, QStringLiteral("Keys"), 31.0, QStringLiteral("K-2")),
         device(6, QStringLiteral("Quiet keys"), QVariant()), device(17, QStringLiteral("Headset"), 99.6),
         device(12, QStringLiteral("Pad"), 50.0), device(2, QStringLiteral("Spare cell"), 50.0),
         device(5, QString(), 50.0)});
    EXPECT_EQ(accessoriesOf(devices), (std::vector<signals::AccessoryInfo>{
                                          {.id = "Headset", .name = "Headset", .level = 100},
                                          {.id = "K-1", .name = "Keys", .level = 30},
                                          {.id = "K-2", .name = "Keys", .level = 31},
                                          {.id = "Trackball", .name = "Trackball", .level = 65},
                                      }));
}

// The number in an id is the zero-based place among type 12 devices, counted before those without
// a battery are dropped: "No battery" takes 0, so DualSense gets 1. The mouse takes no place.
TEST(UPowerReading, ControllersCountTheirPlaceAmongAllControllers) {
    QVariantMap charged = device(12, QStringLiteral("DualSense"), 87.5);
    charged[QStringLiteral("State")] = 4u;
    // Without a model the name falls back to the vendor, and without that to "Controller".
    QVariantMap nameless = device(12, QString(), 20.0);
    nameless[QStringLiteral("State")] = 2u;
    QVariantMap byVendor = device(12, QString(), 55.0);
    byVendor[QStringLiteral("Vendor")] = QStringLiteral("Acme");
    byVendor[QStringLiteral("State")] = 1u;
    const ObjectTable devices =
        devicesOf(std::nullopt, {device(12, QStringLiteral("No battery"), QVariant()), charged, nameless, byVendor,
                                 device(5, QStringLiteral("Mouse"), 40.0)});
    EXPECT_EQ(controllersOf(devices), (std::vector<signals::ControllerInfo>{
                                          {.id = "DualSense-1", .name = "DualSense", .battery = 88, .charging = true},
                                          {.id = "controller-2", .name = "Controller", .battery = 20, .charging = false},
                                          {.id = "Acme-3", .name = "Acme", .battery = 55, .charging = true},
                                      }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
