/*
 * Follows one plug-in from its event to the end of the watch time and tells what the charger
 * delivers. The plug event stores the start time and clears what was shown before; later passes
 * compose a card from the current power reading and compare its signature with the one last shown.
 * The first card sets a root key, and changed readings give further alerts that refer to it. An
 * unplug event or the end of the watch time clears the start time, and without it a pass gives
 * nothing.
 */
#include "helpers/rules/device/ChargerRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kobble::helpers {

namespace {

// The plug-in is watched this long while the power figures settle.
constexpr double watchSeconds = 180;
// Used twice: as the wait for a wattage after the plug-in, and as the least time between two
// cards.
constexpr double settleSeconds = 3;
// The first card is not counted, so one plug-in gives at most seven alerts.
constexpr int maxUpdates = 6;
constexpr std::string_view middleDot = " \u00b7 ";

// The limit is exclusive: with "Under 45" a 44 W charger is slow and a 45 W one is not. "Off"
// gives 0, which no wattage from 0 up falls below; an unknown choice gives 30.
int slowWatts(const std::string& choice) {
    if (choice == "Off") return 0;
    if (choice == "Under 45") return 45;
    if (choice == "Under 60") return 60;
    return 30;
}

template <class Event>
bool holds(const std::vector<signals::SignalEvent>& events) {
    return std::ranges::any_of(events, [](const auto& event) { return std::holds_alternative<Event>(event); });
}

std::string joinedBy(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += separator;
        text += item;
    }
    return text;
}

// The charge status: why it does not charge, or how fast it does.
std::optional<std::string> statusLine(const signals::PowerState& power, bool chargingNow) {
    using content::L;
    // The charging flag outweighs the note, so a reading that has both is told as charging.
    if (power.chargeNote == signals::PowerState::ChargeNote::notCharging && !chargingNow) {
        return L("Plugged in, but not charging right now");
    }
    // Compared before rounding: 0.6 W would show as 1 W but counts as no figure, and the line
    // falls back to plain "Charging".
    if (power.batteryWatts && *power.batteryWatts >= 1) {
        if (!chargingNow) return std::nullopt;
        std::string line = L("Charging at {watts} W", {{"watts", digits(rounded(*power.batteryWatts))}});
        if (power.systemWatts && *power.systemWatts >= 1) {
            line += middleDot;
            line += L("your computer is using {watts} W", {{"watts", digits(rounded(*power.systemWatts))}});
        }
        return line;
    }
    if (chargingNow) return L("Charging");
    return std::nullopt;
}

// Volts and amps, the adapter's name when its wattage is unknown, and whether it is USB-C.
std::optional<std::string> detailsLine(const signals::PowerState& power) {
    std::vector<std::string> items;
    if (power.adapterVolts && power.adapterAmps) {
        items.push_back(content::L("{volts} V · {amps} A", {{"volts", ChargerRule::trimmed(*power.adapterVolts)},
                                                             {"amps", ChargerRule::trimmed(*power.adapterAmps)}}));
    }
    // Put in front, so that the name comes before volts and amps.
    if (!power.adapterWatts && power.adapterName && !power.adapterName->empty()) {
        items.insert(items.begin(), *power.adapterName);
    }
    if (power.adapterKind) {
        if (lowerText(*power.adapterKind).contains("pd")) items.push_back(content::L("USB-C"));
    }
    if (items.empty()) return std::nullopt;
    return joinedBy(items, middleDot);
}

} // namespace

