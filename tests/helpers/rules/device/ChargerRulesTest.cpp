/*
 * Runs ChargerRule and BatteryHealthRule through RuleFixture: a test sets options and snapshot,
 * calls pass with a time and perhaps events, and checks the alerts that come back. The rules
 * remember earlier passes, so the order and times of the calls on one fixture are part of what is
 * checked, and a new fixture starts from nothing. Times are seconds after a fixed moment for at(),
 * or a time of day with a day offset for clock(). One test goes through CentreFixture instead, to
 * see how an update reaches a card that is showing, and another calls ChargerRule::info directly
 * for the wording.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/device/BatteryHealthRule.hpp"
#include "helpers/rules/device/ChargerRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

const signals::SignalEvent pluggedIn = signals::event::ChargerPlugged{};
const signals::SignalEvent unplugged = signals::event::ChargerUnplugged{};

signals::PowerState adapter(std::optional<int> watts, int level = 40) {
    return {.hasBattery = true, .onBattery = false, .level = level, .charging = true, .adapterWatts = watts};
}

// The limit is strict: with the default of 30 W, 29 is slow and 30 is not. Empty options also show
// that cards for every plug-in are off unless asked for, since the 30 W case gives none.
TEST(ChargerRule, TheFirstCardComesForASlowChargerOrForAnyWhenAsked) {
    const struct {
        const char* name;
        std::map<std::string, std::string> options;
        std::optional<int> watts;
        std::optional<std::string> lineKey; // none: no card
        std::string title;
    } cases[] = {
        {"20 W is slow by default", {}, 20, "helper.charger.slow", "Slow charger: 20 W"},
        {"30 W is not below 30", {}, 30, {}, ""},
        {"under 45", {{"slow", "Under 45"}}, 44, "helper.charger.slow", "Slow charger: 44 W"},
        {"under 60", {{"slow", "Under 60"}}, 59, "helper.charger.slow", "Slow charger: 59 W"},
        {"off: nothing is slow", {{"slow", "Off"}}, 5, {}, ""},
        {"an unknown choice reads as 30", {{"slow", "Under 99"}}, 29, "helper.charger.slow", "Slow charger: 29 W"},
        {"a fast one stays quiet", {{"everyTime", "false"}}, 96, {}, ""},
        {"every time", {{"everyTime", "true"}}, 96, "helper.charger", "96 W charger connected"},
    };
    for (const auto& c : cases) {
        RuleFixture charger(std::make_unique<ChargerRule>());
        charger.options = c.options;
        charger.snapshot.power = adapter(c.watts);
        const auto alerts = charger.pass(at(), {pluggedIn});
        ASSERT_EQ(alerts.size(), c.lineKey ? 1U : 0U) << c.name;
        if (!c.lineKey) continue;
        const HelperAlert& card = alerts[0];
        EXPECT_EQ(card.dedupeKey, "charger-" + secondsStamp(at())) << c.name;
        EXPECT_EQ(card.lineKey, *c.lineKey) << c.name;
        EXPECT_EQ(card.card.title, c.title) << c.name;
        // Taken from the expected line key, so urgency and the slow parameter must agree with the
        // wording chosen: a slow charger is normal, an ordinary one low.
        const bool slow = *c.lineKey == "helper.charger.slow";
        EXPECT_EQ(card.urgency, slow ? Urgency::normal : Urgency::low) << c.name;
        EXPECT_EQ(card.params.at("slow"), slow ? "true" : "false") << c.name;
        EXPECT_EQ(card.validUntil.since(card.createdAt), 600) << c.name;
    }
}

// A plug-in without a wattage holds the card back at first, and 3 s later gives it with the watts
// empty. A plug-in with one is watched for 180 s, in which a charger that turns slow can still
// bring the first card.
TEST(ChargerRule, WaitsBrieflyForTheWattageAndWatchesThreeMinutes) {
    RuleFixture charger(std::make_unique<ChargerRule>());
    charger.options = {{"everyTime", "true"}};
    charger.snapshot.power = adapter({});
    EXPECT_TRUE(charger.pass(at(), {pluggedIn}).empty()) << "the wattage usually comes within seconds";
    const auto late = charger.pass(at(3));
    ASSERT_EQ(late.size(), 1U) << "without it the card comes anyway";
    EXPECT_EQ(late[0].card.title, "Plugged in");
    EXPECT_EQ(late[0].params.at("watts"), "");
    EXPECT_EQ(late[0].params.at("name"), "Charger");
    EXPECT_EQ(late[0].dedupeKey, "charger-" + secondsStamp(at())) << "keyed by the plug-in";

    RuleFixture slowLater(std::make_unique<ChargerRule>());
    slowLater.snapshot.power = adapter(96);
    EXPECT_TRUE(slowLater.pass(at(), {pluggedIn}).empty());
    slowLater.snapshot.power = adapter(15);
    EXPECT_EQ(slowLater.pass(at(180)).size(), 1U) << "turning slow within the watch";
    // The same fall from 96 W to 15 W as above, one second later: 180 s is still inside the watch,
    // 181 s is not.
    RuleFixture tooLate(std::make_unique<ChargerRule>());
    tooLate.snapshot.power = adapter(96);
    EXPECT_TRUE(tooLate.pass(at(), {pluggedIn}).empty());
    tooLate.snapshot.power = adapter(15);
    EXPECT_TRUE(tooLate.pass(at(181)).empty()) << "the watch is over";
    EXPECT_TRUE(tooLate.pass(at(182)).empty()) << "and stays over";

    // The unplug wins even though it stands first in the batch, and it leaves no watch behind: the
    // quiet pass at 5 s has a slow 15 W charger in view, and only the new event at 10 s brings the
    // card.
    RuleFixture both(std::make_unique<ChargerRule>());
    both.snapshot.power = adapter(15);
    EXPECT_TRUE(both.pass(at(), {unplugged, pluggedIn}).empty()) << "both in one batch count as unplugged";
    EXPECT_TRUE(both.pass(at(5)).empty()) << "it waits for the next plug-in";
    EXPECT_EQ(both.pass(at(10), {pluggedIn}).size(), 1U);

    RuleFixture onBattery(std::make_unique<ChargerRule>());
    onBattery.snapshot.power = adapter(15);
    onBattery.snapshot.power.onBattery = true;
    EXPECT_TRUE(onBattery.pass(at(), {pluggedIn}).empty());
    onBattery.snapshot.power = {.hasBattery = false, .adapterWatts = 15};
    EXPECT_TRUE(onBattery.pass(at(5), {pluggedIn}).empty()) << "no battery";
}

// One plug-in has one root key, and later cards add -u1, -u2 and so on to it, naming the root in
// their updates parameter. An update needs changed content, at least 3 s since the last card,
// fewer than six updates so far and a watch that still runs.
TEST(ChargerRule, UpdatesTheOneCardWhenItSaysSomethingNew) {
    RuleFixture charger(std::make_unique<ChargerRule>());
    charger.snapshot.power = adapter(20);
    const auto first = charger.pass(at(), {pluggedIn});
    ASSERT_EQ(first.size(), 1U);
    const std::string root = first[0].dedupeKey;
    EXPECT_FALSE(first[0].params.contains("updates"));

    EXPECT_TRUE(charger.pass(at(5)).empty()) << "nothing new";
    charger.snapshot.power.minutesToFull = 90;
    const auto update = charger.pass(at(20));
    ASSERT_EQ(update.size(), 1U);
    EXPECT_EQ(update[0].dedupeKey, root + "-u1");
    EXPECT_EQ(update[0].params.at("updates"), root);
    EXPECT_EQ(update[0].lineKey, "helper.charger.slow");

    charger.snapshot.power.level = 41;
    EXPECT_TRUE(charger.pass(at(22)).empty()) << "less than 3 s after the last card";
    std::vector<std::string> keys;
    // Each step is 3 s on with a new level, so every pass has something to say. The first update
    // came at 20 s; -u2 to -u6 follow at 23, 26, 29, 32 and 35 s, and the passes at 38, 41 and 44
    // s find the six used up.
    for (int i = 1; i <= 8; ++i) {
        charger.snapshot.power.level = 41 + i;
        const auto more = charger.pass(at(20 + 3 * i));
        for (const auto& alert : more)
            keys.push_back(alert.dedupeKey);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{root + "-u2", root + "-u3", root + "-u4", root + "-u5", root + "-u6"}))
        << "six updates at most";

    RuleFixture watched(std::make_unique<ChargerRule>());
    watched.snapshot.power = adapter(20);
    ASSERT_EQ(watched.pass(at(), {pluggedIn}).size(), 1U);
    watched.snapshot.power.level = 50;
    EXPECT_TRUE(watched.pass(at(181)).empty()) << "no update after the watch";
}

TEST(ChargerRule, TheCentreShowsAnUpdateInThePlaceOfTheCardOnScreen) {
    HelperPreferences preferences = plainPreferences();
    preferences.update("charger", [](HelperSetting& setting) { setting.on = true; });
    CentreFixture centre(catalogOf({*bundledCatalog().helper("charger")}), HelperRules::all(), preferences);
    centre.snapshot.power = adapter(20);
    const auto first = centre.pass(at(), {pluggedIn});
    ASSERT_EQ(first.size(), 1U);
    centre.snapshot.power.minutesToFull = 90;
    const auto updated = centre.pass(at(20));
    ASSERT_EQ(updated.size(), 1U);
    EXPECT_EQ(updated[0].dedupeKey, first[0].dedupeKey + "-u1");
    // The rule names the older card by its key in updates; what comes out of the centre also has
    // replaces, with the id of the card already shown, which ties the new card to the old one's
    // place.
    EXPECT_EQ(updated[0].params.at("replaces"), first[0].id.text());
    EXPECT_TRUE(updated[0].card.body.starts_with("About 1.5 h to full\n")) << updated[0].card.body;
}

TEST(ChargerRule, ComposesTheCardFromWhatThePowerSourceKnows) {
    using Note = signals::PowerState::ChargeNote;
    RuleFixture charger(std::make_unique<ChargerRule>());
    const HelperContext context = charger.context(at());
    // 5400 s is the 90 minutes to full of the first case. The text comes from the context's own
    // formatting, so the expected clock time is written the same way as in the card.
    const std::string fullBy = context.time(at(5400));
    // Powers are rounded to whole watts, so 42.5 and 11.4 read as 43 and 11, and 20.0 V loses its
    // decimal. The battery's power is told only while charging: the last case has a batteryWatts
    // of 3 but no such line. Once full, the time to full is dropped, and the adapter's name
    // appears in the case that has no wattage.
    const struct {
        const char* name;
        signals::PowerState power;
        std::string title;
        std::string body;
    } cases[] = {
        {"slow with the time to full",
         {.hasBattery = true, .level = 40, .charging = true, .adapterWatts = 20, .minutesToFull = 90},
         "Slow charger: 20 W",
         "About 1.5 h to full\nCharging\nBattery 40% · full by " + fullBy + " (1.5 h)"},
        {"battery and system power, volts, amps and USB-C",
         {.hasBattery = true, .level = 70, .charging = true, .adapterWatts = 96, .adapterVolts = 20.0,
          .adapterAmps = 1.5, .adapterKind = "PD Charger", .systemWatts = 11.4, .batteryWatts = 42.5},
         "96 W charger connected",
         "Charging at 43 W · your computer is using 11 W\nBattery 70% · working out when you'll be full\n"
         "20 V · 1.5 A · USB-C"},
        {"full: no level line",
         {.hasBattery = true, .level = 100, .charging = true, .adapterWatts = 60, .adapterName = "Dell",
          .minutesToFull = 5, .chargeNote = Note::warm, .fullyCharged = true},
         "60 W charger connected",
         "Battery full\nCharging is held back while the battery is warm"},
        {"held back, an unknown wattage names the adapter",
         {.hasBattery = true, .level = 80, .charging = false, .adapterName = "Dell", .adapterVolts = 19.5,
          .adapterAmps = 2.0, .chargeNote = Note::notCharging},
         "Plugged in",
         "Plugged in, but not charging right now\nBattery 80%\nDell · 19.5 V · 2 A"},
        {"battery power not charging, and a slow note",
         {.hasBattery = true, .level = 55, .charging = false, .adapterWatts = 65, .batteryWatts = 3,
          .chargeNote = Note::slow},
         "65 W charger connected",
         "Battery 55%\nCharging slowly: this charger can't keep up"},
    };
    for (const auto& c : cases) {
        const auto info = ChargerRule::info(c.power, context);
        EXPECT_EQ(info.title, c.title) << c.name;
        EXPECT_EQ(info.body, c.body) << c.name;
    }
    const auto slow = ChargerRule::info(cases[0].power, context);
    EXPECT_EQ(slow.params, (TextMap{{"watts", "20"}, {"name", "Charger"}, {"level", "40"}, {"time", fullBy},
                                    {"hours", "1.5"}, {"slow", "true"}}));
    EXPECT_TRUE(slow.slow);
    const auto full = ChargerRule::info(cases[2].power, context);
    EXPECT_FALSE(full.params.contains("hours")) << "no time to full once full";
    // The signature joins the title and the body lines into one text, with # after the title and |
    // between lines, so a change in a line changes it.
    EXPECT_EQ(full.signature, "60 W charger connected#Battery full|Charging is held back while the battery is warm");

    EXPECT_EQ(ChargerRule::trimmed(20.0), "20");
    EXPECT_EQ(ChargerRule::trimmed(1.5), "1.5");
    // 4.25 lies exactly halfway between two one-decimal values, and comes out as 4.2, not 4.3.
    EXPECT_EQ(ChargerRule::trimmed(4.25), "4.2");
}

signals::PowerState full(int level = 100, bool onBattery = false) {
    return {.hasBattery = true, .onBattery = onBattery, .level = level, .healthPercent = 91, .cycleCount = 312};
}

// 99% still counts as full and 98% does not. The first tip needs three whole days at that level,
// and the next must come more than seven days after it: tipped at day 3, the rule is quiet at
// exactly day 10 and tips one second later.
TEST(BatteryHealthRule, TipsAfterThreeDaysFullAndAtMostWeekly) {
    const double day = 86400;
    RuleFixture care(std::make_unique<BatteryHealthRule>());
    care.options = {{"fullTip", "true"}, {"at", "23:59"}}; // keeps the report out of the way
    care.snapshot.power = full(99);
    EXPECT_TRUE(care.pass(at()).empty());
    EXPECT_TRUE(care.pass(at(3 * day - 1)).empty());
    const auto tip = care.pass(at(3 * day));
    ASSERT_EQ(tip.size(), 1U);
    EXPECT_EQ(tip[0].dedupeKey, "battHealth-full-2026-12-21");
    EXPECT_EQ(tip[0].lineKey, "helper.battHealth.tip");
    EXPECT_EQ(tip[0].params, (TextMap{{"tip", "true"}}));
    EXPECT_EQ(tip[0].card.title, "Plugged in at 100% for 3 days");
    EXPECT_EQ(tip[0].urgency, Urgency::low);
    EXPECT_TRUE(care.pass(at(10 * day)).empty()) << "not within seven days";
    EXPECT_EQ(care.pass(at(10 * day + 1)).size(), 1U);

    care.snapshot.power = full(98);
    EXPECT_TRUE(care.pass(at(11 * day)).empty());
    // The weekly gap is nearly ten days old by day 20, so only the restarted count keeps that pass
    // quiet. Counted from day 20, the tip is due at day 23, where being away for 120 s delays it
    // but does not lose it.
    care.snapshot.power = full(100);
    EXPECT_TRUE(care.pass(at(20 * day)).empty()) << "dropping to 98% starts the three days again";
    care.snapshot.idleSeconds = 120;
    EXPECT_TRUE(care.pass(at(23 * day)).empty()) << "away";
    care.snapshot.idleSeconds = 0;
    EXPECT_EQ(care.pass(at(23 * day + 5)).size(), 1U);

    RuleFixture off(std::make_unique<BatteryHealthRule>());
    off.options = {{"fullTip", "false"}, {"at", "23:59"}};
    off.snapshot.power = full();
    EXPECT_TRUE(off.pass(at()).empty());
    EXPECT_TRUE(off.pass(at(4 * day)).empty());
}

// The day without an offset is 18 December 2026, so an offset of -30 is 18 November: past 10:00,
// but not a month the quarterly report falls in.
TEST(BatteryHealthRule, ReportsOncePerMonthOrQuarterFromTheChosenTime) {
    const struct {
        const char* name;
        std::string every;
        core::Date quiet;
        core::Date fires;
        std::string key;
    } cases[] = {
        {"monthly, before and at 10:00", "Every month", clock(9, 59), clock(10, 0), "battHealth-2026-12"},
        {"every third month fires in December", "Every 3 months", clock(9, 0), clock(10, 30), "battHealth-2026-12"},
        {"every third month skips November", "Every 3 months", clock(12, 0, 0, -30), clock(10, 30),
         "battHealth-2026-12"},
    };
    for (const auto& c : cases) {
        RuleFixture care(std::make_unique<BatteryHealthRule>());
        care.options = {{"every", c.every}, {"at", "10:00"}, {"fullTip", "false"}};
        care.snapshot.power = full(60, true);
        EXPECT_TRUE(care.pass(c.quiet).empty()) << c.name;
        const auto report = care.pass(c.fires);
        ASSERT_EQ(report.size(), 1U) << c.name;
        EXPECT_EQ(report[0].dedupeKey, c.key) << c.name;
        EXPECT_EQ(report[0].params, (TextMap{{"percent", "91"}, {"cycles", "312"}}));
        EXPECT_EQ(report[0].card.title, "Battery health: 91%");
        EXPECT_EQ(report[0].card.body, "312 charge cycles");
        EXPECT_EQ(report[0].lineKey, "helper.battHealth");
        EXPECT_EQ(report[0].validUntil.since(report[0].createdAt), 21600);
        EXPECT_TRUE(care.pass(c.fires.adding(3600)).empty()) << "once a month";
    }

    RuleFixture care(std::make_unique<BatteryHealthRule>());
    care.options = {{"fullTip", "false"}, {"at", ""}};
    care.snapshot.power = full();
    care.snapshot.power.cycleCount.reset();
    care.snapshot.idleSeconds = 300;
    // Being away does not use up the month's report, which comes a minute later when the idle time
    // is back to 0.
    EXPECT_TRUE(care.pass(clock(0, 0)).empty()) << "away";
    care.snapshot.idleSeconds = 0;
    const auto report = care.pass(clock(0, 1));
    ASSERT_EQ(report.size(), 1U) << "an unreadable time reads as midnight";
    EXPECT_EQ(report[0].params.at("cycles"), "\u2013");
    EXPECT_EQ(report[0].card.body, "Of its capacity when new");

    // 31 and 62 days on fall in January and February, so December's report is not what holds these
    // passes back.
    care.snapshot.power.healthPercent.reset();
    EXPECT_TRUE(care.pass(clock(0, 0, 0, 31)).empty()) << "no health, no report";
    care.snapshot.power = {.hasBattery = false, .healthPercent = 90};
    EXPECT_TRUE(care.pass(clock(0, 0, 0, 62)).empty()) << "no battery";

    RuleFixture fresh(std::make_unique<BatteryHealthRule>());
    fresh.options = {{"fullTip", "false"}, {"at", ""}};
    fresh.snapshot.power = full();
    fresh.snapshot.power.cycleCount = 1;
    const auto first = fresh.pass(clock(0, 1));
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].card.body, "1 charge cycle");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
