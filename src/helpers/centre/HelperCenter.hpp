#pragma once

#include "content/catalogs/CatalogLookup.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/centre/MixedDelivery.hpp"
#include "helpers/centre/RecentItem.hpp"
#include "helpers/memory/CentreMemory.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "helpers/rules/HelperRule.hpp"
#include "signals/SignalKinds.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {
class Calendar;
}
namespace kobble::signals {
struct SignalEvent;
struct SignalSnapshot;
} // namespace kobble::signals

namespace kobble::helpers {

struct HelperState;

// Everything helpers need at run time: the catalogue, the user's preferences, one rule per helper,
// the queue of alerts waiting to be shown, the snoozed alerts, the alert on screen, the recent
// deliveries and the rate-limit windows. One pass runs the rules of the helpers that are on and
// hands out at most one new alert: one alert is on screen at a time, a block time follows each, at
// most six non-urgent alerts are shown an hour, and what the user is doing decides whether and how.
// The hourly budget only keeps the helpers' own news from nagging: what the user asked for is never
// held by it, and what it holds back is told once the hour has room, several as one card.
//
// What must outlive a run (the keys let in, the alerts in line or put off, the rules' own cycles)
// it gives as a `CentreMemory` for the caller to store, and takes up again. Every window is measured with the `now` the caller passes, never with a
// clock of its own. Not thread-safe: the application calls it from one queue, one call at a time.
class HelperCenter {
public:
    // What the user is doing when alerts are due.
    struct Situation {
        bool fullScreen = false;
        bool call = false;
        bool focus = false;      // the helper state's focus session runs
        bool quietHours = false; // in force now
        bool zidaHidden = false; // the pets are hidden, or none is out
        bool macFocus = false;   // the desktop's do-not-disturb
        bool studio = false;
        bool operator==(const Situation&) const = default;
    };

    // Show an alert now, in this style, with or without sound; or leave it in the queue.
    struct Decision {
        bool show = false;
        DeliveryStyle style = DeliveryStyle::walkIn;
        bool sound = false;

        static Decision wait() { return {}; }
        static Decision shown(DeliveryStyle style, bool sound) { return {true, style, sound}; }
        bool operator==(const Decision&) const = default;
    };

    using RecentItem = helpers::RecentItem;

    static constexpr int maxNonUrgentPerHour = 6;
    // An alert the user asked for that comes this much after its time says how late it is.
    static constexpr double lateAfter = 60;
    // The most titles a card of alerts held back names; its title counts them all.
    static constexpr std::size_t heldTitlesNamed = 3;
    HelperCenter(content::HelperCatalog catalog, HelperPreferences preferences, RuleMap rules,
                 std::optional<std::uint64_t> mixSeed = std::nullopt);

    void setCatalog(content::HelperCatalog catalog);
    void setPreferences(HelperPreferences preferences) { preferences_ = std::move(preferences); }
    const content::HelperCatalog& catalog() const { return catalog_; }
    const HelperPreferences& preferences() const { return preferences_; }
    const std::optional<HelperAlert>& showing() const { return showing_; }
    const std::vector<RecentItem>& recent() const { return recent_; }
    std::optional<core::Date> lastShownAt() const { return lastShownAt_; }
    int queuedCount() const { return static_cast<int>(queue_.size()); }
    // The alerts the hourly budget kept back, oldest first, until the hour has room for them.
    const std::vector<HelperAlert>& heldBack() const { return heldBack_; }
    // The values of the parameter `param` among the alerts still to be told: in line, kept back or
    // put off.
    std::set<std::string> toTell(std::string_view param) const;

    // Whether the catalogue has the helper and the user's preferences have it on.
    bool isOn(std::string_view helperId) const;
    // The signal kinds that the rules of the helpers that are on read.
    signals::SignalKinds neededSources() const;

    // One pass: holds back speech beyond ten a minute, withdraws alerts whose cause went away,
    // runs the rule of every helper that is on in catalogue order, merges updates into the alert
    // on screen or in the queue, admits the rest unless their key came in the last 24 hours, and
    // returns what to put on screen now: the updates of the alert on screen, then at most one new
    // alert.
    std::vector<HelperAlert> evaluate(core::Date now, const core::Calendar& calendar,
                                      const signals::SignalSnapshot& snapshot,
                                      const std::vector<signals::SignalEvent>& events,
                                      const HelperState& state, Situation situation, std::string_view locale);

    // Whether the cause of an alert went away, as its helper's rule tells.
    bool isResolved(const HelperAlert& alert, const std::vector<signals::SignalEvent>& events,
                    const signals::SignalSnapshot& snapshot) const;
    // The alerts withdrawal took off the screen since the last call; the caller closes their cards.
    std::vector<HelperAlert> takeWithdrawn();

