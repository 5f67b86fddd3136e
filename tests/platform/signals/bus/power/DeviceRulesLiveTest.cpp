/*
 * Joins PowerSource and AccessorySource, fed by dbusmock's UPower, to ChargerRule and
 * AccessoryRule and checks the alerts that come out. What a test sets on the mock travels over a
 * private bus into the hub's snapshot and events, and passOf hands these to a rule along with a
 * fixed clock. The rules remember earlier passes, so each test keeps one rule object and the order
 * and seconds of its passes matter.
 */
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/device/AccessoryRule.hpp"
#include "helpers/rules/device/ChargerRule.hpp"
#include "platform/signals/bus/fixtures/SourceHub.hpp"
#include "platform/signals/bus/fixtures/UPowerMock.hpp"
#include "platform/signals/bus/power/AccessorySource.hpp"
#include "platform/signals/bus/power/PowerSource.hpp"
#include "platform/signals/fixtures/ShippedHelpers.hpp"

#include <QDBusObjectPath>
#include <gtest/gtest.h>

// The device helpers' rules over what dbusmock's UPower tells the program's own sources.
namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// One pass of the rule over the hub's snapshot, at `seconds` after a fixed moment.
std::vector<helpers::HelperAlert> passOf(helpers::HelperRule& rule, const signals::SignalSnapshot& snapshot,
                                         std::vector<signals::SignalEvent> events, double seconds,
                                         const std::map<std::string, std::string>& options = {}) {
    // The definition is looked up by the rule's own id and used without a check, so the rule must
    // be one of the shipped helpers.
    const content::HelperDefinition& definition = *test::shippedHelpers().helper(rule.id());
    // The base moment and UTC are fixed so that keys and texts come out the same on every machine:
    // seconds = 1 gives 1800000001.
    return rule.evaluate(helpers::HelperContext{.now = core::Date::fromSeconds(1'800'000'000 + seconds),
                                                .calendar = *core::Calendar::inTimeZone("UTC"),
                                                .snapshot = snapshot,
                                                .events = std::move(events),
                                                .options = helpers::HelperOptions(definition, options),
                                                .definition = &definition});
}

TEST(DeviceRulesLive, TheChargerCardTellsWhatUPowerSaysOfAPlugIn) {
    test::UPowerMock laptop;
    ASSERT_TRUE(laptop.upower.started()) << "dbusmock's upower template did not start";
    test::SourceHub hub(std::make_shared<PowerSource>(
        QDBusConnection::connectToBus(laptop.bus.address(), QStringLiteral("kobble-charger-rule"))));
    hub.need(signals::SignalKind::power);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.power.hasBattery; }));

    // The laptop goes off the adapter first, because a plug-in is told only as a move away from
    // that state.
    laptop.setOnline(false, 2, 60);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.power.onBattery; }));
    // The rate is set before the adapter returns, so that it is there to be read once charging
    // starts.
    laptop.upower.control(laptop.upowerPath, QStringLiteral("SetDeviceProperties"),
                          {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"))),
                           QVariantMap{{QStringLiteral("EnergyRate"), 27.5}}});
    laptop.setOnline(true, 1, 61);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.power.charging && s.power.batteryWatts; }));
    ASSERT_TRUE(hub.waitForEvents(2));

    helpers::ChargerRule charger;
    const std::map<std::string, std::string> everyTime{{"everyTime", "true"}};
    // The first event is the unplugging, which yields no card even with everyTime on.
    EXPECT_TRUE(passOf(charger, hub.snapshot(), {hub.events()[0]}, 0, everyTime).empty());
    EXPECT_TRUE(passOf(charger, hub.snapshot(), {hub.events()[1]}, 1, everyTime).empty())
        << "a moment for the wattage UPower never gives";
    // The plug-in was passed in at second 1 and gave nothing yet. At second 4 the card comes
    // although this pass carries no event, so the rule has kept the plug-in in mind.
    const auto alerts = passOf(charger, hub.snapshot(), {}, 4, everyTime);
    ASSERT_EQ(alerts.size(), 1U);
    // The key holds the moment of the plug-in, 1800000000 + 1, and not that of the pass that gave
    // the card, 1800000004.
    EXPECT_EQ(alerts[0].dedupeKey, "charger-1800000001");
    EXPECT_EQ(alerts[0].card.title, "Plugged in");
    // The rate of 27.5 is shown rounded as 28 W, and 61% is the level from the last setOnline. The
    // last line is the adapter's name as the mock gives it.
    EXPECT_EQ(alerts[0].card.body,
              "Charging at 28 W\nBattery 61% \u00b7 working out when you'll be full\nUSB-C 65W");
    EXPECT_EQ(alerts[0].params.at("name"), "USB-C 65W");
}

TEST(DeviceRulesLive, AnAccessoryRunningLowIsWarnedOnce) {
    test::UPowerMock desk;
    ASSERT_TRUE(desk.upower.started()) << "dbusmock's upower template did not start";
    const QString mouse = desk.upowerPath + QStringLiteral("/devices/mouse_hid");
    // The mouse is put at 18%, already below the 20% mark the warning is keyed on, and has a
    // serial that the key will carry.
    desk.upower.control(desk.upowerPath, QStringLiteral("AddObject"),
                        {mouse, QStringLiteral("org.freedesktop.UPower.Device"),
                         QVariantMap{{QStringLiteral("Type"), 5u}, {QStringLiteral("Model"), QStringLiteral("MX Anywhere Mouse")},
                                     {QStringLiteral("Serial"), QStringLiteral("MX-7")},
                                     {QStringLiteral("Percentage"), 18.0}, {QStringLiteral("State"), 2u},
                                     {QStringLiteral("PowerSupply"), false}, {QStringLiteral("IsPresent"), true}},
                         QVariant::fromValue(QList<QVariant>())});
    desk.upower.control(desk.upowerPath, QStringLiteral("EmitSignal"),
                        {QStringLiteral("org.freedesktop.UPower"), QStringLiteral("DeviceAdded"), QStringLiteral("o"),
                         QVariantList{QVariant::fromValue(QDBusObjectPath(mouse))}});
    test::SourceHub hub(std::make_shared<AccessorySource>(
        QDBusConnection::connectToBus(desk.bus.address(), QStringLiteral("kobble-accessory-rule"))));
    // The source starts only here, after DeviceAdded has gone out, so it has to find the mouse by
    // reading the devices that are already there.
    hub.need(signals::SignalKind::accessories);
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.accessories.size() == 1; }));

    helpers::AccessoryRule accessories;
    const auto warned = passOf(accessories, hub.snapshot(), {}, 0);
    ASSERT_EQ(warned.size(), 1U);
    // The key is made of the serial MX-7 and the mark 20, not the level 18, so further falls below
    // the same mark belong to the same warning.
    EXPECT_EQ(warned[0].dedupeKey, "accessory-MX-7-20");
    EXPECT_EQ(warned[0].card.title, "Mouse at 18%");

    // A fall from 18% to 16% crosses no new mark, so the same rule object must stay silent a
    // minute later. Waiting for level 16 first makes sure the pass really sees the new value.
    desk.upower.control(desk.upowerPath, QStringLiteral("SetDeviceProperties"),
                        {QVariant::fromValue(QDBusObjectPath(mouse)), QVariantMap{{QStringLiteral("Percentage"), 16.0}}});
    ASSERT_TRUE(hub.waitFor([](const auto& s) { return s.accessories.front().level == 16; }));
    EXPECT_TRUE(passOf(accessories, hub.snapshot(), {}, 60).empty()) << "once at 20%";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
