/*
 * Runs one pass over the helpers: limits speech, withdraws alerts whose cause is gone, lets the
 * rules raise new ones, and hands back what to put on screen. Alerts naming an earlier one in
 * their "updates" parameter replace it in place; the others go through the queue. The alert on
 * screen, the queue, the kept-back and snoozed alerts and the recent list are shared state that
 * withdrawal and updates both edit, so the order of steps in a pass matters. Cards withdrawn from
 * the screen are collected apart until the caller takes them.
 */
#include "helpers/centre/HelperCenter.hpp"

#include "content/catalogs/helpers/HelperHandling.hpp"
#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/state/HelperState.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::helpers {

namespace {

std::optional<std::string> param(const HelperAlert& alert, std::string_view name) {
    // The map compares by `std::string` alone, so the view has to be copied into one for the
    // search.
    if (const auto found = alert.params.find(std::string(name)); found != alert.params.end())
        return found->second;
    return std::nullopt;
}

// Whether `alert` is the one an update with key `key` means.
bool updatedBy(const HelperAlert& alert, const std::string& key) {
    // The second test lets a later update find an earlier one that already took the original's
    // place and may carry a dedupe key of its own.
    return alert.dedupeKey == key || param(alert, "updates") == key;
}

} // namespace

// An alert whose helper is no longer in the catalogue has no trait, so it also doesn't count as
// asked for.
bool HelperCenter::handledAs(const HelperAlert& alert, std::string_view trait) const {
    const content::HelperDefinition* entry = helper(alert.helper);
    return entry != nullptr && entry->handledAs(trait);
}

bool HelperCenter::asked(const HelperAlert& alert) const {
    return handledAs(alert, content::helperHandling::askedFor);
}

// The index is built from the member `catalog_`, as the parameter has been moved from by then;
// this relies on `catalog_` being declared before `index_`.
HelperCenter::HelperCenter(content::HelperCatalog catalog, HelperPreferences preferences, RuleMap rules,
                           std::optional<std::uint64_t> mixSeed)
    : catalog_(std::move(catalog)), index_(catalog_.helpers), preferences_(std::move(preferences)),
      rules_(std::move(rules)), ruleDraws_(ruleDrawsOf(mixSeed)) {
    if (mixSeed) mixedGenerator_ = MixedRoll{*mixSeed};
}

// The index belongs to one helper list, so both are replaced together. Alerts already in line
// stay.
void HelperCenter::setCatalog(content::HelperCatalog catalog) {
    catalog_ = std::move(catalog);
    index_ = content::CanonicalIndex(catalog_.helpers);
}

// The rules draw apart from mixed delivery, so that a fact shown never moves a seeded delivery pick.
MixedRoll HelperCenter::ruleDrawsOf(std::optional<std::uint64_t> mixSeed) {
    // Inverting the bits gives a second seed that is repeatable yet differs from the first: 5
    // becomes 18446744073709551610.
    if (mixSeed) return MixedRoll{~*mixSeed};
    std::uint64_t seed = 0;
    // Held by name: a range over a temporary's member would read the bytes after it is gone.
    const core::Uuid random = core::Uuid::random();
    // Each step shifts the older bytes up by eight bits, so of the UUID's 16 bytes the last eight
    // make up the seed.
    for (const auto byte : random.bytes())
        seed = (seed << 8U) | byte;
    return MixedRoll{seed};
}

bool HelperCenter::isOn(std::string_view helperId) const {
    // `this->` is needed because the new local of the same name already hides the method in its
    // own initializer.
    const content::HelperDefinition* helper = this->helper(helperId);
    return helper != nullptr && preferences_.isOn(*helper);
}

signals::SignalKinds HelperCenter::neededSources() const {
    signals::SignalKinds kinds;
    for (const auto& helper : catalog_.helpers) {
        if (!preferences_.isOn(helper)) continue;
        // A helper without a rule adds nothing; the same two tests decide in `evaluate` which
        // rules run.
        if (const auto rule = rules_.find(helper.id); rule != rules_.end()) kinds |= rule->second->sources();
    }
    return kinds;
}

std::vector<HelperAlert> HelperCenter::evaluate(core::Date now, const core::Calendar& calendar,
                                                const signals::SignalSnapshot& snapshot,
                                                const std::vector<signals::SignalEvent>& events,
                                                const HelperState& state, Situation situation,
                                                std::string_view locale) {
    // One context serves every rule: only the options and the definition change between them.
    HelperContext context{.now = now,
                          .calendar = calendar,
                          .snapshot = snapshot,
                          .events = rateLimitSay(events, now),
                          .options = {},
                          .definition = nullptr,
                          .state = state,
                          .locale = std::string(locale),
                          .draw = ruleDraws_.next()};
    // Comes before the rules and the choice of the next alert, so nothing already resolved is
    // picked. It looks at all events, not just those the speech limit let through.
    withdrawResolved(events, snapshot);

    std::vector<HelperAlert> made;
    for (const auto& helper : catalog_.helpers) {
        const auto rule = rules_.find(helper.id);
        if (rule == rules_.end() || !preferences_.isOn(helper)) continue;
        context.options = HelperOptions(helper, preferences_.setting(helper.id).options);
        context.definition = &helper;
        std::ranges::move(rule->second->evaluate(context), std::back_inserter(made));
    }
    // The summary has no "updates" parameter, so it is queued like any fresh alert.
    if (auto summary = speechSummary(now)) made.push_back(std::move(*summary));

    std::vector<HelperAlert> updates;
    std::vector<HelperAlert> fresh;
    for (HelperAlert& alert : made)
        (alert.params.contains("updates") ? updates : fresh).push_back(std::move(alert));
    // Fresh alerts go in before the updates are applied, so an update raised in the same pass can
    // find its target in the queue. Choosing the next alert comes last and sees the merged
    // content.
    enqueue(std::move(fresh), now);
    std::vector<HelperAlert> out = applyUpdates(std::move(updates), now);
    std::ranges::move(next(now, situation), std::back_inserter(out));
    return out;
}

