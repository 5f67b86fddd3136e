/*
 * Answers whether a helper is on by combining the user's settings with the catalogue's defaults,
 * and reads and writes the whole set-up as JSON. In that answer `isWaiting` comes first, then the
 * user's choice, then `isDefaultOn`, which looks at starter mode and the chosen groups. Writing
 * goes through the record's field list in one step, while reading takes the keys one by one, each
 * with a fallback of its own, so a new stored field has to be added in both places.
 */
#include "helpers/prefs/HelperPreferences.hpp"

#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "core/codec/Json.hpp"
#include "helpers/options/HelperOptions.hpp"

#include <algorithm>

KOBBLE_CODEC_LOCAL(kobble::helpers::HelperPreferences);

namespace kobble::helpers {
namespace {

// A key whose value is missing or null reads as `fallback`; one of the wrong type fails the
// record when `strict`, else reads as `fallback` too.
template <class T>
std::expected<T, core::DecodeError> keyOr(const core::Json& object, std::string_view key, T fallback,
                                          bool strict) {
    const core::Json* value = core::detail::fieldValue(object, key);
    if (!value) return fallback;
    auto read = core::decode<T>(*value);
    if (read) return std::move(*read);
    if (!strict) return fallback;
    // The key goes in front of the inner path: "groups" alone when the inner path is empty,
    // "groups.x" when it is "x".
    read.error().path = std::string(key) + (read.error().path.empty() ? "" : "." + read.error().path);
    return std::unexpected(std::move(read.error()));
}

} // namespace

HelperSetting HelperPreferences::setting(std::string_view helperId) const {
    // The map's comparison takes strings only, so the view is copied for the lookup.
    const auto found = helpers.find(std::string(helperId));
    return found == helpers.end() ? HelperSetting{} : found->second;
}

bool HelperPreferences::isWaiting(const content::HelperDefinition& helper) const {
    return helper.comingSoon.value_or(false) && !liftedComingSoon.contains(helper.id);
}

bool HelperPreferences::isDefaultOn(const content::HelperDefinition& helper) const {
    if (isWaiting(helper) || !helper.defaultOn) return false;
    if (starterMode && !helper.isStarter()) return false;
    return helper.group == "everyone" || groups.contains(helper.group);
}

// The user's choice, on or off, overrides the default but not the wait: a coming-soon helper
// switched on stays off until it is lifted.
bool HelperPreferences::isOn(const content::HelperDefinition& helper) const {
    if (isWaiting(helper)) return false;
    return setting(helper.id).on.value_or(isDefaultOn(helper));
}

bool HelperPreferences::isChanged(const content::HelperDefinition& helper) const {
    const auto chosen = setting(helper.id);
    // A choice equal to the present default is no change; it becomes one when the groups or
    // starter mode move the default.
    if (chosen.on && *chosen.on != isDefaultOn(helper)) return true;
    for (const auto& [id, value] : chosen.options) {
        const auto option = std::ranges::find(helper.options, id, &content::HelperOptionDefinition::id);
        if (option == helper.options.end()) continue; // an option the helper no longer has
        // The stored text may match the default in either of its two text forms.
        if (value == option->defaultValue.stringValue() || value == option->defaultValue.description())
            continue;
        return true;
    }
    // Presence counts, not the value: a sound set to false is a change as well.
    return chosen.pet || chosen.delivery || chosen.sound;
}

int HelperPreferences::changedCount(const content::HelperCatalog& catalog) const {
    return static_cast<int>(
        std::ranges::count_if(catalog.helpers, [&](const auto& h) { return isChanged(h); }));
}

int HelperPreferences::onCount(const content::HelperCatalog& catalog) const {
    return static_cast<int>(std::ranges::count_if(catalog.helpers, [&](const auto& h) { return isOn(h); }));
}

void HelperPreferences::update(const std::string& helperId,
                               const std::function<void(HelperSetting&)>& change) {
    // The change works on a copy, so if it throws, the stored setting stays as it was. Erasing an
    // empty setting keeps a set-up whose changes were undone equal to one never changed, since
    // comparison covers the map.
    auto changed = setting(helperId);
    change(changed);
    if (changed.isEmpty())
        helpers.erase(helperId);
    else
        helpers[helperId] = std::move(changed);
}

HelperPreferences::QuietRange HelperPreferences::quietRange() const {
    return {HelperOptions::parseTime(quietFrom), HelperOptions::parseTime(quietTo)};
}

std::expected<std::string, core::EncodeError> HelperPreferences::encode() const {
    return core::encodeText(*this);
}

std::expected<HelperPreferences, core::DecodeError> HelperPreferences::decode(std::string_view json) {
    const auto parsed = core::parseJson(json);
    if (!parsed) return std::unexpected(parsed.error());
    if (!parsed->is_object())
        return std::unexpected(core::DecodeError{"", "The helper preferences are not an object."});
    const auto& object = *parsed;
    HelperPreferences prefs;
    std::optional<core::DecodeError> failure;
    const auto take = [&]<class T>(T& member, std::string_view key, T fallback, bool strict) {
        // After the first failure the remaining keys are skipped, so the error returned is that of
        // the earliest bad key in the order below.
        if (failure) return;
        auto read = keyOr<T>(object, key, std::move(fallback), strict);
        if (read)
            member = std::move(*read);
        else
            failure = std::move(read.error());
    };
    take(prefs.groups, "groups", std::set<std::string>{}, true);
    take(prefs.starterMode, "starterMode", false, true); // records from before starter mode
    take(prefs.delivery, "delivery", DeliveryStyle::walkIn, false);
    take(prefs.mixedDelivery, "mixedDelivery", true, false);
    take(prefs.quietFullScreen, "quietFullScreen", true, true);
    take(prefs.quietCalls, "quietCalls", true, true);
    take(prefs.quietHours, "quietHours", true, true);
    take(prefs.quietMacFocus, "quietMacFocus", false, true);
    take(prefs.quietFrom, "quietFrom", std::string("22:00"), true);
    take(prefs.quietTo, "quietTo", std::string("08:00"), true);
    take(prefs.alsoNotify, "alsoNotify", true, true);
    take(prefs.alertSpot, "alertSpot", AlertSpot::topRight, false);
    // One unreadable setting drops them all: better than keeping a half-read set-up.
    take(prefs.helpers, "helpers", std::map<std::string, HelperSetting>{}, false);
    if (failure) return std::unexpected(std::move(*failure));
    // `liftedComingSoon` is empty here, so coming-soon helpers wait until the caller fills it
    // again.
    return prefs;
}

} // namespace kobble::helpers
