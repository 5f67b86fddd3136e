#pragma once

#include "app/doors/Doors.hpp"
#include "app/helpers/DayHeadlines.hpp"
#include "app/helpers/HelperParts.hpp"
#include "app/helpers/HelperSurroundings.hpp"
#include "app/helpers/runs/AgentRuns.hpp"
#include "app/helpers/runs/FocusRuns.hpp"
#include "app/helpers/runs/QuickReminders.hpp"
#include "app/helpers/runs/SitUp.hpp"
#include "app/helpers/cards/HelperTips.hpp"
#include "app/helpers/Helpers.hpp"
#include "core/time/Calendar.hpp"
#include "helpers/centre/HelperCenter.hpp"
#include "helpers/rules/HelperRule.hpp"
#include "helpers/state/HelperState.hpp"

#include <memory>
#include <string>

namespace kobble::persistence {
class AppDatabase;
}
namespace kobble::stage {
class StageHooks;
}

namespace kobble::app {

class DesktopSituation;
class HouseholdReads;
class HouseholdVoice;
class SignalSources;

// The helper centre in the program: the user's helper preferences (stored under "helperPrefs"),
// what the centre keeps across runs (stored under "helperCentre" whenever it changes), the helper
// state (focus runs, quick reminders, quiet hours), and the passes of the centre's rules on the
// model's clock and whenever the hub's snapshot changes or an event comes. What a pass hands out
// goes to the helper cards. Main thread only. It lends its focus runs its state, options, clock
// and passes.
class LiveHelpers final : public Helpers, private FocusCentre {
public:
    // `hub`: the signals the rules read and the agents' news goes to.
    LiveHelpers(const Doors& doors, std::shared_ptr<SignalSources> hub, std::unique_ptr<HelperSurroundings> surroundings,
                HelperParts parts, content::HelperCatalog catalog, helpers::RuleMap rules);
    LiveHelpers(const LiveHelpers&) = delete;
    LiveHelpers& operator=(const LiveHelpers&) = delete;

    bool focusRunning() const override { return state_.focus.has_value(); }
    std::optional<helpers::HelperState::Focus> focus() const override { return state_.focus; }
    bool inQuietHours() const override;
    bool quietHoursOn() const override { return state_.quietHoursOn; }
    bool quietDuringFocus() const override { return centre_.preferences().quietMacFocus; }
    void evaluate() override;
    signals::SignalKinds neededSources() const override { return centre_.neededSources(); }
    signals::SourceConfig sourceConfig() const override;
    bool isOn(std::string_view helperId) const override { return centre_.isOn(helperId); }
    std::set<std::string> pickedGroups() const override { return centre_.preferences().groups; }
    void setCatalog(const content::HelperCatalog& catalog) override { centre_.setCatalog(catalog); }
    const content::HelperCatalog& catalog() const override { return centre_.catalog(); }

    helpers::HelperPreferences preferences() const override { return centre_.preferences(); }
    std::vector<helpers::RecentItem> recent() const override { return centre_.recent(); }
    std::vector<std::string> dayHeadlines() const override {
        return headlines_.today(clock_.now(), clock_.calendar());
    }
    void setPreferences(helpers::HelperPreferences preferences) override;
    void turnOnNeeding(std::string_view needTitle) override;

    // The lists of the parcel and service option editors; a change applies at once.
    std::vector<helpers::ParcelEntry> parcelEntries() const { return settings().parcelEntries(); }
    void saveParcelEntries(const std::vector<helpers::ParcelEntry>& entries);
    std::vector<std::string> followedServices() const;
    void setFollowed(const std::string& serviceId, bool follow);
    ServiceNow serviceNow(const content::ServiceDefinition& service) const;
    HomeGlance homeGlance() const override;
    std::optional<std::string> serviceNote(std::string_view helperId) const override;

    void dismissed(const core::Uuid& alert) override;
    void cardWaits(const core::Uuid& alert) override;
    void cardSeen(const core::Uuid& alert) override;
    void hold(const helpers::HelperAlert& alert) override;
    bool snooze(const helpers::HelperAlert& alert, std::string_view action) override;

    bool addReminder(std::string_view phrase) override { return reminders_.add(phrase, remindersToTasks()); }
    bool addReminder(const std::string& text, core::Date due, const std::optional<std::string>& repeats) override {
        return reminders_.add(text, due, repeats, remindersToTasks());
    }
    void markReminderDone(const core::Uuid& reminder) override { reminders_.markDone(reminder); }
    void reminderDelivered(const std::string& reminder) override { reminders_.delivered(reminder); }
    // How the user spends the day, as the model tallies it; the rules read it at their next pass.
    void setLateNights(const std::set<std::string>& days) override { state_.lateNights = days; }
    void setFullScreenSecondsToday(const std::map<std::string, double>& secondsByApp) override {
        state_.fullScreenSecondsToday = secondsByApp;
    }
    void setUsageToday(const std::vector<std::pair<std::string, double>>& top) override { state_.usageToday = top; }
    void setCareAskedDay(const std::string& dayKey) override { state_.careAskedDay = dayKey; }
    void setReportsSent(std::set<std::string> periods) override { state_.reportsSent = std::move(periods); }
    void setTomorrowTop3(std::vector<std::string> items) override { state_.tomorrowTop3 = std::move(items); }
    void startFocus(const std::string& task, int minutes) override {
        if (runs_) runs_->startFocus(task, minutes);
    }
    void startStudy() override {
        if (runs_) runs_->startStudy();
    }
    void togglePauseFocus() override {
        if (runs_) runs_->togglePause();
    }
    void endFocus(bool early) override {
        if (runs_) runs_->end(early);
    }
    void focusTick() override {
        if (runs_) runs_->update();
    }
    void startBreak() override {
        if (runs_) runs_->startBreak();
    }

