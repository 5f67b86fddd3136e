/*
 * Reads free text into currency pairs and into flights with a day. Each line is read on its own,
 * and a line that does not fit is skipped without stopping the rest. For flights, the first word
 * or two give the number, dayOf looks for a day in the words left over, and a set of number and
 * date keeps repeats out. The second trackedFlights puts saved trips ahead of the typed result and
 * removes repeats once more across both.
 */
#include "helpers/inputs/HelperInputs.hpp"

#include "core/time/Calendar.hpp"
#include "helpers/inputs/FlightTrip.hpp"
#include "helpers/options/DecimalText.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <unicode/dtfmtsym.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kobble::helpers::HelperInputs {

namespace {

icu::UnicodeString unicodeText(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string utf8Text(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

// The maximal runs of letters of the text.
std::vector<icu::UnicodeString> letterWords(const icu::UnicodeString& text) {
    std::vector<icu::UnicodeString> words;
    icu::UnicodeString word;
    // Steps by whole code points, so a letter outside the 16-bit range is not split into two
    // halves.
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_isalpha(c)) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    if (!word.isEmpty()) words.push_back(word);
    return words;
}

// Splitting byte by byte works for UTF-8, since the three ASCII separators do not occur inside a
// longer character.
std::vector<std::string> tokensOf(std::string_view line) {
    std::vector<std::string> tokens;
    std::string token;
    for (const char c : line) {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!token.empty()) tokens.push_back(std::exchange(token, {}));
        } else {
            token.push_back(c);
        }
    }
    if (!token.empty()) tokens.push_back(token);
    return tokens;
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The airline code (two letters or digits, at least one a letter) and one to four digits. Kept
// to ASCII: the number goes to the flight service and into keys as it stands.
bool isFlightNumber(std::string_view code) {
    // Two for the airline plus one to four digits; the lower bound also keeps the digit check from
    // passing on nothing. "LH123" passes, while "12345" fails because its first two characters
    // hold no letter.
    if (code.size() < 3 || code.size() > 6) return false;
    const auto airline = code.substr(0, 2);
    if (!std::ranges::all_of(airline, [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); })) return false;
    if (!std::ranges::any_of(airline, isAsciiLetter)) return false;
    return std::ranges::all_of(code.substr(2), isAsciiDigit);
}

// Each month's short names, lower case and cut to three characters: English and the user's.
using MonthNames = std::array<std::vector<std::string>, 12>;

MonthNames monthNames(const std::string& locale) {
    MonthNames names;
    for (const char* name : {"en_US_POSIX", locale.c_str()}) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::DateFormatSymbols symbols{icu::Locale(name), status};
        if (U_FAILURE(status)) continue;
        std::int32_t count = 0;
        const icu::UnicodeString* months = symbols.getShortMonths(count);
        for (std::int32_t m = 0; m < std::min(count, 12); ++m) {
            const std::string cut = firstCharacters(lowerText(utf8Text(months[m])), 3);
            // Both languages may share a short form, which is then stored once. An empty name must
            // stay out, as every word would match it in dayOf's prefix check.
            if (!cut.empty() && std::ranges::find(names[m], cut) == names[m].end()) names[m].push_back(cut);
        }
    }
    return names;
}

// A year the calendar can count with; others read as no date.
std::optional<core::Date> dateOf(long long year, long long month, long long day, const core::Calendar& calendar) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    return calendar.date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}

