/*
 * Turns the text of a list option into entries and back, and checks typed items against the same
 * reading rules. The constructor splits the text and passes each item to entry, which reads words,
 * times and links itself and hands other formats to the supplied readers. check builds the line
 * that would be stored, reads it back through entry and compares the result with the input, so an
 * item is accepted once its stored form is known to read. It changes nothing; the caller adds the
 * returned entry with append or insert, and stored then joins the lines again.
 */
#include "helpers/lists/OptionList.hpp"

#include "content/text/TextMeasure.hpp"
#include "helpers/options/DecimalText.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <ranges>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>

namespace kobble::helpers {
namespace {

using ProblemKind = ListProblemKind;

// Counted in graphemes, not bytes, and applied to words as well as names. Both callers pass 41 as
// the counting bound, since a bound of 40 could not show that a text is too long.
constexpr std::int64_t longestName = 40;

// The problem a format reports for a line or item that its reader cannot read at all.
ProblemKind ownProblem(ListFormat format) {
    // Used when a format has no reader, and by check to replace a reader's general unreadable
    // answer with one that fits the format.
    switch (format) {
    case ListFormat::sites:
    case ListFormat::feeds:
    case ListFormat::links:
        return ProblemKind::notAnAddress;
    case ListFormat::countdowns:
        return ProblemKind::noDate;
    case ListFormat::checkins:
    case ListFormat::times:
        return ProblemKind::noTime;
    case ListFormat::rates:
        return ProblemKind::badCurrency;
    case ListFormat::flights:
        return ProblemKind::badFlightNumber;
    case ListFormat::words:
        return ProblemKind::badWord;
    }
    return ProblemKind::unreadable;
}

// An https address with a host, as a URL parser accepts it: no blanks or characters a URL never
// holds unescaped.
bool isHttpsAddress(std::string_view line) {
    constexpr std::string_view scheme = "https://";
    if (!line.starts_with(scheme)) return false;
    // The byte is taken as unsigned so that UTF-8 bytes from 0x80 up are not negative and caught
    // by the test for blanks; non-ASCII characters therefore pass.
    if (std::ranges::any_of(line, [](unsigned char c) {
            return c <= 0x20 || c == 0x7F ||
                   std::string_view("<>\"{}|\\^`").find(static_cast<char>(c)) != std::string_view::npos;
        }))
        return false;
    auto authority = line.substr(scheme.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // A bracketed IPv6 host holds colons itself, so it ends at the bracket: "[::1]:80" gives
    // "::1". Cutting at the first colon would leave just "[".
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return !host.empty();
}

// The minute of the day "7:30" or "07:30" names; none for anything else, a time past the day's end
// among them.
std::optional<int> minuteOfDay(std::string_view text) {
    const auto colon = text.find(':');
    // One or two characters must stand before the colon and exactly two after it, so "7:5" and
    // "007:30" are refused before any number is read.
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3) return std::nullopt;
    int hour = 0;
    int minute = 0;
    const char* const end = text.data() + text.size();
    const auto [hourEnd, hourError] = std::from_chars(text.data(), text.data() + colon, hour);
    const auto [minuteEnd, minuteError] = std::from_chars(text.data() + colon + 1, end, minute);
    // Comparing the end pointers refuses digits followed by something else, as in "1x:30", which
    // from_chars would otherwise read as 1.
    if (hourError != std::errc{} || minuteError != std::errc{} || hourEnd != text.data() + colon || minuteEnd != end ||
        hour > 23 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

std::string timeText(int minuteOfDay) { return fmt::format("{:02}:{:02}", minuteOfDay / 60, minuteOfDay % 60); }

// Lists whose items a comma parts too, each kept as one line of items.
bool commaSeparated(ListFormat format) { return format == ListFormat::words || format == ListFormat::times; }

ListEntry unreadable(std::string_view line, ProblemKind problem) {
    // The text is kept as the line, so stored writes an unreadable line back unchanged and the
    // user loses nothing. Equal unreadable lines share one id, as the constructor drops repeats
    // among readable entries alone.
    return {"line:" + std::string(line), std::string(line), {}, std::string(line), {}, {},
            ListProblem{problem}};
}

const std::set<std::string>& commonCurrencies() {
    // Filled on the first call and kept for the life of the program. If ICU cannot open the list,
    // the set stays empty and typedLine then refuses every currency pair.
    static const std::set<std::string> codes = [] {
        std::set<std::string> found;
        UErrorCode status = U_ZERO_ERROR;
        UEnumeration* all = ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status);
        if (U_FAILURE(status)) return found;
        int32_t length = 0;
        while (const char* code = uenum_next(all, &length, &status))
            found.emplace(code, static_cast<std::size_t>(length));
        uenum_close(all);
        return found;
    }();
    return codes;
}

// Line breaks become single spaces, as an item must stay on its line.
std::string oneLine(std::string_view typed) {
    std::string joined;
    for (const auto& piece : splitLines(typed))
        joined += (joined.empty() ? "" : " ") + piece;
    return trimWhite(joined);
}

bool holdsLineBreak(std::string_view text) {
    // Splitting a text without a break gives back that one text, so any other result means a
    // break. Empty text is answered first and does not depend on how splitLines treats it.
    return !text.empty() && splitLines(text) != std::vector<std::string>{std::string(text)};
}

std::expected<std::string, ProblemKind> typedLine(ListFormat format, const ListInput& typed, core::Date now,
                                           const core::Calendar& calendar) {
    // Builds the line to store from input that check has already trimmed and put on one line.
    // Links, words, times, rates and flights return from the switch; sites, feeds, countdowns and
    // check-ins go on below it, where the name is checked.
    switch (format) {
    case ListFormat::links:
        return typed.value;
    case ListFormat::words:
        // A comma inside a word would make the constructor read it as two items when the stored
        // text is loaded again.
        if (content::graphemeCount(typed.value, longestName + 1) > longestName || typed.value.find(',') != std::string::npos)
            return std::unexpected(ProblemKind::badWord);
        return typed.value;
    case ListFormat::times:
        // Typed times are stored with two-digit hours, so "7:30" becomes "07:30".
        if (const auto minute = minuteOfDay(trimBlanks(typed.value))) return timeText(*minute);
        return std::unexpected(ProblemKind::noTime);
    case ListFormat::rates: {
        const auto first = upperText(typed.value);
        const auto second = upperText(typed.other);
        // Both codes are upper-cased before the lookup, so "usd" and "eur" are stored as "USD
        // EUR". An unknown code is reported before a pair that names one currency twice.
        for (const auto& code : {first, second})
            if (code.size() != 3 || !commonCurrencies().contains(code))
                return std::unexpected(ProblemKind::badCurrency);
        if (first == second) return std::unexpected(ProblemKind::sameCurrency);
        return first + " " + second;
    }
    case ListFormat::flights: {
        if (!typed.date) return std::unexpected(ProblemKind::noDate);
        auto number = upperText(typed.value);
        // Blanks inside the number go, because a space separates it from the day: "ba 123" becomes
        // "BA123 2026-12-18".
        std::erase_if(number, [](unsigned char c) { return std::isspace(c); });
        return number + " " + OptionList::day(*typed.date, calendar);
    }
    default:
        break;
    }
    const bool strict = format == ListFormat::sites || format == ListFormat::feeds;
    if (!typed.name.empty() && !OptionList::nameFits(typed.name, strict))
        return std::unexpected(ProblemKind::badName);
    if (strict) return typed.name.empty() ? typed.value : typed.name + " = " + typed.value;
    if (format == ListFormat::countdowns) {
        if (!typed.date) return std::unexpected(ProblemKind::noDate);
        // Both sides are taken to the start of their day, so a countdown to today is accepted
        // whatever the time is now.
        if (calendar.startOfDay(*typed.date) < calendar.startOfDay(now))
            return std::unexpected(ProblemKind::pastDate);
        return OptionList::day(*typed.date, calendar) + " " + typed.name;
    }
    // 1439 is 23:59, the last minute of a day. A value of 450 is written as "07:30" below.
    if (!typed.minuteOfDay || *typed.minuteOfDay < 0 || *typed.minuteOfDay > 1439)
        return std::unexpected(ProblemKind::noTime);
    return fmt::format("{:02}:{:02} {}", *typed.minuteOfDay / 60, *typed.minuteOfDay % 60, typed.name);
}

// Whether the stored line reads back as the user typed it.
bool readsAsTyped(ListFormat format, const ListInput& typed, const ListEntry& read,
                  const core::Calendar& calendar) {
    // Catches a name that the reader splits, cuts or takes for something else, although the line
    // itself reads. The formats under default carry no typed name to compare.
    switch (format) {
    case ListFormat::sites:
    case ListFormat::feeds:
        return typed.name.empty() ? !read.name : read.name == typed.name;
    case ListFormat::countdowns:
        // The days are compared below by their start, since the typed date may carry a time of day
        // that the stored line does not.
        if (read.name != typed.name) return false;
        return !typed.date || !read.date ||
               calendar.startOfDay(*typed.date) == calendar.startOfDay(*read.date);
    case ListFormat::checkins:
        return read.name == typed.name && read.minuteOfDay == typed.minuteOfDay;
    default:
        return true;
    }
}

} // namespace

OptionList::OptionList(std::string_view text, ListFormat format, core::Date now,
                       const core::Calendar& calendar, const ListReaders& readers)
    : format(format) {
    std::vector<std::string> pieces;
    for (const auto& line : splitLines(text)) {
        if (!commaSeparated(format)) {
            pieces.push_back(line);
            continue;
        }
        // Line breaks part the items of these lists too, so "tea, milk" and the same two words on
        // separate lines give the same entries.
        for (auto word : line | std::views::split(','))
            pieces.emplace_back(word.begin(), word.end());
    }
    std::set<std::string> readIds;
    for (const auto& piece : pieces) {
        const auto line = trimBlanks(piece);
        if (line.empty()) continue;
        // In a list of words or times "#" has no special meaning, so "#tag" stays a word.
        // Elsewhere the line is set aside as a note and does not count as an entry.
        if (!commaSeparated(format) && line.starts_with('#')) {
            notes.push_back(line);
            continue;
        }
        auto read = entry(line, format, now, calendar, readers);
        // The first of two equal ids stays, and the later one is also gone from the text that
        // stored writes. Unreadable lines skip this test, so their repeats are kept.
        if (read.isReadable() && !readIds.insert(read.id).second) continue; // a repeat adds nothing
        entries.push_back(std::move(read));
    }
}

ListEntry OptionList::entry(std::string_view line, ListFormat format, core::Date now,
                            const core::Calendar& calendar, const ListReaders& readers) {
    // The id is in lower case while the line keeps its spelling, so "Tea" and "tea" count as one
    // word and the first spelling is shown.
    if (format == ListFormat::words)
        return {lowerText(line), std::string(line), {}, std::string(line), {}, {}, {}};
    if (format == ListFormat::times) {
        const auto minute = minuteOfDay(line);
        if (!minute) return unreadable(line, ProblemKind::noTime);
        // The id and value use the two-digit form, so "7:30" and "07:30" are the same entry, while
        // the line keeps what the text held.
        return {timeText(*minute), std::string(line), {}, timeText(*minute), {}, minute, {}};
    }
    if (format == ListFormat::links) {
        if (isHttpsAddress(line))
            return {std::string(line), std::string(line), {}, std::string(line), {}, {}, {}};
        return unreadable(line,
                          lowerText(line).starts_with("http://") ? ProblemKind::plainHTTP : ProblemKind::notAnAddress);
    }
    const auto& reader = readers.of(format);
    // An empty std::function throws when called, so a format without a reader must be answered
    // before the call.
    if (!reader) return unreadable(line, ownProblem(format));
    auto reading = reader(line, now, calendar);
    if (const auto* problem = std::get_if<ProblemKind>(&reading)) return unreadable(line, *problem);
    // The reading is local to this call, so its strings can be moved into the entry. The entry's
    // line is the text given, not anything the reader made of it.
    auto& read = std::get<ReadLine>(reading);
    return {std::move(read.id),
            std::string(line),
            std::move(read.name),
            std::move(read.value),
            read.date,
            read.minuteOfDay,
            {}};
}

std::expected<ListEntry, ListProblem> OptionList::check(const ListInput& input, int limit, core::Date now,
                                                        const core::Calendar& calendar,
                                                        const ListReaders& readers) const {
    ListInput typed = input;
    typed.name = oneLine(input.name);
    typed.value = oneLine(input.value);
    typed.other = oneLine(input.other);

    // A countdown or check-in is missing without its name, a rate without either currency, and
    // other formats without their value. A missing date or time is left to typedLine, which has
    // its own problem for it.
    const bool named = format == ListFormat::countdowns || format == ListFormat::checkins;
    const bool missing = named                         ? typed.name.empty()
                         : format == ListFormat::rates ? typed.value.empty() || typed.other.empty()
                                                       : typed.value.empty();
    if (missing) return std::unexpected(ListProblem{ProblemKind::empty});
    // Unreadable lines take no place here, so a list with a limit of 5, four readable entries and
    // three unreadable lines still accepts one more. The limit is returned with the problem.
    if (std::ssize(readable()) >= limit) return std::unexpected(ListProblem{ProblemKind::full, limit});

    const auto line = typedLine(format, typed, now, calendar);
    if (!line) return std::unexpected(ListProblem{line.error()});
    // The new line goes through the same reading as stored text, so the entry returned here
    // matches the one a later load of that line gives under the same day and readers.
    auto read = entry(*line, format, now, calendar, readers);
    if (read.problem) {
        const auto kind = read.problem->kind == ProblemKind::unreadable ? ownProblem(format) : read.problem->kind;
        return std::unexpected(ListProblem{kind});
    }
    if (!readsAsTyped(format, typed, read, calendar)) return std::unexpected(ListProblem{ProblemKind::badName});
    // This needs the id from the reading, so it comes last. It finds repeats whose text differs,
    // such as a word typed in another case.
    if (std::ranges::any_of(entries, [&](const auto& e) { return e.isReadable() && e.id == read.id; }))
        return std::unexpected(ListProblem{ProblemKind::duplicate});
    return read;
}

void OptionList::insert(ListEntry entry, std::ptrdiff_t at) {
    // A position outside the list is brought to its nearest end: with three entries, -1 inserts at
    // 0 and 9 inserts at 3.
    const auto index = std::clamp<std::ptrdiff_t>(at, 0, std::ssize(entries));
    entries.insert(entries.begin() + index, std::move(entry));
}

std::optional<std::pair<ListEntry, std::size_t>> OptionList::remove(std::string_view id) {
    const auto found = std::ranges::find(entries, id, &ListEntry::id);
    if (found == entries.end()) return std::nullopt;
    // The index is taken before the erase, which makes the iterator invalid. Passing the returned
    // pair to insert puts the entry back where it stood.
    const auto index = static_cast<std::size_t>(found - entries.begin());
    auto removed = std::move(*found);
    entries.erase(found);
    return std::pair{std::move(removed), index};
}

std::vector<ListEntry> OptionList::readable() const {
    std::vector<ListEntry> found;
    std::ranges::copy_if(entries, std::back_inserter(found), &ListEntry::isReadable);
    return found;
}

std::set<std::string> OptionList::waiting(int limit) const {
    std::set<std::string> ids;
    int seen = 0;
    // The order of the two tests matters: an unreadable entry must not raise the count. With a
    // limit of 2 and entries a, unreadable, b, c, just the id of c is returned.
    for (const auto& entry : entries)
        if (entry.isReadable() && ++seen > limit) ids.insert(entry.id);
    return ids;
}

std::string OptionList::stored() const {
    const std::string_view separator = commaSeparated(format) ? ", " : "\n";
    std::string text;
    const auto add = [&](const std::string& line) {
        text += (text.empty() ? "" : std::string(separator)) + line;
    };
    // Notes that stood between entries move below them on the first save.
    for (const auto& entry : entries)
        add(entry.line);
    for (const auto& note : notes)
        add(note);
    return text;
}

const std::set<std::string>& OptionList::currencyCodes() { return commonCurrencies(); }

std::string OptionList::day(core::Date date, const core::Calendar& calendar) {
    return LocalDay::of(date, calendar).key();
}

std::optional<core::Date> OptionList::dayDate(std::string_view text, const core::Calendar& calendar) {
    std::vector<long long> numbers;
    for (auto piece : text | std::views::split('-'))
        if (const auto number = wholeNumber(std::string_view(piece.begin(), piece.end())))
            numbers.push_back(*number);
    if (numbers.size() != 3) return std::nullopt;
    // The numbers are read as long long, and this range check must come before the casts to int
    // below, which could otherwise change a large value.
    const auto fits = [](long long n) { return n >= -1'000'000 && n <= 1'000'000; };
    if (!std::ranges::all_of(numbers, fits)) return std::nullopt;
    return calendar.date(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]),
                         static_cast<int>(numbers[2]));
}

bool OptionList::nameFits(std::string_view name, bool strict) {
    if (content::graphemeCount(name, longestName + 1) > longestName || holdsLineBreak(name)) return false;
    if (!strict) return true;
    // A strict name is stored as "name = address". An "=", "/" or ":" in it would blur where the
    // address begins, and a leading "#" would make the constructor read the line as a note.
    return name.find_first_of("=/:") == std::string_view::npos && !name.starts_with('#');
}

} // namespace kobble::helpers
