#include "helpers/rules/habits/HabitRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/habits/MatchedNumber.hpp"

#include <memory>
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace kobble::helpers {

namespace {

constexpr int habitNameLimit = 40;
constexpr int dueForMinutes = 90;
constexpr double habitActiveWithin = 120;

// An hour with optional minutes and an optional a.m./p.m. mark, an "at" before it taken along,
// ending at a blank or the end of the line.
const icu::RegexPattern* timePattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexPattern> made(icu::RegexPattern::compile(
            u"(?i)\\b(?:at\\s+)?(\\d{1,2})(?:[:.](\\d{2}))?\\s*(a\\.?m\\.?|p\\.?m\\.?)?(?=\\s|$)", 0,
            status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return pattern.get();
}

std::string habitText(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

// The hour and minutes of the match, or -1 when it is no time of day.
int matchedMinute(icu::RegexMatcher& matcher, UErrorCode& status) {
    icu::UnicodeString mark;
    if (matcher.start(3, status) >= 0) {
        mark = matcher.group(3, status);
        mark.toLower(icu::Locale::getRoot()).findAndReplace(u".", u"");
    }
    const bool hasMinutes = matcher.start(2, status) >= 0;
    if (!hasMinutes && mark.isEmpty()) return -1; // a bare number
    int hour = matchedNumber(matcher, 1, status);
    const int minutes = hasMinutes ? matchedNumber(matcher, 2, status) : 0;
    if (hour < 0 || minutes < 0) return -1;
    if (mark == u"pm" && hour < 12) hour += 12;
    if (mark == u"am" && hour == 12) hour = 0;
    if (hour > 23 || minutes >= 60) return -1;
    return hour * 60 + minutes;
}

} // namespace

std::optional<HabitRule::Habit> HabitRule::parse(std::string_view line) {
    const icu::RegexPattern* pattern = timePattern();
    if (pattern == nullptr) return std::nullopt;
    const auto text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(line.data(), static_cast<int32_t>(line.size())));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    while (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) {
        const int minute = matchedMinute(*matcher, status);
        if (minute < 0 || U_FAILURE(status)) continue;
        icu::UnicodeString rest(text);
        rest.remove(matcher->start(status), matcher->end(status) - matcher->start(status));
        std::string name = entryName(habitText(rest), habitNameLimit);
        // A line that is nothing but its time names no habit; a later time would not either.
        if (name.empty()) return std::nullopt;
        return Habit{std::move(name), minute};
    }
    return std::nullopt;
}

std::vector<HelperAlert> HabitRule::evaluate(const HelperContext& context) {
    if (!context.active(habitActiveWithin)) return {};
    const int now = context.minuteOfDay();
    std::vector<HelperAlert> alerts;
    for (const std::string& line : splitLines(context.options.string("items"))) {
        const auto habit = parse(line);
        if (!habit || now < habit->minuteOfDay || now >= habit->minuteOfDay + dueForMinutes) continue;
        // By name: two lines naming the same habit ask once a day.
        if (!fired_.once(habit->name + "-" + context.dayKey())) continue;
        const TextMap params{{"habit", habit->name}};
        auto card = context.card(params);
        card.title = content::L("{habit}?", params);
        alerts.push_back(
            context.alert("habit-" + habit->name + "-" + context.dayKey(), Urgency::low, params, 3600, card));
    }
    return alerts;
}

} // namespace kobble::helpers
