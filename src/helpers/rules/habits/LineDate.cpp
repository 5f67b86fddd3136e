/*
 * Finds the first date in a line with one regular expression and returns it with the remaining
 * text. Which capture groups took part tells the written form, and each form fills the same year,
 * month and day, with -1 for whatever is absent. The calendar then turns the three numbers into a
 * date, or refuses them, and only after that is the matched text cut out.
 */
#include "helpers/rules/habits/LineDate.hpp"

#include "helpers/rules/habits/MatchedNumber.hpp"

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace kobble::helpers {

namespace {

// Groups 1 to 3: an ISO date; 4 to 6: month, day and year; 7 to 9: day, month and year.
constexpr char16_t datePatternText[] =
    u"(?i)\\b(\\d{4})-(\\d{1,2})-(\\d{1,2})\\b"
    u"|\\b(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*\\.?\\s+(\\d{1,2})(?:st|nd|rd|th)?\\b"
    u"(?:,?\\s+(\\d{4})\\b)?"
    u"|\\b(\\d{1,2})(?:st|nd|rd|th)?\\s+(?:of\\s+)?(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*"
    u"\\b\\.?"
    u"(?:,?\\s+(\\d{4})\\b)?";

// Compiled on the first call and kept for later ones. If compiling fails the pointer stays null,
// and find then returns nothing for every line.
const icu::RegexPattern* datePattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexPattern> made(icu::RegexPattern::compile(datePatternText, 0, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return pattern.get();
}

// 1 to 12 for the month name's first three letters.
int monthOf(icu::RegexMatcher& matcher, int group, UErrorCode& status) {
    constexpr std::array<std::u16string_view, 12> names{u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                                        u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
    // The group holds just three letters, as the pattern takes the rest of the name outside it.
    // Case is ignored there, hence the lowering: "JUNE" gives "JUN", then "jun", then 6.
    icu::UnicodeString name = matcher.group(group, status);
    name.toLower();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == icu::UnicodeString(names[i].data(), static_cast<int32_t>(names[i].size())))
            return static_cast<int>(i) + 1;
    return -1;
}

// Goes by the local day, so around New Year the year is the user's and not that of UTC.
int yearOf(core::Date now, const core::Calendar& calendar) {
    using namespace std::chrono;
    const sys_days day{days{static_cast<long long>(std::floor(calendar.localSeconds(now) / 86400))}};
    return static_cast<int>(year_month_day{day}.year());
}

} // namespace

std::optional<LineDate> LineDate::find(std::string_view line, core::Date now,
                                       const core::Calendar& calendar) {
    const icu::RegexPattern* pattern = datePattern();
    if (pattern == nullptr) return std::nullopt;
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(line.data(), static_cast<int32_t>(line.size())));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    // One match is tried: if it proves to be no real date, a later one in the line is not looked
    // for.
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return std::nullopt;
    int year = -1;
    int month = -1;
    int day = -1;
    // A group that took no part in the match starts at -1.
    if (matcher->start(1, status) >= 0) {
        year = matchedNumber(*matcher, 1, status);
        month = matchedNumber(*matcher, 2, status);
        day = matchedNumber(*matcher, 3, status);
    } else if (matcher->start(4, status) >= 0) {
        month = monthOf(*matcher, 4, status);
        day = matchedNumber(*matcher, 5, status);
        year = matchedNumber(*matcher, 6, status);
    } else {
        day = matchedNumber(*matcher, 7, status);
        month = monthOf(*matcher, 8, status);
        year = matchedNumber(*matcher, 9, status);
    }
    if (year < 0) year = yearOf(now, calendar);
    const auto date = month > 0 && day > 0 ? calendar.date(year, month, day) : std::nullopt;
    if (!date || U_FAILURE(status)) return std::nullopt;
    // The offsets count UTF-16 units, so the cut comes before the conversion to UTF-8. "Holiday
    // June 12" loses units 8 to 14 and leaves "Holiday " with its blank.
    const int32_t start = matcher->start(status);
    text.remove(start, matcher->end(status) - start);
    std::string rest;
    return LineDate{*date, text.toUTF8String(rest)};
}

} // namespace kobble::helpers
