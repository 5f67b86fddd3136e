/*
 * Checks four device rules: low accessory batteries, docking, dropped VPN connections and a large
 * downloads folder. Battery levels and the folder size are states read from the snapshot, so those
 * rules must remember what they told or they would repeat it on the next pass. Docking and VPN
 * drops arrive as events handed to pass and are answered in that same pass. Tests with several
 * passes on one fixture depend on their order and on times that move forward where a rule measures
 * a pause.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/device/AccessoryRule.hpp"
#include "helpers/rules/device/DockRule.hpp"
#include "helpers/rules/device/DownloadsSizeRule.hpp"
#include "helpers/rules/device/VpnRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

TEST(AccessoryRule, WarnsAtTwentyAndTenPercentOncePerDischarge) {
    RuleFixture accessories(std::make_unique<AccessoryRule>());
    // Both limits are inclusive: 20 and 10 warn, 21 does not. A rise to 50 is not enough to start
    // over, so the following 9 stays silent, while a rise to 60 is, and both warnings come again.
    // The steps share one rule and must run in this order.
    const struct {
        int level;
        std::optional<std::string> step; // of the one alert; none: no alert
    } steps[] = {{60, {}}, {21, {}}, {19, "20"}, {15, {}}, {9, "10"}, {5, {}},
                 {50, {}}, {9, {}}, {60, {}}, {20, "20"}, {10, "10"}};
    double seconds = 0;
    for (const auto& step : steps) {
        accessories.snapshot.accessories = {{.id = "A1B2", .name = "Magic Trackpad", .level = step.level}};
        const auto alerts = accessories.pass(at(seconds += 60));
        ASSERT_EQ(alerts.size(), step.step ? 1U : 0U) << step.level;
        if (!step.step) continue;
        const HelperAlert& alert = alerts[0];
        EXPECT_EQ(alert.dedupeKey, "accessory-A1B2-" + *step.step);
        // The alert names the kind of device, "Trackpad", and not the full name from the snapshot;
        // the id in the key tells two devices of one kind apart.
        EXPECT_EQ(alert.params, (TextMap{{"name", "Trackpad"}, {"level", digits(step.level)}}));
        EXPECT_EQ(alert.card.title, "Trackpad at " + digits(step.level) + "%");
        // The 10 percent step is the last warning, so it asks more firmly and has normal urgency
        // where the 20 percent step has low.
        const bool last = *step.step == "10";
        EXPECT_EQ(alert.card.body, last ? "Charge it soon" : "Charge it when you take a break");
        EXPECT_EQ(alert.urgency, last ? Urgency::normal : Urgency::low);
        EXPECT_EQ(alert.validUntil.since(alert.createdAt), 1800);
    }

    RuleFixture straight(std::make_unique<AccessoryRule>());
    straight.snapshot.accessories = {{.id = "k", .name = "Keyboard K380", .level = 8},
                                     {.id = "m", .name = "MX Master MOUSE", .level = 18}};
    EXPECT_EQ(keysOf(straight.pass(at())), (std::vector<std::string>{"accessory-k-10", "accessory-m-20"}))
        << "in list order; a fall past 20% straight to 8% gives only the last warning";
    // The keyboard has had its last warning and stays quiet at 5, although its 20 percent step was
    // never told. The mouse goes on to its second step on its own, since progress is kept for each
    // device.
    straight.snapshot.accessories[0].level = 5;
    straight.snapshot.accessories[1].level = 9;
    EXPECT_EQ(keysOf(straight.pass(at(60))), std::vector<std::string>{"accessory-m-10"});
}

TEST(AccessoryRule, NamesTheKindFromTheName) {
    // The name is searched without regard to case, and Trackpad wins where a name holds both
    // words. A name with neither, or an empty one, gets the combined wording.
    const std::pair<const char*, const char*> names[] = {
        {"Magic Trackpad 2", "Trackpad"}, {"MX Master MOUSE", "Mouse"},     {"Magic Keyboard", "Keyboard"},
        {"Trackpad and mouse", "Trackpad"}, {"G915 TKL", "Keyboard or mouse"}, {"", "Keyboard or mouse"},
    };
    for (const auto& [name, kind] : names)
        EXPECT_EQ(AccessoryRule::kind(name), kind) << name;
}

TEST(DockRule, GreetsEachDockAndTheUndockWhenAsked) {
    const signals::SignalEvent docked = signals::event::Docked{.displays = 3};
    const signals::SignalEvent undocked = signals::event::Undocked{};
    const std::string minute = minutesStamp(at());
    // Docking speaks without being asked, undocking needs undock set to "true". Alerts follow the
    // order of the events, and the keys hold the minute, so a dock and an undock in the same
    // minute still differ by their prefix.
    const struct {
        const char* name;
        std::map<std::string, std::string> options;
        std::vector<signals::SignalEvent> events;
        std::vector<std::string> keys;
    } cases[] = {
        {"docked, pets move", {{"move", "true"}}, {docked}, {"dock-" + minute}},
        {"undock stays quiet unless asked", {{"undock", "false"}}, {undocked}, {}},
        {"both in event order", {{"undock", "true"}}, {undocked, docked}, {"undock-" + minute, "dock-" + minute}},
        {"other events say nothing", {{"undock", "true"}}, {signals::event::Wake{}}, {}},
    };
    for (const auto& c : cases) {
        RuleFixture dock(std::make_unique<DockRule>());
        dock.options = c.options;
        EXPECT_EQ(keysOf(dock.pass(at(), c.events)), c.keys) << c.name;
    }

    RuleFixture dock(std::make_unique<DockRule>());
    dock.options = {{"move", "true"}, {"undock", "true"}};
    const auto moved = dock.pass(at(), {docked, undocked});
    ASSERT_EQ(moved.size(), 2U);
    EXPECT_EQ(moved[0].params, (TextMap{{"count", "3"}, {"move", "true"}, {"stage", "docked"}}));
    EXPECT_EQ(moved[0].card.title, "Docked: 3 displays");
    EXPECT_EQ(moved[0].card.body, "We're moving over to the big screen");
    EXPECT_EQ(moved[0].lineKey, "helper.dock");
    // Leaving the dock has no display count and no move flag, even with move switched on; the
    // stage entry tells the two alerts apart.
    EXPECT_EQ(moved[1].params, (TextMap{{"stage", "undocked"}}));
    EXPECT_EQ(moved[1].card.title, "Undocked");
    EXPECT_EQ(moved[1].lineKey, "helper.dock.undocked");
    EXPECT_EQ(moved[1].validUntil.since(moved[1].createdAt), 300);

    dock.options = {{"move", "false"}};
    // This pass has the same time as the previous one and yields the same kind of alert again, so
    // a repeated dock is not held back here even though its key would be equal.
    const auto stays = dock.pass(at(), {docked});
    ASSERT_EQ(stays.size(), 1U);
    EXPECT_EQ(stays[0].params.at("move"), "false");
    EXPECT_EQ(stays[0].card.body, "Room to stretch out");

    const auto one = dock.pass(at(), {signals::SignalEvent{signals::event::Docked{.displays = 1}}});
    ASSERT_EQ(one.size(), 1U);
    EXPECT_EQ(one[0].card.title, "Docked: 1 display");
}

TEST(VpnRule, OneAlertForADropKeyedByTheFiveMinutes) {
    RuleFixture vpn(std::make_unique<VpnRule>());
    EXPECT_TRUE(vpn.pass(at(), {signals::event::Wake{}}).empty());
    const auto dropped = vpn.pass(at(), {signals::event::VpnDropped{}, signals::event::VpnDropped{}});
    // The drops share one five-minute block and so one key; the rule must merge them itself and
    // not return the same key twice.
    ASSERT_EQ(dropped.size(), 1U) << "two drops in one batch";
    // The key is the number of whole 300 s blocks in the time, so a drop in a later block gets a
    // new key.
    EXPECT_EQ(dropped[0].dedupeKey, "vpn-" + digits(truncated(at().secondsSince1970 / 300)));
    EXPECT_EQ(dropped[0].urgency, Urgency::normal);
    EXPECT_TRUE(dropped[0].params.empty());
    EXPECT_EQ(dropped[0].card.title, "VPN disconnected");
    EXPECT_EQ(dropped[0].validUntil.since(dropped[0].createdAt), 900);
}

TEST(DownloadsSizeRule, SpeaksOnceInThirtyDaysWhileTheFolderIsLarge) {
    const double day = 86400;
    // Sizes are decimal, 1 GB being 1,000,000,000 bytes, and the limit itself counts: one byte
    // less is quiet. A size text that is empty or unknown falls back to 10 GB.
    const struct {
        const char* name;
        std::string over;
        std::int64_t quiet;
        std::int64_t fires;
    } cases[] = {
        {"a missing size means 10 GB", "", 9'999'999'999, 10'000'000'000},
        {"5 GB", "5 GB", 4'999'999'999, 5'000'000'000},
        {"20 GB", "20 GB", 19'999'999'999, 20'000'000'000},
        {"50 GB", "50 GB", 49'999'999'999, 50'000'000'000},
        {"any other text means 10 GB", "lots", 9'999'999'999, 10'000'000'000},
    };
    for (const auto& c : cases) {
        RuleFixture dlsize(std::make_unique<DownloadsSizeRule>());
        dlsize.options = {{"over", c.over}};
        // An unmeasured folder is not the same as an empty one: downloadsSize has no value yet,
        // and the rule has to cope with that.
        EXPECT_TRUE(dlsize.pass(at()).empty()) << "not measured yet";
        dlsize.snapshot.downloadsSize = signals::DownloadsSize{.bytes = c.quiet, .files = 3};
        EXPECT_TRUE(dlsize.pass(at(5)).empty()) << c.name;
        dlsize.snapshot.downloadsSize->bytes = c.fires;
        EXPECT_EQ(keysOf(dlsize.pass(at(10))), std::vector<std::string>{"dlsize-2026-12-18"}) << c.name;
    }

    RuleFixture dlsize(std::make_unique<DownloadsSizeRule>());
    dlsize.snapshot.downloadsSize =
        signals::DownloadsSize{.bytes = 12'300'000'000, .files = 1234, .largestName = "ubuntu.iso",
                               .largestBytes = 5'700'000'000};
    // An idle time of 120 s means away and 30 s means present. The pass while away must not start
    // the 30 days, or the user would miss the alert.
    dlsize.snapshot.idleSeconds = 120;
    EXPECT_TRUE(dlsize.pass(at()).empty()) << "away";
    dlsize.snapshot.idleSeconds = 30;
    const auto told = dlsize.pass(at(60));
    ASSERT_EQ(told.size(), 1U) << "the first pass with the user there";
    // The params hold the plain count, "1234", while the card groups it as 1,234. Sizes are shown
    // with one decimal.
    EXPECT_EQ(told[0].params, (TextMap{{"size", "12.3 GB"}, {"files", "1234"}, {"largest", "ubuntu.iso"},
                                       {"largestSize", "5.7 GB"}}));
    EXPECT_EQ(told[0].card.title, "Downloads is 12.3 GB");
    EXPECT_EQ(told[0].card.body, "1,234 files \u00b7 biggest: ubuntu.iso (5.7 GB)");
    EXPECT_EQ(told[0].urgency, Urgency::low);
    EXPECT_EQ(told[0].validUntil.since(told[0].createdAt), 21600);

    dlsize.snapshot.downloadsSize = signals::DownloadsSize{.bytes = 40'000'000'000, .files = 9};
    // The alert came at 60, so this pass is exactly 30 days later and still silent; one second
    // more lets the rule speak.
    EXPECT_TRUE(dlsize.pass(at(60 + 30 * day)).empty()) << "not within 30 days, even grown";
    const auto again = dlsize.pass(at(61 + 30 * day));
    ASSERT_EQ(again.size(), 1U);
    EXPECT_EQ(again[0].card.body, "9 files");
    // With no name for the largest file the entry is left out altogether, and the card body
    // shrinks to the file count.
    EXPECT_FALSE(again[0].params.contains("largest"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
