/*
 * Turns a typed phrase into a due date and a text by trying regular expressions in a fixed order,
 * the first that yields a result winning. A phrase is normalised once, then goes through the
 * patterns of the caller's language, those of English, and two short forms. Relative patterns give
 * a wait added to now; absolute ones give a clock time that the calendar places on a day. Both
 * read their parts by the group numbers stored beside the pattern. The compiled patterns are the
 * only state kept between calls, under a lock.
 */
#include "helpers/phrases/ReminderPhrase.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Ascii.hpp"
#include "helpers/options/DecimalText.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace kobble::helpers::ReminderPhrase {
namespace {

// One-letter units must match whole. Tested as a beginning, "s" would also claim "simma", which
// counts as minutes.
constexpr std::array<std::string_view, 3> hourWords{"h", "ч", "س"};
// Beginnings, so that one entry covers the inflected forms the patterns accept: "час" also takes
// "часа" and "часов".
constexpr std::array<std::string_view, 16> hourStarts{"hour", "hr",  "hora", "heure",   "stunde", "std",
                                                      "ora",  "ore", "час",  "時間",    "小时",   "个小时",
                                                      "시간", "ساع", "घंट",   "dɔnhwere"};
constexpr std::array<std::string_view, 2> secondWords{"s", "с"};
constexpr std::array<std::string_view, 15> secondStarts{"sec",     "seg",     "seconde", "sekunde", "sek",
                                                        "secondi", "secondo", "секунд",  "сек",     "秒",
                                                        "초",      "ثان",     "ثوان",    "सेकंड",     "sɛkɛn"};
// Compared after lower-casing and removal of dots, so "P.M." is found as "pm".
constexpr std::array<std::string_view, 11> afternoonWords{"pm",   "午後", "下午",  "晚上", "오후", "م",
                                                          "مساء", "مساءً", "दोपहर", "शाम",  "रात"};
constexpr std::array<std::string_view, 9> morningWords{"am", "午前",  "上午",  "早上", "오전",
                                                       "ص",  "صباحا", "صباحًا", "सुबह"};

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

template <std::size_t N>
bool startsWithAny(std::string_view word, const std::array<std::string_view, N>& starts) {
    return std::ranges::any_of(starts, [&](std::string_view start) { return word.starts_with(start); });
}

// Compiled patterns, shared by every caller; ICU patterns may be used from several threads.
const icu::RegexPattern* compiled(std::string_view pattern) {
    // The lock covers lookup, compilation and insertion. Entries are never removed, so a returned
    // pointer stays valid after the lock is released.
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<icu::RegexPattern>, std::less<>> cache;
    const std::scoped_lock held(lock);
    if (const auto found = cache.find(pattern); found != cache.end()) return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::RegexPattern> made(
        icu::RegexPattern::compile(unicode(pattern), UREGEX_CASE_INSENSITIVE, where, status));
    // A pattern that does not compile is stored as null, so it is not compiled again and
    // captures() reports no match for it.
    if (U_FAILURE(status)) made.reset();
    return cache.emplace(std::string(pattern), std::move(made)).first->second.get();
}

// A relative phrase's wait, or none when its number does not read or is not positive.
std::optional<double> wait(const std::string& numberText, const std::string& unitText) {
    std::string number = numberText;
    std::ranges::replace(number, ',', '.');
    const auto amount = decimalNumber(number);
    if (!amount) return std::nullopt;
    const double seconds = *amount * unitSeconds(lowerText(unitText));
    // Written as a negation so that NaN is refused along with zero.
    if (!(seconds > 0)) return std::nullopt;
    // A wait that is too long is shortened, not refused: 9000 hours are 32,400,000 seconds and
    // become 31,536,000, which is 365 days.
    return std::min(seconds, longestWait);
}

std::optional<Parsed> parseRelative(std::string_view phrase, const Relative& entry, core::Date now) {
    const auto groups = captures(entry.pattern, phrase);
    if (!groups) return std::nullopt;
    const auto seconds = wait((*groups)[entry.number], (*groups)[entry.unit]);
    if (!seconds) return std::nullopt;
    return Parsed{reminderText((*groups)[entry.rest]), now.adding(*seconds)};
}

// The part before the first hyphen, with leading hyphens skipped: "fr-FR" gives "fr" and "-de"
// gives "de". An empty code, or one of hyphens alone, gives "en".
std::string languageToTry(std::string_view code) {
    while (!code.empty()) {
        const auto cut = code.find('-');
        if (cut != 0) return std::string(code.substr(0, cut));
        code.remove_prefix(1);
    }
    return "en";
}

} // namespace

std::string asciiDigits(std::string_view text) {
    // The zero of each digit block; its other nine digits follow in order, so U+0665 minus U+0660
    // is 5 and becomes "5".
    static constexpr std::array<UChar32, 4> zeros{0x0660, 0x06F0, 0x0966, 0xFF10};
    const auto whole = unicode(text);
    icu::UnicodeString out;
    for (int32_t i = 0; i < whole.length(); i = whole.moveIndex32(i, 1)) {
        UChar32 c = whole.char32At(i);
        for (const auto zero : zeros)
            if (c >= zero && c <= zero + 9) c = U'0' + (c - zero);
        out.append(c);
    }
    return utf8(out);
}

