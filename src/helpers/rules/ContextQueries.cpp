/*
 * Picks out of one context the events, keywords and running applications that rules ask about. The
 * event queries copy what passes their tests and leave the snapshot untouched. Keyword search runs
 * in two steps: `keywords` lower-cases the option's items, and `Mentions` compiles them into one
 * ICU pattern that each lower-cased title is tried against. Both sides have to be lower-cased, as
 * the pattern itself is case-sensitive.
 */
#include "helpers/rules/ContextQueries.hpp"

#include "content/text/UnicodeText.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/KnownApps.hpp"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/regex.h>


namespace kobble::helpers {

namespace {

// No selection lets every calendar through; an empty one lets none through.
bool busyEvent(const signals::CalendarEvent& event, const std::optional<std::set<std::string>>& selection) {
    return !event.isAllDay && !event.isFree && !event.declined &&
           (!selection || selection->contains(event.calendarID));
}

} // namespace

std::vector<signals::CalendarEvent> meetings(const HelperContext& context, std::string_view calendarsOption,
                                             bool includeUnanswered) {
    const auto selection = context.options.selection(calendarsOption);
    std::vector<signals::CalendarEvent> kept;
    for (const auto& event : context.snapshot.events) {
        if (busyEvent(event, selection) && (includeUnanswered || !event.notAnswered)) kept.push_back(event);
    }
    return kept;
}

std::vector<signals::CalendarEvent> classes(const HelperContext& context, std::string_view calendarsOption) {
    const auto selection = context.options.selection(calendarsOption);
    std::vector<signals::CalendarEvent> kept;
    for (const auto& event : context.snapshot.events) {
        if (busyEvent(event, selection)) kept.push_back(event);
    }
    // Planner sessions skip both the calendar option and the busy test; planner events of another
    // calendar id are left out.
    for (const auto& event : context.snapshot.planner) {
        if (event.calendarID == SchoolPlan::classCalendar) kept.push_back(event);
    }
    return kept;
}

std::vector<std::string> keywords(const HelperContext& context, std::string_view option) {
    std::vector<std::string> words;
    for (const std::string& item : context.options.list(option)) {
        std::string lower;
        // The root locale keeps the result the same for every user language; under Turkish rules
        // "I" would become a dotless i.
        content::unicode(item).toLower(icu::Locale::getRoot()).toUTF8String(lower);
        words.push_back(std::move(lower));
    }
    return words;
}

std::set<std::string> appRunning(const HelperContext& context, const std::vector<std::string>& names) {
    std::set<std::string> running;
    for (const std::string& name : names) {
        for (std::string& id : KnownApps::desktopIds(name)) {
            if (context.snapshot.runningApps.contains(id)) running.insert(std::move(id));
        }
    }
    return running;
}

struct Mentions::Matcher {
    std::unique_ptr<icu::RegexMatcher> regex;
    const icu::UnicodeString none; // what the matcher reads between titles
};

// The words "c++" and "exam" give (?<!\w)(?:c\+\+|exam)(?!\w), which finds "exam 2" but not
// "example" or "exam_2".
Mentions::Mentions(const std::vector<std::string>& words) {
    if (words.empty()) return;
    // Each word is matched literally: every character that means something to ICU is escaped.
    constexpr std::string_view special = "\\^$.|?*+()[]{}-&~#/";
    // No letter or digit may touch the word at either end; unlike \b this also holds for a word
    // that begins or ends with a sign ("c++", "q&a").
    icu::UnicodeString pattern(u"(?<!\\w)(?:");
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (w > 0) pattern.append(u'|');
        const icu::UnicodeString plain = content::unicode(words[w]);
        for (std::int32_t i = 0; i < plain.length(); i = plain.moveIndex32(i, 1)) {
            const UChar32 c = plain.char32At(i);
            // The range test comes before the cast: U+0124 cut to a char would be 0x24 and pass
            // for "$".
            if (c < 0x80 && special.find(static_cast<char>(c)) != std::string_view::npos) pattern.append(u'\\');
            pattern.append(c);
        }
    }
    pattern.append(u")(?!\\w)");
    UErrorCode status = U_ZERO_ERROR;
    auto regex = std::make_unique<icu::RegexMatcher>(pattern, 0, status);
    // A pattern that does not compile leaves no matcher, and `in` then answers false for each
    // title.
    if (U_SUCCESS(status)) matcher_ = std::make_unique<Matcher>(Matcher{std::move(regex), {}});
}

// Defined here because `unique_ptr` needs the complete `Matcher` to delete it.
Mentions::~Mentions() = default;

bool Mentions::in(std::string_view title) const {
    if (!matcher_) return false;
    const icu::UnicodeString subject = content::unicode(lowerText(title));
    auto& regex = *matcher_->regex;
    // The matcher refers to the text without copying it, so `subject` has to live until the reset
    // below.
    regex.reset(subject);
    UErrorCode status = U_ZERO_ERROR;
    const bool found = regex.find(status) && U_SUCCESS(status);
    regex.reset(matcher_->none); // no reference to the title is kept once it is gone
    return found;
}

std::vector<signals::CalendarEvent> comingMentions(const HelperContext& context, std::string_view keywordsOption,
                                                   double within) {
    const Mentions wanted(keywords(context, keywordsOption));
    std::vector<signals::CalendarEvent> coming;
    for (const auto& event : context.snapshot.events) {
        const double ahead = event.start.since(context.now);
        // With `within` at 3600, an event starting now (0) is dropped and one exactly an hour away
        // is kept. All-day and free events pass here, unlike in `meetings`.
        if (event.declined || ahead <= 0 || ahead > within) continue;
        if (wanted.in(event.title)) coming.push_back(event);
    }
    return coming;
}

} // namespace kobble::helpers
