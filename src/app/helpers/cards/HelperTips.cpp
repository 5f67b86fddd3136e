/*
 * Decides at each tick whether a pet should offer a tip, and builds the card for it. The one-time
 * command line tip goes first; otherwise the best ranked helper that passes the filters for
 * choice, history and network is offered. What was told is written to the settings, and later
 * ticks read it back to keep the spacing and avoid repeats. The answer to a card arrives in
 * startFromTip, which switches the helper on or opens its options.
 */
#include "app/helpers/cards/HelperTips.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/network/NetworkUses.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/Brain.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "signals/SignalSnapshot.hpp"
#include "content/text/Localization.hpp"
#include "helpers/options/HelperOptions.hpp"

#include <algorithm>
#include <array>

namespace kobble::app {

namespace {

using content::L;

constexpr std::array<std::string_view, 6> plainNeeds{"Calendar",         "Reminders", "Rough location",
                                                     "Contacts",         "Downloads folder", "Internet"};

// Shared by the three kinds of card: they go out under the helper name "fact" at low urgency, with
// a time limit 600 seconds from now.
helpers::HelperAlert tipAlert(std::string dedupeKey, helpers::CardContent card, core::Date now,
                              std::map<std::string, std::string> params = {}) {
    return helpers::HelperAlert::make("fact", std::move(dedupeKey), helpers::Urgency::low, std::move(card), now,
                                      now.adding(HelperTips::cardSeconds), std::nullopt, std::move(params));
}

// Idle for less than this, the user is at the computer.
constexpr double presentBelow = 120;

} // namespace

HelperTips::HelperTips(const Doors& doors, const Helpers& centre)
    : household_(doors.household), changes_(doors.changes), voice_(doors.voice), online_(doors.online),
      desktop_(doors.desktop), windows_(doors.windows), centre_(centre) {}

bool HelperTips::userFree() const {
    // One snapshot serves both the idle time and the quiet test, so both judge the same moment.
    const auto snapshot = desktop_.snapshot();
    return snapshot.idleSeconds < presentBelow && !desktop_.keepQuiet(snapshot) && !voice_.showingCard() &&
           !household_.brain().household.outZida().empty();
}

// The change works on a copy that then replaces the settings as a whole, so it must touch only the
// object it is handed.
void HelperTips::changeSettings(const std::function<void(AppSettings&)>& change) {
    AppSettings next = household_.settings();
    change(next);
    changes_.setSettings(std::move(next));
}

void HelperTips::switchOn(const std::string& helperId) {
    auto preferences = household_.preferences();
    preferences.update(helperId, [](helpers::HelperSetting& setting) { setting.on = true; });
    changes_.setPreferences(std::move(preferences));
}

bool HelperTips::introduced() const {
    const AppSettings& s = household_.settings();
    return s.welcomeShown && s.helperIntroShown && s.holdIntroShown;
}

bool HelperTips::shellTipDue(core::Date now) const {
    const AppSettings& s = household_.settings();
    if (!s.helperTips || s.siriTipShown || !s.onboardingDone || !introduced()) return false;
    // With no tip told yet this one is due as soon as the introductions are over; after a tip at
    // 08:00 it waits until 19:00.
    return !s.lastTipAt || now.since(*s.lastTipAt) >= shellSpacing;
}

const content::HelperDefinition* HelperTips::nextTip(core::Date now) const {
    const AppSettings& s = household_.settings();
    if (!s.helperTips || s.tipsTold.size() >= mostTips || !s.onboardedAt || !introduced()) return nullptr;
    if (household_.brain().household.day < 2) return nullptr;
    // Counts from the last tip of either kind, or from onboarding when there was none: a command
    // line tip at 08:00 on Monday holds helper tips back until 04:00 on Wednesday.
    if (now.since(s.lastTipAt.value_or(*s.onboardedAt)) < helperSpacing) return nullptr;
    const auto found = candidates();
    return found.empty() ? nullptr : found.front();
}

std::vector<const content::HelperDefinition*> HelperTips::candidates() const {
    const auto groups = household_.preferences().groups;
    std::vector<const content::HelperDefinition*> kept;
    for (const auto& helper : centre_.catalog().helpers) {
        if (isTipWorthy(helper)) kept.push_back(&helper);
    }
    const auto rank = [&groups](const content::HelperDefinition* helper) {
        if (groups.contains(helper->group)) return 0;
        return helper->group == "everyone" ? 1 : 2;
    };
    // Helpers from the user's chosen groups come first, then "everyone", then the rest; the stable
    // sort keeps catalogue order within a rank. With only group y chosen, A in x, B in everyone
    // and C in y come out as C, B, A.
    std::ranges::stable_sort(kept, {}, rank);
    return kept;
}

bool HelperTips::isTipWorthy(const content::HelperDefinition& helper) const {
    const auto preferences = household_.preferences();
    if (preferences.isWaiting(helper) || preferences.isOn(helper)) return false;
    if (preferences.setting(helper.id).on == false) return false; // switched off by the user
    if ((std::ranges::find(household_.settings().tipsTold, helper.id) != household_.settings().tipsTold.end())) return false;
    // A helper passed over for lack of a network is not marked as told, so it can come up again
    // once the computer is online.
    return online_.online() || !NetworkUses::needsOnline(helper);
}

// True when switching on alone would not do: the helper needs something outside plainNeeds, or has
// a text or list option whose default reads as empty. The defaults are judged here, not what the
// user has already entered.
bool HelperTips::needsSetup(const content::HelperDefinition& helper) {
    if (helper.needs && !(std::ranges::find(plainNeeds, *helper.needs) != plainNeeds.end())) return true;
    using Kind = content::HelperOptionDefinition::Kind;
    return std::ranges::any_of(helper.options, [](const content::HelperOptionDefinition& option) {
        if (option.kind != Kind::text && option.kind != Kind::list) return false;
        return helpers::HelperOptions({{option.id, option.defaultValue}}).string(option.id).empty();
    });
}

helpers::HelperAlert HelperTips::tipCard(const content::HelperDefinition& helper, bool setup, core::Date now) {
    helpers::CardContent card{.title = helper.name, .body = helper.what};
    card.actions = {setup ? helpers::CardAction{"tipSetup", L("Set it up")} : helpers::CardAction{"tipOn", L("Turn it on")},
                    {"dismiss", L("Not now")}};
    // The "tip" parameter carries the helper's id with the card, since the action ids are the same
    // for every helper.
    return tipAlert("tip-" + helper.id, std::move(card), now, {{"tip", helper.id}});
}

// Where the original speaks to a voice assistant, Kobble answers its command line.
helpers::HelperAlert HelperTips::shellCard(core::Date now) {
    helpers::CardContent card{
        .title = L("Talk to me from a terminal"),
        .body = L("Type \u201c{command}\u201d and I'll tell you how your pets are. Type \u201ckobble help\u201d for the rest.",
                  {{"command", "kobble pets"}})};
    card.actions = {{"dismiss", L("Not now")}};
    return tipAlert("tip-siri", std::move(card), now);
}

helpers::HelperAlert HelperTips::switchedOnCard(const content::HelperDefinition& helper, core::Date now) {
    helpers::CardContent card{.title = L("Done. {name} is on.", {{"name", helper.name}})};
    card.actions = {{"dismiss", L("Thanks")}};
    return tipAlert("tip-done-" + helper.id, std::move(card), now);
}

void HelperTips::tick(core::Date now) {
    if (shellTipDue(now)) {
        // A due command line tip holds the turn while the user is busy: no helper tip is tried in
        // its place.
        if (!userFree()) return;
        changeSettings([now](AppSettings& s) {
            s.siriTipShown = true;
            s.lastTipAt = now;
        });
        return voice_.deliverStraight(shellCard(now), false);
    }
    const auto* helper = nextTip(now);
    if (helper == nullptr || !userFree()) return;
    // The pointer leads into the catalogue, so a copy is taken before the settings change, and
    // whatever that sets off, can run.
    const content::HelperDefinition tip = *helper;
    // Stored before the card is handed over: the tip counts as told even if the user never sees
    // it. The id keeps the helper out of later candidates and the list's length counts towards
    // mostTips.
    changeSettings([&tip, now](AppSettings& s) {
        s.tipsTold.push_back(tip.id);
        s.lastTipAt = now;
    });
    voice_.deliverStraight(tipCard(tip, needsSetup(tip), now), false);
}

void HelperTips::startFromTip(const std::string& helperId, bool setup, core::Date now) {
    const auto* helper = centre_.catalog().helper(helperId);
    if (helper == nullptr) return;
    // Opening the options does not switch the helper on, and no confirming card follows.
    if (setup) return windows_.open(windows::HelperOptions{helperId});
    const content::HelperDefinition shown = *helper;
    switchOn(helperId);
    voice_.deliverStraight(switchedOnCard(shown, now), false);
}

} // namespace kobble::app