std::optional<std::vector<std::string>> captures(std::string_view pattern, std::string_view text) {
    const auto* regex = compiled(pattern);
    if (!regex) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string without copying it, so it must be a named variable that
    // outlives the matcher.
    const auto subject = unicode(text);
    std::unique_ptr<icu::RegexMatcher> matcher(regex->matcher(subject, status));
    // The status is tested first because the matcher may be null after a failure.
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return std::nullopt;
    std::vector<std::string> groups;
    for (int32_t group = 0; group <= matcher->groupCount(); ++group) {
        // ICU gives -1 for a group that took no part. An empty string keeps its place, so the
        // group numbers in Relative and Absolute still fit.
        const auto start = matcher->start(group, status);
        groups.push_back(start < 0 ? std::string() : utf8(matcher->group(group, status)));
    }
    if (U_FAILURE(status)) return std::nullopt;
    return groups;
}

double unitSeconds(std::string_view unit) {
    if (among(hourWords, unit) || startsWithAny(unit, hourStarts)) return 3600;
    if (among(secondWords, unit) || startsWithAny(unit, secondStarts)) return 1;
    return 60;
}

std::string reminderText(std::string_view rest) {
    // Trimming blanks and commas in turn until neither is left at either end.
    std::string text(rest);
    // One pass is not enough for ", , milk": the first leaves " , milk", the second " milk", the
    // third "milk", and a fourth that changes nothing ends the loop.
    for (std::string before; before != text;) {
        before = text;
        text = trimWhite(text);
        for (const std::string_view comma : {",", "\u3001", "\uFF0C"}) {
            // Erases by byte length, since the two wide commas take three bytes each in UTF-8.
            while (text.starts_with(comma))
                text.erase(0, comma.size());
            while (text.ends_with(comma))
                text.erase(text.size() - comma.size());
        }
    }
    if (text.empty()) return content::L("Reminder");
    return text;
}

std::optional<Parsed> parseAbsolute(std::string_view phrase, const Absolute& entry, core::Date now,
                                    const core::Calendar& calendar) {
    const auto groups = captures(entry.pattern, phrase);
    if (!groups) return std::nullopt;
    const auto hour = wholeNumber((*groups)[entry.hour]);
    if (!hour) return std::nullopt;
    const long long minute = wholeNumber((*groups)[entry.minute]).value_or(0);
    auto meridiem = lowerText((*groups)[entry.meridiem]);
    std::erase(meridiem, '.');
    const bool afternoon = among(afternoonWords, meridiem);
    const bool morning = among(morningWords, meridiem);
    // With an afternoon word 3 becomes 15 while 12 stays noon; with a morning word 12 becomes 0.
    // An hour such as 24 is refused below, not wrapped.
    long long clockHour = afternoon && *hour < 12 ? *hour + 12 : *hour;
    if (morning && clockHour == 12) clockHour = 0;
    if (clockHour < 0 || clockHour > 23 || minute < 0 || minute > 59) return std::nullopt;

    const bool tomorrow = (*groups)[entry.tomorrow].find_first_not_of(' ') != std::string::npos;
    const core::Date day = tomorrow ? calendar.addingDays(now, 1).value_or(now) : now;
    const auto candidate = calendar.atTime(day, static_cast<int>(clockHour), static_cast<int>(minute), 0);
    if (!candidate) return std::nullopt;
    core::Date due = *candidate;
    // A time equal to now counts as past. At 10:00 "at 9" gives 21:00 today, but "at 9 am" gives
    // 9:00 tomorrow; at 22:00 "at 9" also moves to tomorrow morning.
    if (due <= now && !tomorrow) {
        // "at 9" after nine in the morning means nine in the evening, while that is still ahead.
        const auto evening =
            !afternoon && !morning && clockHour <= 11
                ? calendar.atTime(day, static_cast<int>(clockHour) + 12, static_cast<int>(minute), 0)
                : std::nullopt;
        due = evening && *evening > now ? *evening : calendar.addingDays(*candidate, 1).value_or(*candidate);
    }
    return Parsed{reminderText((*groups)[entry.rest]), due};
}

std::optional<Parsed> parse(std::string_view typed, core::Date now, const core::Calendar& calendar,
                            std::string_view language) {
    // The language patterns are anchored at the start, so leading white space would keep them from
    // matching.
    auto phrase = trimWhite(asciiDigits(typed));
    // 10 is the length of "remind me " with its closing space.
    if (core::startsIgnoringAsciiCase(phrase, "remind me ")) phrase.erase(0, 10);

    std::vector<std::string> languages{languageToTry(language)};
    if (languages.front() != "en") languages.emplace_back("en");
    // Both kinds of pattern are tried in one language before the next. A relative match whose
    // number is refused does not end the search.
    for (const auto& code : languages) {
        for (const auto& entry : relative(code))
            if (auto parsed = parseRelative(phrase, entry, now)) return parsed;
        for (const auto& entry : absolute(code))
            if (auto parsed = parseAbsolute(phrase, entry, now, calendar)) return parsed;
    }
    // "+5m tea" waits 5 * 60 = 300 seconds. "9:30 tea" has empty tomorrow and meridiem groups, so
    // once 9:30 has passed it can mean 21:30.
    if (auto parsed = parseRelative(phrase, shortRelative, now)) return parsed;
    return parseAbsolute(phrase, bareClock, now, calendar);
}

} // namespace kobble::helpers::ReminderPhrase