    // A coding agent's news: the run table follows it, its terminal's installed entry is filled
    // in (or emptied when not installed), and it goes to the hub for the agent helper.
    void agentUpdate(const signals::AgentUpdate& update) override;
    bool followsAgents() const override { return true; }
    // The yes/no option `key` of a helper as the user set it, else the catalogue's default; false
    // for a helper or option the catalogue lacks.
    bool helperOption(std::string_view helperId, std::string_view key) const;
    // The island of a followed flight in the air, while the flight helper is on.
    std::optional<scene::NotchIslandModel> flightInTheAir(std::optional<render::PetLook> pet);
    // The island of the newest agent at work, while the agent helper and its island are on.
    std::optional<scene::NotchIslandModel> agentIsland(std::optional<render::PetLook> pet);
    const AgentRuns& agentRuns() const { return agents_; }

    bool startSitUp(int minutes, bool keepScreen) override { return sitUp_ && sitUp_->start(minutes, keepScreen); }
    void awakeTick() override;
    void letComputerSleep() override {
        if (sitUp_) sitUp_->letGo();
    }
    std::optional<std::string> awakeNote() const override { return sitUp_ ? sitUp_->note() : std::nullopt; }
    std::optional<core::Uuid> awakePet() const override { return sitUp_ ? sitUp_->pet() : std::nullopt; }
    bool sitsUp() const override { return sitUp_ != nullptr; }
    const SitUp* sitUp() const { return sitUp_.get(); }
    void updateNotchIsland() override;
    void helperTipTick() override {
        if (tips_) tips_->tick(clock_.now());
    }
    void startHelperFromTip(const std::string& helperId, bool setup) override {
        if (tips_) tips_->startFromTip(helperId, setup, clock_.now());
    }

    // What the user is doing, as the centre weighs it, for this snapshot now.
    helpers::HelperCenter::Situation situation(const signals::SignalSnapshot& snapshot) const;
    const helpers::HelperState& state() const { return state_; }
    const helpers::HelperCenter& centre() const { return centre_; }
    // The centre's passes since the start.
    std::int64_t passes() const { return passes_; }

private:
    static helpers::HelperPreferences storedPreferences(persistence::AppDatabase* database);
    // What an earlier run kept; none read when nothing is stored or the record does not read.
    static helpers::CentreMemory storedMemory(persistence::AppDatabase* database);
    // Stores what the centre keeps when it changed since it was last stored.
    void keepMemory();
    std::vector<helpers::HelperState::QuickReminder> comingReminders() const;
    SourceSettings settings() const;
    const content::ServiceCatalog& serviceCatalog() const;
    // The stage is hidden or put away, or no pet is out.
    bool zidaHidden() const;
    // The pet beside a run, or beside an agent, as the island shows it.
    std::optional<render::PetLook> islandPet(bool forAgent) const;
    void storePreferences();
    // The remind helper's option to copy reminders into the desktop's task list.
    bool remindersToTasks() const;
    void applyQuietHours();
    // The helper's options under the user's overrides; none set when the catalogue lacks it.
    helpers::HelperOptions options(std::string_view helperId) const;
    // --- what the focus runs are lent ---
    helpers::HelperState& runState() override { return state_; }
    helpers::HelperOptions optionsOf(std::string_view helper) const override { return options(helper); }
    core::Date now() const override;
    // The place the user typed for the weather, which wins over the desktop's location.
    void placeConfig(signals::SourceConfig& config) const;

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& stage_;
    std::shared_ptr<SignalSources> hub_;
    std::unique_ptr<HelperSurroundings> surroundings_;
    HelperParts parts_;
    helpers::HelperCenter centre_;
    helpers::CentreMemory keptMemory_; // as last stored or read
    std::int64_t passes_ = 0;
    std::optional<core::Date> lastPassAt_; // the time the rules last saw
    helpers::HelperState state_;
    std::unique_ptr<FocusRuns> runs_;
    mutable std::string toldUnusablePlace_; // the unusable place the log has named, so it says so once
    QuickReminders reminders_;
    AgentRuns agents_;
    DayHeadlines headlines_;
    std::unique_ptr<SitUp> sitUp_;
    std::unique_ptr<HelperTips> tips_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // the hub's listener holds it weakly
};

} // namespace kobble::app
