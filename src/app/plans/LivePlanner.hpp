#pragma once

#include "app/plans/CalendarFetch.hpp"
#include "app/plans/Planner.hpp"
#include "app/settings/CalendarLink.hpp"
#include "core/executors/SerialQueue.hpp"
#include "core/time/Date.hpp"
#include "helpers/plans/CalendarFeed.hpp"
#include "helpers/plans/SchoolPlan.hpp"

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kobble::brain {
class BrainClock;
}
namespace kobble::core {
class MainQueue;
}

namespace kobble::app {

struct Doors;
class HouseholdChanges;
class HouseholdReads;
class OnlineState;
class Keyring;
class SignalSources;

// The school planner in the program: the plan stored under "schoolPlan", its two signals in the
// hub (refreshed on every change and hourly, so the window of sessions moves on), and the
// calendar links. A link's record is in the settings, its address only in its secret store. A
// feed is fetched on the main thread's event loop and merged there; the secret stores (a round
// trip to the desktop's keyring) and the parsing (half a second for a large feed) run on a worker
// of its own. Main thread only.
class LivePlanner final : public Planner {
public:
    static constexpr std::string_view logCategory = "planner";
    // Where a stored plan that cannot be read is kept, so no later save loses it.
    static constexpr std::string_view unreadableKey = "schoolPlan.unreadable";
    static constexpr double refreshEvery = 3600;   // seconds
    static constexpr double syncEvery = 3 * 3600;  // seconds
    static constexpr int longestName = 40;         // characters

    // The plan's signals go into `hub`; the worker's results come back on `main`. The links live
    // in the household's settings, their addresses in `keyring` (one secret per link, by its id),
    // and `fetch` downloads their feeds.
    LivePlanner(const Doors& doors, std::shared_ptr<SignalSources> hub, core::MainQueue& main,
                std::shared_ptr<Keyring> keyring,
                std::shared_ptr<CalendarFetch> fetch);
    ~LivePlanner() override;
    LivePlanner(const LivePlanner&) = delete;
    LivePlanner& operator=(const LivePlanner&) = delete;

    void load() override;
    void minuteTick() override;
    const helpers::SchoolPlan& plan() const override { return plan_; }
    void setPlan(helpers::SchoolPlan plan) override;
    std::optional<helpers::PlannerGlance> glance() const override;

    void connectCalendar(std::string typed, std::optional<std::string> name, Answer done) override;
    void syncCalendar(const core::Uuid& link, Answer done) override;
    void disconnectCalendar(const core::Uuid& link, bool keepRecord) override;
    std::optional<std::string> calendarTag(const std::optional<std::string>& source) const override;
    // Asks the link's secret store on the calling thread: the card asks once per link it draws.
    bool linkHeld(const core::Uuid& link) const override;
    // The periodic sync: each link whose last sync or attempt is three hours old, one after another.
    void syncCalendarsIfDue();
    bool calendarSyncing() const { return syncing_; }

    // Puts the plan's signals in the hub now.
    void refreshSignals();

    // The plan's source of a link's work, and the link's label.
    static std::string sourceOf(const core::Uuid& link);
    static std::string tagOf(const CalendarLink& link);

private:
    using Parsed = std::expected<helpers::CalendarFeed::Parsed, helpers::CalendarFeed::Refusal>;
    void store();
    void changePlan(helpers::SchoolPlan plan);
    std::optional<CalendarLink> link(const core::Uuid& id) const;
    // Runs `work` on the worker and `then` with its result on the main thread, while the planner lives.
    template <class Work, class Then>
    void offMain(Work work, Then then);
    // Fetches on the main thread, parses on the worker, and hands the result back on the main
    // thread while the planner lives.
    void fetchAndParse(const std::string& url, std::optional<helpers::CalendarFeed::Kind> kind,
                       std::function<void(std::expected<Parsed, CalendarFetchFailure>)> done);
    void finishConnect(const std::string& url, std::optional<std::string> name, const Parsed& parsed, Answer done);
    void keepConnected(const CalendarLink& made, const helpers::CalendarFeed::Parsed& parsed, Answer done);
    void finishSync(const CalendarLink& link, const Parsed& parsed, Answer done);
    void applyCalendar(const CalendarLink& link, const helpers::CalendarFeed::Parsed& parsed);
    void syncInTurn(std::vector<core::Uuid> due);

    std::vector<CalendarLink> storedLinks() const;
    // Stores the settings with these links.
    void storeLinks(std::vector<CalendarLink> links);

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    const OnlineState& online_;
    std::shared_ptr<SignalSources> hub_;
    core::MainQueue& main_;
    std::shared_ptr<Keyring> keyring_;
    std::shared_ptr<CalendarFetch> fetch_;
    helpers::SchoolPlan plan_;
    std::vector<signals::CalendarEvent> planner_; // the planner signal as last written
    std::optional<core::Date> refreshedAt_;
    bool storedUnreadable_ = false; // a stored plan that could not be read nor kept aside
    std::map<core::Uuid, core::Date> attempts_;
    bool syncing_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // answers coming back hold it weakly
    core::SerialQueue worker_{"calendar-links"};             // last: its jobs finish before the rest goes
};

} // namespace kobble::app
