/*
 * Checks a snapshot's default state, its equality and the lookups around it: raw levels and text
 * ids to enums, and call app ids. The tests share no state, since each builds its own values. The
 * equality test also makes a new pair of records for each case, so one change can't hide another.
 */
#include "signals/SignalSnapshot.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

TEST(SignalSnapshot, StartsQuiet) {
    const SignalSnapshot s;
    // A record nobody has filled reads as a full battery, one display and a working network, so
    // the defaults are not simply zero.
    EXPECT_EQ(s.power, PowerState{});
    EXPECT_EQ(s.power.level, 100);
    EXPECT_EQ(s.displayCount, 1);
    EXPECT_TRUE(s.networkUp);
    EXPECT_TRUE(s.serviceStatusReachable);
    for (auto access :
         {s.contactsAccess, s.calendarAccess, s.remindersAccess, s.locationAccess, s.downloadsAccess}) {
        EXPECT_EQ(access, PermissionStatus::notDetermined);
    }
    EXPECT_EQ(s.thermal, ThermalLevel::nominal);
    EXPECT_EQ(s.memoryPressure, MemoryPressure::normal);
    EXPECT_EQ(s.idleSeconds + s.uptime + s.windowCount + s.downloadsInProgress, 0);
    EXPECT_FALSE(s.vpnUp || s.fullScreen || s.call || s.frontWindowExists || s.darkMode);
    // Presence is tested here, not value: focusOn holding false would fail just as one holding
    // true, because both mean that a reading was made.
    EXPECT_FALSE(s.downloadsSize || s.focusOn || s.rates || s.serviceStatus || s.serviceStatusFetched ||
                 s.roughLocation || s.cpuLoad || s.diskFreeBytes || s.diskTotalBytes || s.frontAppDesktopId ||
                 s.frontAppName || s.frontAppChangedAt || s.weather || s.memoryPressureSince);
    EXPECT_TRUE(s.accessories.empty() && s.externalDisplays.empty() && s.anniversaries.empty() &&
                s.flights.empty() && s.parcels.empty() && s.volumes.empty() && s.events.empty() &&
                s.reminders.empty() && s.planner.empty() && s.plannerDue.empty() && s.runningApps.empty() &&
                s.appLaunchTimes.empty() && s.controllers.empty() && s.games.empty() &&
                s.callAppFrontAt.empty());
}

// Whole-record equality is what decides whether the hub publishes.
TEST(SignalSnapshot, AnyChangedFieldMakesItAnotherSnapshot) {
    const CalendarEvent standUp{.id = "a", .title = "Stand-up"};
    const CalendarEvent review{.id = "b", .title = "Review"};
    SignalSnapshot inOrder;
    inOrder.events = {standUp, review};
    struct Case {
        std::string name;
        std::function<void(SignalSnapshot&)> change;
    };
    // The cases pick changes that are easy to lose in a comparison: an optional going from unset
    // to false or 0.0, a field inside a list element, a new map entry, and a reordering.
    const Case cases[] = {
        {"idle time", [](SignalSnapshot& s) { s.idleSeconds = 1; }},
        {"the order of events",
         [&](SignalSnapshot& s) {
             // The same two events swapped: vectors compare position by position, so the order is
             // part of the value.
             s.events = {review, standUp};
         }},
        {"focus known to be off", [](SignalSnapshot& s) { s.focusOn = false; }},
        {"battery power draw of zero", [](SignalSnapshot& s) { s.power.batteryWatts = 0.0; }},
        {"a parcel turned stale", [](SignalSnapshot& s) { s.parcels.at(0).stale = true; }},
        {"a game's fetch time", [](SignalSnapshot& s) { s.games.at(0).fetchedAt = 1.0; }},
        {"the last call app in front", [](SignalSnapshot& s) { s.callAppFrontAt["slack"] = core::Date{1}; }},
    };
    for (const auto& c : cases) {
        SignalSnapshot before = inOrder;
        // Two cases reach their element with at(0), which throws on an empty list, so a parcel and
        // a game must be there first.
        before.parcels = {ParcelStatus{.status = "transit", .number = "1"}};
        before.games = {ScoreGame{.id = "g"}};
        SignalSnapshot after = before;
        c.change(after);
        EXPECT_NE(before, after) << c.name;
        EXPECT_EQ(before, SignalSnapshot(before)) << c.name;
    }
}

TEST(SignalSnapshot, LevelsReadOnlyTheirOwnNumbers) {
    EXPECT_GT(ThermalLevel::serious, ThermalLevel::fair);
    // The scales end at different numbers: 3 is the top thermal level and 2 the top memory
    // pressure. A number outside gives nullopt and is not clamped to the nearest level.
    EXPECT_EQ(thermalLevel(3), ThermalLevel::critical);
    EXPECT_EQ(thermalLevel(4), std::nullopt);
    EXPECT_EQ(thermalLevel(-1), std::nullopt);
    EXPECT_EQ(memoryPressure(2), MemoryPressure::critical);
    EXPECT_EQ(memoryPressure(3), std::nullopt);
    EXPECT_EQ(core::enumFromId<PermissionStatus>("granted"), PermissionStatus::granted);
    EXPECT_EQ(core::enumFromId<PermissionStatus>("Granted"), std::nullopt);
}

TEST(CallApps, MatchDesktopEntriesExactly) {
    EXPECT_TRUE(CallApps::contains("us.zoom.Zoom"));
    EXPECT_TRUE(CallApps::contains("teams-for-linux"));
    // Case counts, so one lower-case letter makes it another id.
    EXPECT_FALSE(CallApps::contains("us.zoom.zoom"));
    EXPECT_FALSE(CallApps::contains("slack.desktop"));
    EXPECT_FALSE(CallApps::contains(""));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