// Speech dropped by the limit is summed up once a minute has passed since the first drop, under
// the helper that says what scripts send.
std::optional<HelperAlert> HelperCenter::speechSummary(core::Date now) {
    if (sayOverflow_ <= 0 || !sayOverflowSince_ || now.since(*sayOverflowSince_) < 60) return std::nullopt;
    const auto teller = std::ranges::find_if(catalog_.helpers, [](const content::HelperDefinition& entry) {
        return entry.handledAs(content::helperHandling::sumsHeldSpeech);
    });
    // Leaving here keeps the count and its start, so the summary can still come once a catalogue
    // has such a helper.
    if (teller == catalog_.helpers.end()) return std::nullopt;
    // Whole seconds make the dedupe key differ between summaries: at 1000.9 it is
    // "say-overflow-1000".
    const auto seconds = static_cast<std::int64_t>(std::trunc(now.secondsSince1970));
    const CardContent card{
        .title = content::L("{count, plural, one {# more alert} other {# more alerts}}",
                            {{"count", std::to_string(sayOverflow_)}}),
        .body = content::L("From your scripts"),
        .actions = {CardAction{.id = "dismiss", .label = "OK"}},
    };
    HelperAlert summary = HelperAlert::make(teller->id, "say-overflow-" + std::to_string(seconds),
                                            Urgency::normal, card, now, now.adding(3600), "helper.say");
    sayOverflow_ = 0;
    sayOverflowSince_.reset();
    return summary;
}

bool HelperCenter::isResolved(const HelperAlert& alert, const std::vector<signals::SignalEvent>& events,
                              const signals::SignalSnapshot& snapshot) const {
    // Without a rule for its helper an alert never counts as resolved.
    const auto rule = rules_.find(alert.helper);
    return rule != rules_.end() && rule->second->resolves(alert, events, snapshot);
}

void HelperCenter::withdrawResolved(const std::vector<signals::SignalEvent>& events,
                                    const signals::SignalSnapshot& snapshot) {
    const auto resolved = [&](const HelperAlert& alert) { return isResolved(alert, events, snapshot); };
    std::erase_if(queue_, resolved);
    std::erase_if(heldBack_, resolved);
    std::erase_if(snoozed_, [&](const Snoozed& s) { return resolved(s.alert); });
    // Recent entries without a badge stay as history even when their cause is gone.
    std::erase_if(recent_, [&](const RecentItem& item) { return item.badge && resolved(item.alert); });
    if (showing_ && resolved(*showing_)) {
        // Moving out of the optional leaves it engaged, so `clearShowing` has to follow.
        withdrawnShowing_.push_back(std::move(*showing_));
        clearShowing();
    }
}

std::vector<HelperAlert> HelperCenter::takeWithdrawn() {
    // The exchange leaves the list empty, so each withdrawn alert is handed out once.
    return std::exchange(withdrawnShowing_, {});
}

// An update takes the place of the alert it updates: on screen it keeps that alert's style and is
// silent; in the queue it keeps that alert's place and age. An update of nothing is dropped.
std::vector<HelperAlert> HelperCenter::applyUpdates(std::vector<HelperAlert> updates, core::Date now) {
    std::vector<HelperAlert> replacedOnScreen;
    for (HelperAlert& update : updates) {
        // `evaluate` sends only alerts with this parameter here, so `at` finds it.
        const std::string key = update.params.at("updates");
        if (showing_ && updatedBy(*showing_, key)) {
            const HelperAlert shown = std::move(*showing_);
            // The update has an id of its own; this tells the caller which card it stands in for.
            update.params["replaces"] = shown.id.text();
            update.delivery = shown.delivery;
            update.silenced = shown.silenced;
            update.sound = false;
            update.alsoNotify = false;
            showing_ = update;
            showingSince_ = now;
            // Swapped in place: a card in sight shows the update at once, one waiting still waits.
            if (showingSeenAt_) showingSeenAt_ = now;
            // Drops the old entry so that the recent list doesn't hold both the alert and its
            // update.
            std::erase_if(recent_, [&](const RecentItem& item) { return item.alert.id == shown.id; });
            recent_.insert(recent_.begin(), RecentItem{.alert = update, .at = shown.createdAt});
            replacedOnScreen.push_back(std::move(update));
            continue;
        }
        const auto queued =
            std::ranges::find_if(queue_, [&](const HelperAlert& q) { return updatedBy(q, key); });
        if (queued != queue_.end()) {
            // The age is copied before the slot is overwritten, as the assignment below would lose
            // it.
            update.createdAt = queued->createdAt;
            *queued = std::move(update);
        }
    }
    return replacedOnScreen;
}

} // namespace kobble::helpers
