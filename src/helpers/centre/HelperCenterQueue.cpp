/*
 * Decides which waiting alert comes on screen next, in what style and with what sound. Alerts
 * enter through enqueue, which drops repeats, and wait in queue_ until next is called; it returns
 * at most one alert per call, after decide has weighed the situation and the preferences. Ordinary
 * alerts share an hourly budget, and those over it move to heldBack_ and later come as one card.
 * show records each delivery in the showing fields, which held reads on later calls to keep cards
 * apart, while cardWaits, cardSeen and clearShowing update them.
 */
#include "helpers/centre/HelperCenter.hpp"
#include "content/catalogs/helpers/HelperHandling.hpp"
#include "content/text/Localization.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

constexpr double dedupeWindow = 86400;
constexpr double hour = 3600;
constexpr std::size_t recentKept = 50;
constexpr std::size_t mixedPicksKept = 64;
constexpr std::size_t mixedHistoryKept = 2;

bool urgent(const HelperAlert& alert) {
    return alert.urgency == Urgency::urgent;
}

constexpr double breath = 5;
// How long a card that stays until it is closed, or one waiting for a clear place, keeps the next
// alert back when nothing says it was closed.
constexpr double unseenBlock = 605;

} // namespace

// Needs showing_ and showingSince_ to be set. Once the card has been seen the clock runs from that
// moment, otherwise from when it was put up: a seen card with a stay of 10 seconds blocks for 10 +
// 5 = 15 seconds.
HelperCenter::Held HelperCenter::held(core::Date now) const {
    const auto stay = stays(showing_->delivery, showing_->urgency);
    if (showingSeenAt_) {
        const double inSight = now.since(*showingSeenAt_);
        if (stay) return inSight < *stay + breath ? Held::all : Held::none;
        // Held open, it keeps the rest back until it is closed: only an urgent alert comes after
        // the usual block, in its place.
        return inSight < unseenBlock ? Held::all : Held::allButUrgent;
    }
    // Not seen yet: a card waiting for a place, or one with no fixed stay, gives way to everything
    // after 605 seconds, so a card whose end is not reported cannot block the queue for good.
    if (showingWaits_ || !stay) return now.since(*showingSince_) < unseenBlock ? Held::all : Held::none;
    return now.since(*showingSince_) < *stay + breath ? Held::all : Held::none;
}

void HelperCenter::putOnScreen(HelperAlert alert, core::Date now) {
    showing_ = std::move(alert);
    showingSince_ = now;
    showingWaits_ = false;
    showingSeenAt_.reset();
}

void HelperCenter::clearShowing() {
    showing_.reset();
    showingSince_.reset();
    showingWaits_ = false;
    showingSeenAt_.reset();
}

void HelperCenter::cardWaits(const core::Uuid& alertId) {
    if (showing_ && showing_->id == alertId && !showingSeenAt_) showingWaits_ = true;
}

// The first report counts and later ones do not restart the clock; an id other than the showing
// card's, such as a late report on an earlier card, changes nothing.
void HelperCenter::cardSeen(const core::Uuid& alertId, core::Date now) {
    if (showing_ && showing_->id == alertId && !showingSeenAt_) showingSeenAt_ = now;
}

void HelperCenter::enqueue(std::vector<HelperAlert> alerts, core::Date now) {
    // Old keys go first so that a repeat is let in again after 24 hours. try_emplace leaves the
    // first time in place, so repeats in between do not lengthen the wait.
    std::erase_if(seen_, [&](const auto& entry) { return now.since(entry.second) >= dedupeWindow; });
    for (HelperAlert& alert : alerts) {
        if (!seen_.try_emplace(alert.dedupeKey, now).second) continue;
        // A newer alert with the same latestOf value from the same helper replaces the one still
        // in queue_; those in heldBack_ and snoozed_ stay.
        if (const auto latest = alert.params.find(std::string(HelperAlert::latestOf)); latest != alert.params.end()) {
            std::erase_if(queue_, [&](const HelperAlert& waiting) {
                const auto of = waiting.params.find(std::string(HelperAlert::latestOf));
                return waiting.helper == alert.helper && of != waiting.params.end() && of->second == latest->second;
            });
        }
        queue_.push_back(std::move(alert));
    }
}

