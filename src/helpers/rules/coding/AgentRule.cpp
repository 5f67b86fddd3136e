/*
 * Turns agent updates into alerts, pairing the end of a turn with its remembered start to get a
 * duration. Each pass hands its agent events in order to take, which either changes the stored
 * starts or builds an alert, and then drops starts that have grown too old. The starts live in the
 * rule object between passes, so the same instance must see both ends of a turn.
 */
#include "helpers/rules/coding/AgentRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

using Event = signals::AgentUpdate::Event;
using content::L;

// The user looks at the agent's terminal right now, so a card would only be in the way.
bool atTheTerminal(const HelperContext& context, const signals::AgentUpdate& update) {
    // An update that names no desktop id never counts as being at the terminal, so its alert is
    // not held back here.
    const auto terminal = update.desktopId();
    return terminal && context.snapshot.frontAppDesktopId == terminal && context.active(15);
}

std::string eventWord(Event event) { return std::string(core::enumId(event)); }

struct Shown {
    std::string title;
    std::string body;
};

HelperAlert agentAlert(const HelperContext& context, const signals::AgentUpdate& update, Event event,
                       const Shown& shown, Urgency urgency, double validFor) {
    // The "open" action either gets its address or is dropped from the card, so no card offers it
    // without a target.
    const TextMap urls = update.appURL ? TextMap{{"open", *update.appURL}} : TextMap{};
    const std::set<std::string> dropped = update.appURL ? std::set<std::string>{} : std::set<std::string>{"open"};
    CardContent card = context.card({{"agent", update.agent}, {"detail", shown.body}}, urls, dropped);
    card.title = shown.title;
    card.body = shown.body;
    if (event == Event::failed) card.tag = L("FAILED");
    const std::string word = eventWord(event);
    // The key joins event, agent key and the current second, so equal events within one second
    // share a key while later ones get their own.
    return context.alert("agent-" + word + "-" + update.key() + "-" + secondsStamp(context.now), urgency,
                         {{"agent", update.agent}, {"event", word}}, validFor, std::move(card),
                         "helper.agent." + word);
}

// The task and how long the turn took, those present, joined by a middle dot.
std::string detailOf(const signals::AgentUpdate& update, const std::optional<double>& turnSeconds) {
    std::string detail = update.task.value_or("");
    if (turnSeconds) {
        if (!detail.empty()) detail += " \u00b7 ";
        detail += L("took {duration}", {{"duration", Format::duration(*turnSeconds)}});
    }
    return detail;
}

} // namespace

std::optional<HelperAlert> AgentRule::take(const HelperContext& context, const signals::AgentUpdate& update) {
    const std::string key = update.key();
    switch (update.event) {
    case Event::start:
        started_.try_emplace(key, context.now); // a repeated start keeps the first
        return std::nullopt;
    case Event::stop:
        started_.erase(key);
        return std::nullopt;
    case Event::waiting: {
        // Waiting leaves the stored start alone, so the duration told at the end includes the time
        // spent waiting.
        if (!context.options.boolean("waiting") || atTheTerminal(context, update)) return std::nullopt;
        const Shown shown{L("{agent} needs you", {{"agent", update.agent}}),
                          update.task.value_or(L("Waiting for your answer"))};
        return agentAlert(context, update, Event::waiting, shown, Urgency::normal, 1800);
    }
    case Event::done:
    case Event::failed: break;
    }
    std::optional<double> turnSeconds;
    // The start is used up before the checks for quiet below, so a finish that goes untold still
    // ends the turn and the next start is timed afresh.
    if (const auto found = started_.find(key); found != started_.end()) {
        turnSeconds = context.now.since(found->second);
        started_.erase(found);
    }
    const std::string detail = detailOf(update, turnSeconds);
    if (update.event == Event::failed) {
        // A failure is worth a look however short the turn and wherever the user is.
        const Shown shown{L("{agent} hit a problem", {{"agent", update.agent}}),
                          detail.empty() ? L("Worth a look") : detail};
        return agentAlert(context, update, Event::failed, shown, Urgency::normal, 900);
    }
    const auto threshold = HelperOptions::parseDuration(context.options.string("over"));
    // With a threshold of 300 seconds a turn of 120 stays quiet and one of 300 is told. A turn
    // without a known start passes whatever the threshold, while a timed one stays quiet if the
    // threshold gives no value.
    if (turnSeconds && (!threshold || *threshold > *turnSeconds)) return std::nullopt;
    if (atTheTerminal(context, update)) return std::nullopt;
    const Shown shown{L("{agent} finished", {{"agent", update.agent}}), detail.empty() ? L("Ready when you are") : detail};
    return agentAlert(context, update, Event::done, shown, Urgency::low, 900);
}

std::vector<HelperAlert> AgentRule::evaluate(const HelperContext& context) {
    std::vector<HelperAlert> alerts;
    for (const auto& event : context.events) {
        const auto* agent = std::get_if<signals::event::Agent>(&event);
        if (agent == nullptr) continue;
        if (auto alert = take(context, agent->update)) alerts.push_back(std::move(*alert));
    }
    // Runs after the events, so a finish in this pass can still use a start that is due to be
    // forgotten.
    std::erase_if(started_, [&](const auto& entry) { return context.now.since(entry.second) >= forgetAfterSeconds; });
    return alerts;
}

} // namespace kobble::helpers
