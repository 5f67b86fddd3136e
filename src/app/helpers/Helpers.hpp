#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "helpers/state/HelperState.hpp"
#include "signals/SignalKinds.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::content {
struct HelperCatalog;
}
namespace kobble::helpers {
struct HelperAlert;
struct HelperPreferences;
struct RecentItem;
}
namespace kobble::signals {
struct AgentUpdate;
struct SourceConfig;
}

namespace kobble::app {

// The helper centre: focus sessions, quiet hours and the helpers' rules. This object stands in
// where the program has none: no focus session runs, no quiet hours apply, no helper is on,
// nothing is evaluated, no helper needs a source, requests are dropped and the usage records the
// helpers would read go nowhere.
class Helpers {
public:
    virtual ~Helpers();
    virtual bool focusRunning() const { return false; }
    // The focus or study run under way, if any.
    virtual std::optional<helpers::HelperState::Focus> focus() const { return std::nullopt; }
    virtual bool inQuietHours() const { return false; }
    virtual bool quietHoursOn() const { return false; }
    virtual void evaluate() {}
    // The signal kinds that the rules of the switched-on helpers read.
    virtual signals::SignalKinds neededSources() const { return {}; }
    // What the switched-on helpers' options tell the sources (folders, feeds, sites, endpoints).
    virtual signals::SourceConfig sourceConfig() const;
    // Whether the user has the helper with this id switched on.
    virtual bool isOn(std::string_view /*helperId*/) const { return false; }
    // Why a helper that asks the program's own service stays quiet: none is set up. None otherwise.
    virtual std::optional<std::string> serviceNote(std::string_view /*helperId*/) const { return std::nullopt; }
    // The helper groups the user picked ("work", "school"), by id.
    virtual std::set<std::string> pickedGroups() const { return {}; }
    // Whether the pets go quiet while the desktop's do-not-disturb is on.
    virtual bool quietDuringFocus() const { return false; }
    // Switches on the helpers of the starter set that wait for this need ("needs" in the catalogue)
    // and that the user's chosen groups would have on.
    virtual void turnOnNeeding(std::string_view /*needTitle*/) {}
    // The catalogue with the service's coming-soon marks, replacing the one loaded at start.
    virtual void setCatalog(const content::HelperCatalog& /*catalog*/) {}
    // The catalogue the helpers run on; an empty one here.
    virtual const content::HelperCatalog& catalog() const;

    // How the user spends the day, for the rules that look at it.
    virtual void setLateNights(const std::set<std::string>& /*days*/) {}
    virtual void setFullScreenSecondsToday(const std::map<std::string, double>& /*secondsByApp*/) {}
    // Today's most used applications by display name, most first.
    virtual void setUsageToday(const std::vector<std::pair<std::string, double>>& /*top*/) {}

    // The user's helper set-up; a new one is stored and the sources follow it.
    virtual helpers::HelperPreferences preferences() const;
    virtual void setPreferences(helpers::HelperPreferences /*preferences*/);
    // What the pets brought lately, newest first; empty here.
    virtual std::vector<helpers::RecentItem> recent() const;
    // The titles of today's news headlines as a news show reads them, newest first; none here.
    virtual std::vector<std::string> dayHeadlines() const { return {}; }

    // What became of a delivered alert: its card closed, it could not be shown now and goes back
    // in line, or the user asked for it again later (false for an action that is not a snooze).
    virtual void dismissed(const core::Uuid& /*alert*/) {}
    // The delivered alert's card waits for a clear place, or came in sight: the next alert is timed
    // from when it is seen.
    virtual void cardWaits(const core::Uuid& /*alert*/) {}
    virtual void cardSeen(const core::Uuid& /*alert*/) {}
    virtual void hold(const helpers::HelperAlert& /*alert*/) {}
    virtual bool snooze(const helpers::HelperAlert& /*alert*/, std::string_view /*action*/) { return false; }