std::vector<HelperAlert> HelperCenter::next(core::Date now, Situation situation) {
    // Snoozed alerts that are due go straight into queue_, past the repeat check in enqueue, where
    // the key of their original may still be held.
    const auto due =
        std::ranges::stable_partition(snoozed_, [&](const Snoozed& s) { return s.fireAt > now; });
    for (auto it = due.begin(); it != due.end(); ++it)
        queue_.push_back(std::move(it->alert));
    snoozed_.erase(due.begin(), due.end());
    // What the user asked for comes late rather than not at all.
    std::erase_if(queue_, [&](const HelperAlert& alert) { return alert.validUntil < now && !asked(alert); });

    const Held onScreen = showing_ ? held(now) : Held::none;
    if (onScreen == Held::all) return {};
    if (onScreen == Held::none) clearShowing();
    std::ranges::stable_sort(queue_, [](const HelperAlert& a, const HelperAlert& b) {
        if (a.urgency != b.urgency) return a.urgency > b.urgency;
        return a.createdAt < b.createdAt;
    });
    std::erase_if(shownNonUrgent_, [&](core::Date at) { return now.since(at) >= hour; });
    const bool hourFull = shownNonUrgent_.size() >= maxNonUrgentPerHour;

    for (auto it = queue_.begin(); it != queue_.end();) {
        if (onScreen == Held::allButUrgent && !urgent(*it)) {
            ++it;
            continue;
        }
        // What must wait stays in queue_ and is weighed again on the next call, so it neither uses
        // the budget nor lands among the held back.
        const Decision decision = decide(*it, situation);
        if (!decision.show) {
            ++it;
            continue;
        }
        const bool budgeted = !urgent(*it) && !asked(*it);
        if (budgeted && hourFull) {
            // Kept back, in sight in the recent list, until the hour has room; the rest may still come.
            addRecent({.alert = *it, .at = now, .badge = true});
            heldBack_.push_back(std::move(*it));
            it = queue_.erase(it);
            continue;
        }
        // There is room in the hour, so the scan ends and the held-back card is tried below.
        // Urgent or asked-for alerts sorted before this one have already had their turn.
        if (budgeted && !heldBack_.empty()) break; // what was kept back goes first
        HelperAlert alert = std::move(*it);
        queue_.erase(it);
        const bool sayLate = asked(alert);
        return {show(std::move(alert), decision, situation, now, sayLate)};
    }
    if (onScreen == Held::allButUrgent || hourFull || heldBack_.empty()) return {};
    const Decision decision = decide(heldBack_.front(), situation);
    if (!decision.show) return {};
    // Read before takeHeldBack empties the list. A lone alert comes as itself and may say how late
    // it is; a bundle does not.
    const bool alone = heldBack_.size() == 1;
    return {show(takeHeldBack(now), decision, situation, now, alone)};
}

HelperAlert HelperCenter::show(HelperAlert alert, Decision decision, Situation situation, core::Date now,
                               bool sayLate) {
    // Asked-for alerts are counted here too, although next does not hold them to the limit. The
    // same now goes into showingSince_, and hold relies on the two being equal to find this entry.
    if (!urgent(alert)) shownNonUrgent_.push_back(now);
    alert.params.erase("lateNote");
    if (const double late = now.since(alert.createdAt); sayLate && late >= lateAfter) {
        // Whole minutes, rounded down: 5400 seconds reads as 90 minutes, and 179 minutes reads as
        // 179 / 60 = 2 hours.
        const auto minutes = static_cast<std::int64_t>(late / 60);
        alert.params["lateNote"] =
            minutes < 120
                ? content::L("{minutes, plural, one {This comes # minute late.} other {This comes # minutes late.}}",
                             {{"minutes", content::LN(minutes)}})
                : content::L("{hours, plural, one {This comes # hour late.} other {This comes # hours late.}}",
                             {{"hours", content::LN(minutes / 60)}});
    }
    // Set before putOnScreen copies the alert, since held works out the stay from the delivery of
    // the showing card.
    alert.delivery = decision.style;
    alert.sound = decision.sound;
    alert.silenced = urgent(alert) && situation.quietHours;
    alert.alsoNotify = urgent(alert) && situation.zidaHidden && preferences_.alsoNotify;
    putOnScreen(alert, now);
    lastShownAt_ = now;
    addRecent({.alert = alert, .at = now});
    return alert;
}

HelperAlert HelperCenter::takeHeldBack(core::Date now) {
    std::vector<HelperAlert> held = std::exchange(heldBack_, {});
    std::erase_if(recent_, [&](const RecentItem& item) {
        return item.badge && std::ranges::any_of(held, [&](const HelperAlert& a) { return a.id == item.alert.id; });
    });
    if (held.size() == 1) return std::move(held.front());
    std::string titles;
    for (std::size_t i = 0; i < std::min(held.size(), heldTitlesNamed); ++i)
        titles += (i == 0 ? "" : " \u00B7 ") + held[i].card.title;
    const CardContent card{
        .title = content::L("{count, plural, one {# alert waited for you} other {# alerts waited for you}}",
                            {{"count", content::LN(static_cast<std::int64_t>(held.size()))}}),
        .body = titles,
        .actions = {CardAction{.id = "dismiss", .label = "OK"}},
    };
    // The bundle is a new alert that borrows helper, line key and creation time from the first one
    // held, so it must be built before the loop below moves the alerts out.
    HelperAlert bundle = HelperAlert::make(held.front().helper, "held-" + secondsStamp(now), Urgency::normal, card,
                                           held.front().createdAt, now.adding(hour), held.front().lineKey);
    // Told by the card that names them, so they are no longer kept for later.
    for (HelperAlert& alert : held) addRecent({.alert = std::move(alert), .at = now});
    return bundle;
}

void HelperCenter::addRecent(RecentItem item) {
    recent_.insert(recent_.begin(), std::move(item));
    if (recent_.size() > recentKept) recent_.resize(recentKept);
}