// The day a line's rest names: an ISO date, else a month name and a day of the month, else today.
core::Date dayOf(const std::vector<std::string>& rest, core::Date today, core::Date cutoff, core::Date now,
                 const core::Calendar& calendar, const MonthNames& months) {
    std::vector<std::string> lower;
    for (const std::string& token : rest) lower.push_back(lowerText(token));

    // Ten bytes with two separate inner dashes, so "2026-05-05" splits at 4 and 7 into 2026, 5 and
    // 5. Once a word has this shape the answer comes from it or is today; month names are not
    // tried.
    const auto iso = std::ranges::find_if(lower, [](const std::string& token) {
        return token.size() == 10 && std::ranges::count(token, '-') == 2 && token.front() != '-' &&
               token.back() != '-' && token.find("--") == std::string::npos;
    });
    if (iso != lower.end()) {
        const std::string_view text = *iso;
        const auto first = text.find('-');
        const auto second = text.find('-', first + 1);
        const auto year = wholeNumber(text.substr(0, first));
        const auto month = wholeNumber(text.substr(first + 1, second - first - 1));
        const auto day = wholeNumber(text.substr(second + 1));
        if (!year || !month || !day) return today;
        return dateOf(*year, *month, *day, calendar).value_or(today);
    }

    std::optional<int> month;
    for (const std::string& token : lower) {
        // Matching by prefix lets a full name such as "january" match the stored "jan"; the first
        // word that fits a month decides.
        for (int m = 0; m < 12 && !month; ++m)
            if (std::ranges::any_of(months[m], [&](const std::string& name) { return token.starts_with(name); }))
                month = m + 1;
        if (month) break;
    }
    std::optional<long long> day;
    for (const std::string& token : lower) {
        // The range passes over a year, so "may 5 2026" gives day 5; a year typed this way is not
        // read.
        const auto number = wholeNumber(token);
        if (number && *number >= 1 && *number <= 31) {
            day = number;
            break;
        }
    }
    if (!month || !day) return today;
    long long year = LocalDay::of(now, calendar).year;
    const auto thisYear = dateOf(year, *month, *day, calendar);
    // A day already before the cutoff is taken as next year's: on 2026-12-30 the cutoff is
    // 2026-12-28, so "jan 2" becomes 2027-01-02, while "dec 29" stays in 2026.
    if (thisYear && *thisYear < cutoff) ++year;
    return dateOf(year, *month, *day, calendar).value_or(today);
}

} // namespace

std::vector<CurrencyPair> ratePairs(std::string_view text) {
    std::vector<CurrencyPair> pairs;
    for (const std::string& line : splitLines(text)) {
        std::vector<std::string> codes;
        // The line is upper-cased first, so codes come out in capitals. In "100 eur to usd" the
        // digits form no word and "to" has two letters, leaving EUR and USD.
        for (const icu::UnicodeString& word : letterWords(unicodeText(upperText(line))))
            if (word.countChar32() == 3) codes.push_back(utf8Text(word));
        if (codes.size() >= 2) pairs.emplace_back(codes[0], codes[1]);
    }
    return pairs;
}

std::vector<signals::TrackedFlight> trackedFlights(std::string_view typed, core::Date now,
                                                   const core::Calendar& calendar, const std::string& locale) {
    const core::Date today = calendar.startOfDay(now);
    const core::Date cutoff = calendar.addingDays(today, -2).value_or(today);
    const MonthNames months = monthNames(locale);
    std::vector<signals::TrackedFlight> flights;
    std::set<std::string, std::less<>> given;
    for (const std::string& line : splitLines(typed)) {
        std::vector<std::string> rest = tokensOf(line);
        if (rest.empty()) continue;
        std::string code = upperText(rest.front());
        rest.erase(rest.begin());
        // Joins a number typed with a space: "lh 123 may 5" gives LH123 and leaves "may 5" for the
        // day. An airline code with no digits after it stays two long and fails the check below.
        if (code.size() == 2 && !rest.empty() && rest.front().size() <= 4 &&
            std::ranges::all_of(rest.front(), isAsciiDigit)) {
            code += rest.front();
            rest.erase(rest.begin());
        }
        if (!isFlightNumber(code)) continue;
        const core::Date day = dayOf(rest, today, cutoff, now, calendar, months);
        // Matters for ISO dates in the past, since dayOf moves a past month and day into the next
        // year.
        if (day < cutoff) continue;
        std::string date = LocalDay::of(day, calendar).key();
        if (!given.insert(code + date).second) continue;
        flights.push_back({std::move(code), std::move(date)});
    }
    return flights;
}

std::vector<signals::TrackedFlight> trackedFlights(std::string_view trips, std::string_view typed, core::Date now,
                                                   const core::Calendar& calendar, const std::string& locale) {
    std::vector<signals::TrackedFlight> joined;
    // Saved trips go first, so they lead the result and win over a typed repeat. Their number and
    // date are taken as stored, with no check of shape or day.
    for (FlightTrip& trip : FlightTrip::decode(trips)) joined.push_back({std::move(trip.number), std::move(trip.date)});
    std::ranges::move(trackedFlights(typed, now, calendar, locale), std::back_inserter(joined));
    std::vector<signals::TrackedFlight> flights;
    std::set<std::string, std::less<>> given;
    for (signals::TrackedFlight& flight : joined)
        if (given.insert(flight.number + flight.date).second) flights.push_back(std::move(flight));
    return flights;
}

} // namespace kobble::helpers::HelperInputs