    // False when the reminder is not kept (nothing may be written while the storage is in trouble),
    // and for a typed phrase that cannot be read. `repeats`: "weekly", "weekdays", any other text
    // daily; none for a reminder that comes once.
    virtual bool addReminder(std::string_view /*phrase*/) { return false; }
    virtual bool addReminder(const std::string& /*text*/, core::Date /*due*/,
                             const std::optional<std::string>& /*repeats*/) {
        return false;
    }
    virtual void markReminderDone(const core::Uuid& /*reminder*/) {}
    // A pet brought the reminder with this id: the desktop's notification of it goes, and a
    // repeating one moves on.
    virtual void reminderDelivered(const std::string& /*reminder*/) {}
    // A focus run on `task`; `minutes` of 0 or less takes the focus helper's length.
    virtual void startFocus(const std::string& /*task*/, int /*minutes*/) {}
    // A study run of rounds and breaks as the study helper's options say.
    virtual void startStudy() {}
    virtual void togglePauseFocus() {}
    // `early` when the user stops the run before its time is up.
    virtual void endFocus(bool /*early*/) {}
    // The run's second: a study run moves to its break or next round, a run whose time is up ends.
    virtual void focusTick() {}
    // A five-minute break a card offered.
    virtual void startBreak() {}
    // Keeps the computer awake for `minutes`, and its screen too when `keepScreen`; false when it
    // does not stay awake (the desktop refused, or the battery or the heat forbid it).
    virtual bool startSitUp(int /*minutes*/, bool /*keepScreen*/) { return false; }
    // The keep-awake second: holds start, switch and end as the work and the limits say.
    virtual void awakeTick() {}
    // Once a second: what the top-centre island shows (a run, else an agent at work, else nothing).
    virtual void updateNotchIsland() {}
    // Once a minute: maybe a tip suggesting a helper.
    virtual void helperTipTick() {}
    // Ends any hold now; the same work does not start it again until it stops.
    virtual void letComputerSleep() {}
    // Why the computer stays awake, or that the desktop refused; none while nothing is held.
    virtual std::optional<std::string> awakeNote() const { return std::nullopt; }
    // The pet sitting up with the computer while it is kept awake, if any.
    virtual std::optional<core::Uuid> awakePet() const { return std::nullopt; }
    // Switches on the helper a tip offered; with `setup`, its options open too.
    virtual void startHelperFromTip(const std::string& /*helperId*/, bool /*setup*/) {}
    // What the rules read of the user's answers: the day the care check-in was answered, the
    // periods whose report was sent.
    virtual void setCareAskedDay(const std::string& /*dayKey*/) {}
    virtual void setReportsSent(std::set<std::string> /*periods*/) {}
    // Tomorrow's top three as the user last saved them, for the morning brief.
    virtual void setTomorrowTop3(std::vector<std::string> /*items*/) {}
    virtual void agentUpdate(const signals::AgentUpdate& /*update*/) {}
    // Whether coding-agent updates and sitting up are served, so a caller can say when they are not.
    virtual bool followsAgents() const { return false; }
    virtual bool sitsUp() const { return false; }

    // What the panel's home page reads of the helpers: the quick reminders still to come (ahead,
    // or due and waiting to be told; none a pet has told), the coding
    // agents at work with when each began, whose each followed parcel is, and the followed
    // services that are slow or in trouble (none while the status helper is coming soon), and
    // whether the computer is kept awake now.
    struct HomeGlance {
        struct Service {
            std::string id;
            std::string name;
            std::string words;
            bool trouble = false; // else slow
        };
        std::vector<helpers::HelperState::QuickReminder> reminders;
        std::vector<std::pair<std::string, core::Date>> agents;
        std::map<std::string, std::string> parcelOwners;
        std::vector<Service> services;
        bool awake = false; // something keeps the computer awake now
    };
    virtual HomeGlance homeGlance() const { return {}; }
};

} // namespace kobble::app