// Weighs the quiet situations in order, and the first that says wait ends it. The studio holds
// back even urgent alerts, and so does a quieted call unless the alert's handling says otherwise.
// Not const, because deliveryStyle may draw a mixed pick, which is remembered for the next look at
// the alert.
HelperCenter::Decision HelperCenter::decide(const HelperAlert& alert, Situation situation) {
    if (situation.studio) return Decision::wait();
    DeliveryStyle style = deliveryStyle(alert);
    bool sound = soundOn(alert, style);
    const bool isUrgent = urgent(alert);

    // Returns either way, so under a quieted full screen the checks for calls, quiet hours and
    // focus below are not reached.
    if (situation.fullScreen && preferences_.quietFullScreen) {
        if (handledAs(alert, content::helperHandling::peeksInFullScreen) || isUrgent)
            return Decision::shown(DeliveryStyle::peek, false);
        return Decision::wait();
    }
    if (situation.call && preferences_.quietCalls && !handledAs(alert, content::helperHandling::showsInCalls))
        return Decision::wait();
    if (situation.call) sound = false;
    if (situation.quietHours && preferences_.quietHours) {
        if (!isUrgent) return Decision::wait();
        style = DeliveryStyle::peek;
        sound = false;
    }
    if (situation.focus && !isUrgent && !handledAs(alert, content::helperHandling::showsInFocus))
        return Decision::wait();
    if (situation.macFocus && preferences_.quietMacFocus && !isUrgent) return Decision::wait();
    return Decision::shown(style, sound);
}

// The helper's own setting wins, then its "how" option, then mixed delivery, then a general
// preference for peek. Below that, walkIn on an alert counts as no wish of its own and takes the
// general preference.
DeliveryStyle HelperCenter::deliveryStyle(const HelperAlert& alert) {
    if (const auto own = preferences_.setting(alert.helper).delivery) return *own;
    if (const auto how = optionValue(alert.helper, "how")) {
        if (const auto style = styleFromOptionLabel(how->stringValue().value_or(""))) return *style;
    }
    if (preferences_.mixedDelivery && !handledAs(alert, content::helperHandling::ownScene))
        return mixedStyle(alert);
    if (preferences_.delivery == DeliveryStyle::peek) return DeliveryStyle::peek;
    return alert.delivery == DeliveryStyle::walkIn ? preferences_.delivery : alert.delivery;
}

// next may weigh a waiting alert many times, so the pick is stored by alert id and stays the same
// until 64 newer picks push it out.
DeliveryStyle HelperCenter::mixedStyle(const HelperAlert& alert) {
    if (urgent(alert)) return DeliveryStyle::runIn;
    if (const auto picked = mixedPicks_.find(alert.id); picked != mixedPicks_.end()) return picked->second;

    const bool fitsABanner = alert.card.actions.empty() && alert.card.bannerText().has_value();
    const auto options = MixedDelivery::options(alert.urgency, fitsABanner);
    std::uint64_t total = 0;
    for (const auto& option : options)
        total += static_cast<std::uint64_t>(option.weight);
    // Without a seed the alert's own id is the roll, so a pick never depends on call order.
    const auto& bytes = alert.id.bytes();
    // With bytes 1 and 5 the draw is 256 + 5 = 261; for weights 3, 1 and 2 that is 261 % 6 = 3,
    // which passes the first option and lands on the second.
    const std::uint64_t draw =
        mixedGenerator_ ? mixedGenerator_->next() : (std::uint64_t{bytes[0]} << 8U) | bytes[1];
    const DeliveryStyle style = MixedDelivery::pick(options, total == 0 ? 0 : draw % total, mixedHistory_);

    mixedPicks_[alert.id] = style;
    mixedOrder_.push_back(alert.id);
    if (mixedOrder_.size() > mixedPicksKept) {
        mixedPicks_.erase(mixedOrder_.front());
        mixedOrder_.erase(mixedOrder_.begin());
    }
    mixedHistory_.push_back(style);
    if (mixedHistory_.size() > mixedHistoryKept) mixedHistory_.erase(mixedHistory_.begin());
    return style;
}

bool HelperCenter::soundOn(const HelperAlert& alert, DeliveryStyle style) const {
    if (const auto own = preferences_.setting(alert.helper).sound) return *own;
    if (const auto sound = optionValue(alert.helper, "sound")) {
        const bool* on = std::get_if<bool>(&sound->payload());
        return on != nullptr && *on;
    }
    return style == DeliveryStyle::runIn;
}

// No result means the helper or the option is not defined, so the caller falls through to its next
// source; a defined option without a value gives a default JSONValue instead.
std::optional<content::JSONValue> HelperCenter::optionValue(std::string_view helperId,
                                                            std::string_view optionId) const {
    const content::HelperDefinition* helper = this->helper(helperId);
    if (helper == nullptr || helper->option(optionId) == nullptr) return std::nullopt;
    const HelperOptions options(*helper, preferences_.setting(helperId).options);
    const auto found = options.values.find(std::string(optionId));
    return found == options.values.end() ? content::JSONValue{} : found->second;
}

} // namespace kobble::helpers