// Whole values print without decimals; the bound keeps the cast within the range of long long.
// Others get one rounded decimal, so 14.96 gives "15.0".
std::string ChargerRule::trimmed(double value) {
    if (value == std::trunc(value) && std::abs(value) < 1e15) return digits(static_cast<long long>(value));
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Uses no state of the rule, so equal readings at the same time with the same options give the
// same card. The params grow while the lines are composed, and later lines read what earlier ones
// added.
ChargerRule::Info ChargerRule::info(const signals::PowerState& power, const HelperContext& context) {
    using content::L;
    TextMap params{{"watts", power.adapterWatts ? digits(*power.adapterWatts) : std::string()},
                   {"name", power.adapterName ? *power.adapterName : L("Charger")},
                   {"level", digits(power.level)}};
    // A charger of unknown wattage never counts as slow.
    const bool slow = power.adapterWatts.value_or(999) < slowWatts(context.options.string("slow"));
    const bool full = power.fullyCharged == true;
    // A full battery outweighs the charging flag.
    const bool chargingNow = power.charging && !full;
    std::string title = power.adapterWatts ? L("{watts} W charger connected", params) : L("Plugged in");

    std::vector<std::string> lines;
    if (full) {
        lines.push_back(L("Battery full"));
    } else {
        if (auto status = statusLine(power, chargingNow)) lines.push_back(std::move(*status));
        std::string level = HelperContext::say(content::LK("Battery {level}%"), params);
        // 90 minutes at 14:00 gives a full time of 15:30. "hours" is set here alone, and the
        // slow-charger line below depends on it.
        if (power.minutesToFull) {
            const double seconds = *power.minutesToFull * 60.0;
            params["time"] = context.time(context.now.adding(seconds));
            params["hours"] = Format::hours(seconds);
            level += middleDot;
            level += L("full by {time} ({hours} h)", params);
        } else if (chargingNow) {
            level += middleDot;
            level += L("working out when you'll be full");
        }
        lines.push_back(std::move(level));
    }
    if (auto details = detailsLine(power)) lines.push_back(std::move(*details));
    using Note = signals::PowerState::ChargeNote;
    if (power.chargeNote == Note::slow) lines.push_back(L("Charging slowly: this charger can't keep up"));
    if (power.chargeNote == Note::warm) lines.push_back(L("Charging is held back while the battery is warm"));

    if (slow) {
        title = L("Slow charger: {watts} W", params);
        // A full battery or a missing estimate leaves "hours" unset, and the slow card then goes
        // without this line.
        if (const auto hours = params.find("hours"); hours != params.end()) {
            lines.insert(lines.begin(), L("About {hours} h to full", {{"hours", hours->second}}));
        }
    }
    params["slow"] = slow ? "true" : "false";
    // Made from the visible text, so a change the user could not see causes no update, while a
    // shifted full-by time does.
    std::string signature = title + "#" + joinedBy(lines, "|");
    return {std::move(title), joinedBy(lines, "\n"), std::move(params), slow, std::move(signature)};
}

std::vector<HelperAlert> ChargerRule::evaluate(const HelperContext& context) {
    // Both in one batch count as unplugged.
    if (holds<signals::event::ChargerUnplugged>(context.events)) {
        pluggedAt_.reset();
        rootKey_.reset();
        return {};
    }
    // Clearing the root key makes the next card a first card again, even when the last plug-in had
    // shown one.
    if (holds<signals::event::ChargerPlugged>(context.events)) {
        pluggedAt_ = context.now;
        rootKey_.reset();
        shownSignature_.clear();
        lastShown_.reset();
        updates_ = 0;
    }
    if (!pluggedAt_) return {};
    const signals::PowerState& power = context.snapshot.power;
    // The start time is kept here, so a snapshot that still says "on battery" just after the plug
    // event delays the card instead of losing it.
    if (!power.hasBattery || power.onBattery) return {};
    const double age = context.now.since(*pluggedAt_);
    if (age > watchSeconds) {
        pluggedAt_.reset();
        return {};
    }
    // The wattage usually arrives within seconds.
    if (age < settleSeconds && !power.adapterWatts) return {};
    Info shown = info(power, context);
    // Returns before a root key is set: if the wattage turns out slow later in the watch time,
    // that card is the first one.
    if (!shown.slow && !context.options.boolean("everyTime")) return {};

    const auto make = [&](std::string key, TextMap params) {
        CardContent card = context.card(shown.params);
        card.title = shown.title;
        card.body = shown.body;
        return context.alert(std::move(key), shown.slow ? Urgency::normal : Urgency::low, std::move(params), 600,
                             std::move(card), shown.slow ? "helper.charger.slow" : "helper.charger");
    };
    if (!rootKey_) {
        rootKey_ = "charger-" + secondsStamp(*pluggedAt_);
        shownSignature_ = shown.signature;
        lastShown_ = context.now;
        return {make(*rootKey_, shown.params)};
    }
    // A change held back by the time gap is not lost: the shown signature stays the old one, so a
    // later pass in the watch time finds the difference again.
    if (shown.signature == shownSignature_ || updates_ >= maxUpdates || !lastShown_ ||
        context.now.since(*lastShown_) < settleSeconds) {
        return {};
    }
    // Raised before the key is built, so the first update ends in "-u1" and each update's key
    // differs from the root key.
    ++updates_;
    shownSignature_ = shown.signature;
    lastShown_ = context.now;
    TextMap params = shown.params;
    // The root key, not the key of the previous update, so all updates point to the same first
    // card.
    params["updates"] = *rootKey_;
    return {make(*rootKey_ + "-u" + digits(updates_), std::move(params))};
}

bool ChargerRule::resolves(const HelperAlert& /*alert*/, const std::vector<signals::SignalEvent>& events,
                           const signals::SignalSnapshot& snapshot) const {
    // The snapshot is asked as well, so the card also ends when the batch holds no unplug event
    // but the computer runs on battery.
    return anyEvent<signals::event::ChargerUnplugged>(events) ||
           (snapshot.power.hasBattery && snapshot.power.onBattery);
}

} // namespace kobble::helpers
