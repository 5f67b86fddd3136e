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
    return names[static_cast<std::size_t>(calendar.weekday(date) - 1) % names.size()];
}

bool HelperContext::active(double withinSeconds) const {
    return snapshot.idleSeconds < withinSeconds;
}

int HelperContext::minutes(core::Date until) const {
    const double rounded = std::round(until.since(now) / 60);
    if (!(rounded >= 1)) return 0;
    return rounded > 1e9 ? 1'000'000'000 : static_cast<int>(rounded);
}

std::string HelperContext::fill(std::string_view text, const TextMap& params) {
    return content::Translations::fill(text, params, content::Localizer::current()->language);
}

TextMap HelperContext::shown(TextMap params) {
    // The counts rules write with `digits`; other values (a title, a name) stay as they came.
    static constexpr std::array<std::string_view, 11> counts{"minutes", "count", "level", "percent", "days", "watts",
                                                             "more", "left", "files", "elapsed", "cpu"};
    const std::string& language = content::Localizer::current()->language;
    for (const auto name : counts) {
        const auto found = params.find(std::string(name));
        if (found == params.end()) continue;
        long long value = 0;
        const std::string& text = found->second;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty())
            found->second = content::Translations::number(value, language);
    }
    return params;
}

CardContent HelperContext::card(const TextMap& params, const TextMap& urls,
                                const std::set<std::string>& dropActions,
                                std::optional<std::string> tag) const {
    const auto& written = definition->card;
    const TextMap values = shown(params);
    CardContent card{fill(written.title, values), fill(written.body, values), {}, std::move(tag), {}, {}};
    for (const auto& action : written.actions) {
        if (dropActions.contains(action.id)) continue;
        const auto url = urls.find(action.id);
        card.actions.push_back({action.id, fill(action.label, values),
                                url == urls.end() ? std::nullopt : std::optional(url->second)});
    }
    return card;
}

HelperAlert HelperContext::alert(std::string dedupeKey, std::optional<Urgency> urgency, TextMap params,
                                 double validFor, std::optional<CardContent> card,
                                 std::optional<std::string> lineKey,
                                 std::optional<std::string> petHint) const {
    auto shown = card ? std::move(*card) : this->card(params);
    return HelperAlert::make(definition->id, std::move(dedupeKey),
                             urgency.value_or(baseUrgency(definition->urgency)), std::move(shown), now,
                             now.adding(validFor), std::move(lineKey), std::move(params), std::move(petHint));
}

std::string HelperContext::time(core::Date date) const {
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
