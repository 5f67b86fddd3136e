#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"
#include "signals/calendar/CalendarEvent.hpp"
#include "signals/calendar/ExchangeRates.hpp"
#include "signals/calendar/FlightStatus.hpp"
#include "signals/calendar/ReminderItem.hpp"
#include "signals/device/AccessoryInfo.hpp"
#include "signals/device/Anniversary.hpp"
#include "signals/device/CallApps.hpp"
#include "signals/device/ControllerInfo.hpp"
#include "signals/device/DownloadsSize.hpp"
#include "signals/device/MemoryPressure.hpp"
#include "signals/device/PermissionStatus.hpp"
#include "signals/device/PowerState.hpp"
#include "signals/device/RoughLocation.hpp"
#include "signals/device/ThermalLevel.hpp"
#include "signals/device/VolumeInfo.hpp"
#include "signals/device/WeatherSummary.hpp"
#include "signals/web/ParcelStatus.hpp"
#include "signals/scores/ScoreGame.hpp"
#include "signals/web/ServiceStatusFeed.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::signals {

// The current state of every signal the helpers read. The hub keeps the one live copy; each field
// has one kind of writer, and a field whose source is not running keeps its last value. It is
// never stored or sent. Applications are named by their desktop entry ids.
struct SignalSnapshot {
    PowerState power;                          // power source
    std::vector<AccessoryInfo> accessories;    // accessory source
    int displayCount = 1;                      // display source
    std::vector<std::string> externalDisplays; // names of the external screens, in screen order
    bool vpnUp = false;                        // VPN source
    std::optional<DownloadsSize> downloadsSize;
    std::vector<Anniversary> anniversaries; // contacts source
    PermissionStatus contactsAccess = PermissionStatus::notDetermined;
    std::optional<bool> focusOn; // do not disturb; absent when it cannot be known
    std::optional<ExchangeRates> rates;
    std::vector<FlightStatus> flights;
    std::vector<ParcelStatus> parcels;
    std::optional<ServiceStatusFeed> serviceStatus;
    std::optional<core::Date> serviceStatusFetched;
    bool serviceStatusReachable = true; // false while the last read of the status feed failed
    std::optional<RoughLocation> roughLocation;
    std::optional<double> cpuLoad; // percent
    ThermalLevel thermal = ThermalLevel::nominal;
    std::optional<std::int64_t> diskFreeBytes; // on the home folder's volume
    std::optional<std::int64_t> diskTotalBytes;
    bool networkUp = true;
    std::vector<VolumeInfo> volumes;      // mounted external or removable volumes
    std::vector<CalendarEvent> events;    // the coming calendar events
    std::vector<ReminderItem> reminders;  // incomplete reminders due soon
    std::vector<CalendarEvent> planner;   // the school planner's sessions and exams (the model writes it)
    std::vector<ReminderItem> plannerDue; // the school planner's due items (the model writes it)
    double idleSeconds = 0;               // since the last user input
    std::optional<std::string> frontAppDesktopId;
    std::optional<std::string> frontAppName;
    std::optional<core::Date> frontAppChangedAt;
    std::set<std::string> runningApps;                // desktop entry ids
    std::map<std::string, core::Date> appLaunchTimes; // by desktop entry id
    bool fullScreen = false;                          // the front application fills a display
    bool call = false;                                // in an audio or video call
    std::vector<ControllerInfo> controllers;
    std::optional<WeatherSummary> weather;
    double uptime = 0; // seconds since the system started
    MemoryPressure memoryPressure = MemoryPressure::normal;
    std::optional<core::Date> memoryPressureSince; // when the level above normal began
    int windowCount = 0;                           // ordinary windows on screen
    bool frontWindowExists = false;                // some ordinary window belongs to the front application
    bool darkMode = false;                         // no source writes it yet
    PermissionStatus calendarAccess = PermissionStatus::notDetermined;
    PermissionStatus remindersAccess = PermissionStatus::notDetermined;
    PermissionStatus locationAccess = PermissionStatus::notDetermined;
    PermissionStatus downloadsAccess = PermissionStatus::notDetermined; // granted once the folder is watched
    int downloadsInProgress = 0;                                        // downloads still being written
    std::vector<ScoreGame> games; // the followed games of the chosen leagues, each stamped with when its data came
    // For each call application, the last time it was in front; entries are never removed.
    std::map<std::string, core::Date> callAppFrontAt;

    bool operator==(const SignalSnapshot&) const;

    // Never stored or sent: the field list serves the debug description only.
    template <class Self = SignalSnapshot>
    static constexpr auto fields() {
        using core::field;
        return core::fields(field("power", &Self::power), field("accessories", &Self::accessories), field("displayCount", &Self::displayCount), field("externalDisplays", &Self::externalDisplays), field("vpnUp", &Self::vpnUp), field("downloadsSize", &Self::downloadsSize), field("anniversaries", &Self::anniversaries), field("contactsAccess", &Self::contactsAccess), field("focusOn", &Self::focusOn), field("rates", &Self::rates), field("flights", &Self::flights), field("parcels", &Self::parcels), field("serviceStatus", &Self::serviceStatus), field("serviceStatusFetched", &Self::serviceStatusFetched), field("serviceStatusReachable", &Self::serviceStatusReachable), field("roughLocation", &Self::roughLocation), field("cpuLoad", &Self::cpuLoad), field("thermal", &Self::thermal), field("diskFreeBytes", &Self::diskFreeBytes), field("diskTotalBytes", &Self::diskTotalBytes), field("networkUp", &Self::networkUp), field("volumes", &Self::volumes), field("events", &Self::events), field("reminders", &Self::reminders), field("planner", &Self::planner), field("plannerDue", &Self::plannerDue), field("idleSeconds", &Self::idleSeconds), field("frontAppDesktopId", &Self::frontAppDesktopId), field("frontAppName", &Self::frontAppName), field("frontAppChangedAt", &Self::frontAppChangedAt), field("runningApps", &Self::runningApps), field("appLaunchTimes", &Self::appLaunchTimes), field("fullScreen", &Self::fullScreen), field("call", &Self::call), field("controllers", &Self::controllers), field("weather", &Self::weather), field("uptime", &Self::uptime), field("memoryPressure", &Self::memoryPressure), field("memoryPressureSince", &Self::memoryPressureSince), field("windowCount", &Self::windowCount), field("frontWindowExists", &Self::frontWindowExists), field("darkMode", &Self::darkMode), field("calendarAccess", &Self::calendarAccess), field("remindersAccess", &Self::remindersAccess), field("locationAccess", &Self::locationAccess), field("downloadsAccess", &Self::downloadsAccess), field("downloadsInProgress", &Self::downloadsInProgress), field("games", &Self::games), field("callAppFrontAt", &Self::callAppFrontAt));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::SignalSnapshot);