    // Whether and how an alert may be shown now. Makes (and remembers) its mixed pick even when
    // the answer is to wait.
    Decision decide(const HelperAlert& alert, Situation situation);
    DeliveryStyle deliveryStyle(const HelperAlert& alert);

    // The card of this alert was closed.
    void dismissed(const core::Uuid& alertId);
    // The card of the alert on screen waits for a clear place: the next alert stays back until it
    // is seen, ten minutes at most.
    void cardWaits(const core::Uuid& alertId);
    // The card of the alert on screen came in sight: a timed card's block runs from `now`, and one
    // that stays until it is closed keeps the next alert back until it is (an urgent one waits only
    // the usual ten minutes).
    void cardSeen(const core::Uuid& alertId, core::Date now);
    // The caller puts an alert it was given back in line; it no longer counts towards the hour.
    void hold(const HelperAlert& alert);
    // Brings the alert back later when `action` is a snooze action; false (after closing the card)
    // when it is not.
    bool snooze(const HelperAlert& alert, std::string_view action, core::Date now,
                const core::Calendar& calendar);
    static bool isSnooze(std::string_view action);

    // What a later run needs so that no alert comes twice: see CentreMemory.
    CentreMemory memory() const;
    // Takes up what an earlier run kept, before the first pass; each rule gets its own part back.
    void recall(const CentreMemory& memory);

private:
    struct Snoozed {
        core::Date fireAt;
        HelperAlert alert;
    };

    std::vector<signals::SignalEvent> rateLimitSay(const std::vector<signals::SignalEvent>& events,
                                                   core::Date now);
    void withdrawResolved(const std::vector<signals::SignalEvent>& events,
                          const signals::SignalSnapshot& snapshot);
    std::vector<HelperAlert> applyUpdates(std::vector<HelperAlert> updates, core::Date now);
    std::optional<HelperAlert> speechSummary(core::Date now);
    void enqueue(std::vector<HelperAlert> alerts, core::Date now);
    std::vector<HelperAlert> next(core::Date now, Situation situation);
    // Puts the alert on screen and counts it; `sayLate` notes on it how late it comes.
    HelperAlert show(HelperAlert alert, Decision decision, Situation situation, core::Date now, bool sayLate);
    // What the budget kept back, as it is told now: the one alert itself, or one card naming them.
    HelperAlert takeHeldBack(core::Date now);
    void addRecent(RecentItem item);
    // Puts `alert` on screen since `now`, not yet reported waiting or seen.
    void putOnScreen(HelperAlert alert, core::Date now);
    void clearShowing();
    // What the alert on screen still keeps back at `now`.
    enum class Held { none, allButUrgent, all };
    Held held(core::Date now) const;
    DeliveryStyle mixedStyle(const HelperAlert& alert);
    bool soundOn(const HelperAlert& alert, DeliveryStyle style) const;
    static MixedRoll ruleDrawsOf(std::optional<std::uint64_t> mixSeed);
    // The value of one of the helper's options under the user's override (null when it has no
    // value); none when the catalogue has no such helper or the helper no such option.
    std::optional<content::JSONValue> optionValue(std::string_view helperId, std::string_view optionId) const;

    // The catalogue's helper of that id: asked several times a second.
    const content::HelperDefinition* helper(std::string_view id) const { return index_.find(catalog_.helpers, id); }
    // Whether the alert's helper is in the catalogue with this one of `content::helperHandling`.
    bool handledAs(const HelperAlert& alert, std::string_view trait) const;
    // Whether the user asked for the alert, so no budget or validity keeps it from being seen.
    bool asked(const HelperAlert& alert) const;

    content::HelperCatalog catalog_;
    content::CanonicalIndex index_; // of catalog_'s helpers
    HelperPreferences preferences_;
    RuleMap rules_;
    std::vector<HelperAlert> queue_;
    std::vector<Snoozed> snoozed_;
    std::map<std::string, core::Date, std::less<>> seen_; // when each dedupe key was last admitted
    std::vector<core::Date> shownNonUrgent_;
    std::vector<HelperAlert> heldBack_;
    std::optional<HelperAlert> showing_;
    std::optional<core::Date> showingSince_;
    // Whether the card of `showing_` was said to wait for a clear place, and when it came in sight.
    bool showingWaits_ = false;
    std::optional<core::Date> showingSeenAt_;
    std::vector<RecentItem> recent_;
    std::vector<core::Date> sayTimes_;
    std::int64_t sayOverflow_ = 0;
    std::optional<core::Date> sayOverflowSince_;
    std::optional<core::Date> lastShownAt_;
    std::vector<HelperAlert> withdrawnShowing_;
    std::map<core::Uuid, DeliveryStyle> mixedPicks_;
    std::vector<core::Uuid> mixedOrder_;
    std::vector<DeliveryStyle> mixedHistory_;
    std::optional<MixedRoll> mixedGenerator_;
    MixedRoll ruleDraws_;
};

} // namespace kobble::helpers
