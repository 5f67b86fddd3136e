/*
 * Gives rules their view of one pass: day and week keys, rounded minutes, and texts for cards and
 * alerts. The times all derive from the stored `now`, so answers within a pass agree with each
 * other. An alert starts from the definition's card template, whose texts run through `fill`,
 * where plain-digit counts are put into the user's language. `card` and `alert` read through
 * `definition`, so it must be set before they are called.
 */
#include "helpers/options/HelperContext.hpp"

#include "content/catalogs/helpers/HelperDefinition.hpp"
#include "content/text/Localizer.hpp"
#include "core/time/ClockTexts.hpp"
#include "helpers/options/LocalDay.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace kobble::helpers {

int HelperContext::minuteOfDay() const {
    return LocalDay::of(now, calendar).minuteOfDay;
}

std::string HelperContext::dayKey() const {
    return LocalDay::of(now, calendar).key();
}

std::string HelperContext::weekKey() const {
    return LocalDay::of(now, calendar).weekKey();
}

std::string HelperContext::weekdayShort() const {
    return weekdayShort(now);
}

std::string HelperContext::weekdayShort(core::Date date) const {
    // Options hold these English names whatever the user's language.
    static constexpr std::array<const char*, 7> names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Sunday counts as weekday 1 and so lands on index 0; the remainder keeps the index inside the
    // array for any other value.
    return names[static_cast<std::size_t>(calendar.weekday(date) - 1) % names.size()];
}

bool HelperContext::active(double withinSeconds) const {
    // The bound itself is outside: with 300, an idle time of exactly 300 seconds is not active.
    return snapshot.idleSeconds < withinSeconds;
}

int HelperContext::minutes(core::Date until) const {
    const double rounded = std::round(until.since(now) / 60);
    // 90 seconds is 1.5 minutes and gives 2, 29 seconds gives 0. Written as a negation so that a
    // NaN, like a past date, also gives 0.
    if (!(rounded >= 1)) return 0;
    // Capped before the cast, since converting a double beyond the range of `int` is undefined.
    return rounded > 1e9 ? 1'000'000'000 : static_cast<int>(rounded);
}

namespace {

// The counts rules write with `digits`, as the language writes them wherever `text` shows them as
// they stand; a plural block reads its count in plain digits, so those stay. Other values (a
// title, a name) stay as they came.
TextMap shownIn(std::string_view text, TextMap params, const std::string& language) {
    // Only parameters with these names are rewritten; a rule's count under a new name keeps its
    // plain digits until it is added here.
    static constexpr std::array<std::string_view, 11> counts{"minutes", "count", "level", "percent", "days", "watts",
                                                             "more", "left", "files", "elapsed", "cpu"};
    for (const auto name : counts) {
        const auto found = params.find(std::string(name));
        // Decided per text: the same count may stay plain in a body with a plural block and be
        // rewritten in the title.
        if (found == params.end() || content::Translations::countsInPlural(text, name)) continue;
        long long value = 0;
        const std::string& digits = found->second;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Only a value that is a whole number from end to end is rewritten; "1.5" or "12 min"
        // stays as it came. `params` is a copy, so the caller's map keeps its plain digits.
        if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size())
            found->second = content::Translations::number(value, language);
    }
    return params;
}

} // namespace

std::string HelperContext::fill(std::string_view text, const TextMap& params) {
    const std::string& language = content::Localizer::current()->language;
    return content::Translations::fill(text, shownIn(text, params, language), language);
}

std::string HelperContext::say(std::string_view key, const TextMap& params) {
    // Translates first, so that `shownIn` looks for plural blocks in the translated text, which is
    // the one that gets filled.
    return fill((*content::Localizer::current())(key), params);
}

// Title, body and action labels are all filled from the same `params`. An action whose id has no
// entry in `urls` is kept, but without an address.
CardContent HelperContext::card(const TextMap& params, const TextMap& urls,
                                const std::set<std::string>& dropActions,
                                std::optional<std::string> tag) const {
    const auto& shown = definition->card;
    CardContent card{fill(shown.title, params), fill(shown.body, params), {}, std::move(tag), {}, {}};
    for (const auto& action : shown.actions) {
        if (dropActions.contains(action.id)) continue;
        const auto url = urls.find(action.id);
        card.actions.push_back({action.id, fill(action.label, params),
                                url == urls.end() ? std::nullopt : std::optional(url->second)});
    }
    return card;
}

HelperAlert HelperContext::alert(std::string dedupeKey, std::optional<Urgency> urgency, TextMap params,
                                 double validFor, std::optional<CardContent> card,
                                 std::optional<std::string> lineKey,
                                 std::optional<std::string> petHint) const {
    // Must run before `params` is moved into the alert below, or the template would be filled from
    // an emptied map. A card passed in is used as it is, without filling. `this->` is needed
    // because the parameter hides the method.
    auto shown = card ? std::move(*card) : this->card(params);
    // Expiry counts from the pass's `now`, not from the time of the call: a `validFor` of 3600
    // ends one hour after `now`.
    return HelperAlert::make(definition->id, std::move(dedupeKey),
                             urgency.value_or(baseUrgency(definition->urgency)), std::move(shown), now,
                             now.adding(validFor), std::move(lineKey), std::move(params), std::move(petHint));
}

std::string HelperContext::time(core::Date date) const {
    // This and the three methods below build the formatter anew from the context's own calendar
    // and locale, so a change to either shows at the next call.
    return core::ClockTexts{.calendar = calendar, .locale = locale}.time(date);
}

std::string HelperContext::dateText(core::Date date) const {
    return core::ClockTexts{.calendar = calendar, .locale = locale}.dateText(date);
}

std::string HelperContext::fullDate(core::Date date) const {
    return core::ClockTexts{.calendar = calendar, .locale = locale}.fullDate(date);
}

std::string HelperContext::weekdayName(core::Date date) const {
    return core::ClockTexts{.calendar = calendar, .locale = locale}.weekdayName(date);
}

} // namespace kobble::helpers
