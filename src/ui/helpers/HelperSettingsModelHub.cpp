/*
 * Builds the maps that a helper's row, the set-up card and the delivery screen draw from, and
 * carries out what the user does on them. The reading methods take the preferences from the
 * household door at each call and hold nothing between calls. Preference edits all go through
 * `changePreferences`, which changes a copy, stores it and then refreshes. The set-up actions
 * leave the storing to the surroundings and refresh before they answer with an outcome. One table
 * of quiet rules serves both the drawing and the switching, so the two agree on keys and flags.
 */
#include "ui/helpers/HelperSettingsModel.hpp"

#include "ui/kit/Utf8.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/network/NetworkUses.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/text/Localization.hpp"
#include "ui/helpers/OptionEdits.hpp"
#include "ui/kit/OutcomeRunner.hpp"

#include <algorithm>
#include <array>

namespace kobble::ui {

namespace {


using helpers::DeliveryStyle;
using Preferences = helpers::HelperPreferences;

// The quiet rules of the delivery screen, in its order, with the preference each one switches.
struct QuietRule {
    // Handed to the view by `delivery` and looked up again by `setQuiet`.
    std::string_view key;
    std::string_view title;
    // Not read for "quietHours", whose line `delivery` makes from the two stored times.
    std::string_view sub;
    // A pointer to member, so that one loop can read and one lambda can write whichever flag the
    // rule names.
    bool Preferences::* value;
};
// The count is part of the type: a sixth rule won't compile until it is raised, and a count above
// the number of rules would leave rows with a null `value` that `delivery` then dereferences. The
// texts stay English here and go through `content::L` at each draw.
constexpr std::array<QuietRule, 5> quietRules{{
    {"quietFullScreen", content::LK("An app is full screen"), content::LK("Only urgent things get through"),
     &Preferences::quietFullScreen},
    {"quietCalls", content::LK("You're on a call"), content::LK("Meeting alerts only"),
     &Preferences::quietCalls},
    {"quietMacFocus", content::LK("Do not disturb is on"),
     content::LK("Your desktop's own switch. Only whether it's on."), &Preferences::quietMacFocus},
    {"quietHours", content::LK("Quiet hours"), "", &Preferences::quietHours},
    {"alsoNotify", content::LK("Also send desktop notifications"),
     content::LK("For urgent alerts while pets are hidden"), &Preferences::alsoNotify},
}};

// Plain numbers for the time editor; the readable form comes from `shown` in `delivery`.
QVariantMap timeOf(std::string_view text) {
    const auto [hour, minute] = optionEdits::clockOf(text);
    return {{"hour", hour}, {"minute", minute}};
}

} // namespace

// `change` runs to its end before this returns, so callers may capture their arguments by
// reference. The refresh comes after the store because views read afresh on it and would otherwise
// show the old values.
void HelperSettingsModel::changePreferences(const std::function<void(helpers::HelperPreferences&)>& change) {
    helpers::HelperPreferences preferences = household_.preferences();
    change(preferences);
    changes_.setPreferences(std::move(preferences));
    refresh();
}

// An id the catalogue lacks gives an empty map, with no `found` key to ask for.
QVariantMap HelperSettingsModel::row(const QString& helperId) const {
    const content::HelperDefinition* found = helper(helperId);
    if (!found) return {};
    const content::HelperDefinition& h = *found;
    const helpers::HelperPreferences preferences = household_.preferences();
    const bool on = preferences.isOn(h);
    const bool soon = h.isComingSoon();
    // Only a helper that is on is asked what it still needs.
    const std::optional<std::string> missing = on ? surroundings_.missingNeed(h) : std::nullopt;
    // The first case that fits wins, and `kind` stays empty when none does. A helper that is on,
    // needs the network and lacks a permission shows "offline" while there is no connection; its
    // "need" shows only once the connection is back.
    QVariantMap state{{"kind", ""}, {"text", ""}};
    if (soon)
        state = {{"kind", "soon"}, {"text", qUtf8(content::L("Coming soon"))}};
    else if (on && !online_.online() && app::NetworkUses::needsOnline(h))
        state = {{"kind", "offline"}, {"text", qUtf8(content::L("Waits for Online mode"))}};
    else if (missing)
        state = {{"kind", "need"}, {"text", qUtf8(*missing)}};
    // A helper described as "A" with the need "B" reads "A · B"; without a need it is just "A".
    const std::string what = h.needs ? h.what + " · " + content::L(*h.needs) : h.what;
    return {{"id", qUtf8(h.id)},
            {"name", qUtf8(h.name)},
            {"what", qUtf8(what)},
            {"changed", preferences.isChanged(h)},
            {"on", on},
            {"comingSoon", soon},
            {"state", state},
            {"switchName", qUtf8(soon ? content::L("{name}, coming soon", {{"name", h.name}}) : h.name)},
            {"optionsName", qUtf8(content::L("{name} options", {{"name", h.name}}))}};
}

// Refreshes at once, and again from the callback when a folder is kept, since the user's choice
// may come after this method has returned. An unknown id asks for nothing.
void HelperSettingsModel::grantNeed(const QString& helperId) {
    if (const auto* h = helper(helperId)) surroundings_.grantNeed(*h, [this] { refresh(); });
    refresh();
}

QVariantMap HelperSettingsModel::setupCard() const {
    const helpers::HelperPreferences preferences = household_.preferences();
    QVariantList groups;
    // Helpers of "everyone" count as chosen for every user.
    for (const auto& group : household_.helperCatalog().groups) {
        if (group.id == "everyone") continue;
        groups.append(QVariantMap{{"id", qUtf8(group.id)}, {"name", qUtf8(group.name)}, {"selected", preferences.groups.contains(group.id)}});
    }
    // The count also picks the button's title: in English 0 gives "Using defaults", 1 gives "Reset
    // 1 change" and 3 gives "Reset 3 changes".
    const int changes = preferences.changedCount(household_.helperCatalog());
    return {{"groups", groups},
            {"changes", changes},
            {"resetTitle", qUtf8(changes > 0 ? content::L("Reset {count, plural, one {# change} other {# changes}}", {{"count", std::to_string(changes)}})
                                         : content::L("Using defaults"))}};
}

// The id goes on unchecked; the surroundings decide what an unknown group answers. The outcome
// waits in a local so that the refresh is done before the view gets it.
QVariant HelperSettingsModel::pickGroup(const QString& groupId) {
    const ActionOutcome outcome = surroundings_.pickGroup(groupId.toStdString());
    refresh();
    return OutcomeRunner::toMap(outcome);
}

QVariant HelperSettingsModel::resetChanges() {
    const ActionOutcome outcome = surroundings_.resetChanges();
    refresh();
    return OutcomeRunner::toMap(outcome);
}

QVariantMap HelperSettingsModel::delivery() const {
    const helpers::HelperPreferences preferences = household_.preferences();
    const auto& styles = household_.helperCatalog().deliveryStyles;
    // A style that the catalogue doesn't describe keeps its row and gets an empty line below the
    // title.
    const auto sub = [&](std::string_view id) {
        const auto found = std::ranges::find(styles, id, &content::DeliveryStyleDefinition::id);
        return qUtf8(found != styles.end() ? found->sub : "");
    };
    // Mixed is a flag of its own beside the stored style, not a fifth style. While it is on, the
    // style rows below are all unselected, whatever `delivery` holds, so two rows can't be
    // selected together.
    QVariantList rows{QVariantMap{{"id", "mixed"},
                                  {"title", qUtf8(content::L("Mixed (default)"))},
                                  {"sub", sub("mixed")},
                                  {"selected", preferences.mixedDelivery}}};
    for (const DeliveryStyle style : {DeliveryStyle::peek, DeliveryStyle::walkIn, DeliveryStyle::runIn, DeliveryStyle::call}) {
        const std::string id(core::enumId(style));
        rows.append(QVariantMap{{"id", qUtf8(id)},
                                {"title", qUtf8(helpers::label(style))},
                                {"sub", sub(id)},
                                {"selected", !preferences.mixedDelivery && preferences.delivery == style}});
    }
    const auto shown = [this](std::string_view text) {
        const auto [hour, minute] = optionEdits::clockOf(text);
        return surroundings_.timeOfDay(hour, minute);
    };
    QVariantList quiet;
    for (const QuietRule& rule : quietRules) {
        const std::string sub = rule.key == "quietHours" ? content::L("{from} to {to}", {{"from", shown(preferences.quietFrom)}, {"to", shown(preferences.quietTo)}})
                                                         : content::L(rule.sub);
        quiet.append(QVariantMap{{"key", qUtf8(std::string(rule.key))},
                                 {"title", qUtf8(content::L(rule.title))},
                                 {"sub", qUtf8(sub)},
                                 {"on", preferences.*rule.value}});
    }
    // Added outside the loop because it lives in the app settings, which the table's pointers into
    // the preferences can't reach; `setQuiet` makes the same split.
    quiet.append(QVariantMap{{"key", "helperTips"},
                             {"title", qUtf8(content::L("Tips about helpers"))},
                             {"sub", qUtf8(content::L("Now and then, what a helper that's off could do for you. At most one every "
                                                  "couple of days."))},
                             {"on", household_.settings().helperTips}});
    return {{"rows", rows},
            {"quiet", quiet},
            {"quietHours", preferences.quietHours},
            {"from", timeOf(preferences.quietFrom)},
            {"to", timeOf(preferences.quietTo)}};
}

// Choosing "mixed" leaves the stored style as it was, while choosing a style sets both fields in a
// single store. An id that names no style changes nothing and doesn't refresh.
void HelperSettingsModel::chooseDelivery(const QString& id) {
    if (id == "mixed") return changePreferences([](helpers::HelperPreferences& p) { p.mixedDelivery = true; });
    const auto style = core::enumFromId<DeliveryStyle>(id.toStdString());
    if (!style) return;
    changePreferences([&](helpers::HelperPreferences& p) {
        p.mixedDelivery = false;
        p.delivery = *style;
    });
}

// The tips switch is stored with the app settings and so has to refresh by itself; the other keys
// get that from `changePreferences`. An unknown key does nothing.
void HelperSettingsModel::setQuiet(const QString& key, bool on) {
    if (key == "helperTips") {
        app::AppSettings settings = household_.settings();
        settings.helperTips = on;
        changes_.setSettings(std::move(settings));
        return refresh();
    }
    const auto rule = std::ranges::find(quietRules, key.toStdString(), &QuietRule::key);
    if (rule != quietRules.end()) changePreferences([&](helpers::HelperPreferences& p) { p.*(rule->value) = on; });
}

// Whatever isn't "from" sets the end of the quiet hours.
void HelperSettingsModel::setQuietTime(const QString& which, int hour, int minute) {
    const std::string text = optionEdits::timeText(hour, minute);
    changePreferences([&](helpers::HelperPreferences& p) { (which == "from" ? p.quietFrom : p.quietTo) = text; });
}

} // namespace kobble::ui
