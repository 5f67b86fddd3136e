/*
 * Holds a helper's option values and reads them as the types rules need. The constructor lays the
 * user's stored texts over the catalogue's defaults, converting each by its option's kind; the
 * typed readers then parse on every call and cache nothing. The number readers go through
 * `string`, so a missing option reads as empty text and gives 0. Text that is no number also gives
 * 0, whereas one that is not finite is refused with an error that callers must handle.
 */
#include "helpers/options/HelperOptions.hpp"

#include "content/catalogs/helpers/HelperDefinition.hpp"
#include "helpers/options/DecimalText.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <ranges>

namespace kobble::helpers {
namespace {

using Kind = content::HelperOptionDefinition::Kind;

// The cap `parseDuration` applies in both directions.
constexpr double secondsInAYear = 365.0 * 86400;

// Returns views into `text`, which must outlive them. Runs of spaces yield empty pieces, which are
// dropped; tabs do not separate.
std::vector<std::string_view> spaceSeparated(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (auto piece : text | std::views::split(' '))
        if (!piece.empty()) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

std::string_view trimmedOfBlanks(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// The texts of a JSON array whose elements are all texts; none for anything else.
std::optional<content::JSONValue> textArray(const std::string& text) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which is no array
    // and so gives none.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) return std::nullopt;
    content::JSONValue::Array items;
    for (const auto& element : json) {
        if (!element.is_string()) return std::nullopt;
        items.emplace_back(element.get<std::string>());
    }
    return content::JSONValue(std::move(items));
}

content::JSONValue overrideValue(const content::HelperOptionDefinition* option, const std::string& text) {
    // An id the definition does not know keeps its text unread.
    if (!option) return text;
    switch (option->kind) {
    case Kind::toggle:
        // Stored as a real boolean, since `boolean` accepts nothing else; any text but exactly
        // "true" turns the toggle off.
        return text == "true";
    case Kind::multi:
    case Kind::calendars:
    case Kind::reminderLists:
    case Kind::apps:
    case Kind::people:
        // Kept as texts because `selection` compares against these two words.
        if (text == "all" || text == "none") return text;
        // Text that is not a JSON array of texts is kept whole, and `list` later splits it at
        // commas: "Mail, Notes" still gives two items.
        return textArray(text).value_or(content::JSONValue(text));
    default:
        return text;
    }
}

std::expected<double, BadOptionNumber> finite(std::string_view id, const std::string& text, double value) {
    if (!std::isfinite(value)) return std::unexpected(BadOptionNumber{std::string(id), text});
    return value;
}

} // namespace

HelperOptions::HelperOptions(const content::HelperDefinition& definition,
                             const std::map<std::string, std::string>& overrides) {
    // Defaults go in first so that the overrides below replace them.
    for (const auto& option : definition.options)
        values[option.id] = option.defaultValue;
    for (const auto& [id, text] : overrides) {
        const auto option = std::ranges::find(definition.options, id, &content::HelperOptionDefinition::id);
        values[id] = overrideValue(option == definition.options.end() ? nullptr : &*option, text);
    }
}

std::string HelperOptions::string(std::string_view id) const {
    const auto found = values.find(std::string(id));
    if (found == values.end()) return {};
    return found->second.stringValue().value_or("");
}

bool HelperOptions::boolean(std::string_view id) const {
    const auto found = values.find(std::string(id));
    if (found == values.end()) return false;
    // `get_if` gives null when the value holds another type, which then reads as false.
    const bool* yes = std::get_if<bool>(&found->second.payload());
    return yes && *yes;
}

std::vector<std::string> HelperOptions::list(std::string_view id) const {
    const auto found = values.find(std::string(id));
    // An array is returned as stored; the splitting and trimming below apply to texts only.
    if (found != values.end())
        if (auto items = found->second.stringArray()) return *items;
    const auto text = string(id);
    if (text == "all") return {};
    std::vector<std::string> items;
    std::string current;
    // Ends one item: blanks around it are cut and empty items skipped, so "a, ,b" gives "a" and
    // "b".
    const auto flush = [&] {
        const auto trimmed = trimmedOfBlanks(current);
        if (!trimmed.empty()) items.emplace_back(trimmed);
        current.clear();
    };
    for (const char c : text) {
        if (c == ',' || c == '\n')
            flush();
        else
            current += c;
    }
    // The last item has no separator after it and would be lost without this call.
    flush();
    return items;
}

// The two kinds of empty differ: no value means no restriction, while an empty set lets nothing
// match.
std::optional<std::set<std::string>> HelperOptions::selection(std::string_view id) const {
    const std::string text = string(id);
    if (text == "all") return std::nullopt;
    if (text == "none") return std::set<std::string>();
    auto items = list(id);
    // Also reached for an empty array or a missing option, since `string` gives "" for both; these
    // choose everything.
    if (items.empty()) return std::nullopt;
    return std::set<std::string>(items.begin(), items.end());
}

std::optional<double> HelperOptions::parseDuration(std::string_view text) {
    std::string lower(text);
    // The cast to `unsigned char` matters: `tolower` is undefined for negative values, which bytes
    // of non-ASCII text can be.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The pieces point into `lower`, so it must stay unchanged from here on.
    const auto pieces = spaceSeparated(lower);
    if (pieces.empty()) return 0.0;
    const auto number = decimalNumber(pieces[0]);
    // Unreadable text gives 0, but a number that is not finite, such as "inf", gives none below,
    // which `duration` turns into an error.
    if (!number) return 0.0;
    if (!std::isfinite(*number)) return std::nullopt;
    const std::string_view unit = pieces.size() > 1 ? pieces[1] : "min";
    double seconds = *number * 60;
    // Only the unit's first letter counts, and anything but s, h or d means minutes: "90" gives
    // 5400 seconds, as does "1.5 h".
    if (unit.starts_with('s'))
        seconds = *number;
    else if (unit.starts_with('h'))
        seconds = *number * 3600;
    else if (unit.starts_with('d'))
        seconds = *number * 86400;
    // "400 days" comes out as 365 days, 31,536,000 seconds.
    return std::clamp(seconds, -secondsInAYear, secondsInAYear);
}

int HelperOptions::parseTime(std::string_view text) {
    std::vector<long long> numbers;
    for (auto piece : text | std::views::split(':')) {
        const std::string_view part(piece.begin(), piece.end());
        if (part.empty()) continue;
        // Pieces beyond a day's worth of minutes are kept as typed but never overflow.
        if (const auto number = wholeNumber(part))
            numbers.push_back(std::clamp(*number, -1'000'000'000LL, 1'000'000'000LL));
    }
    if (numbers.empty()) return 0;
    // "7:30" gives 7 * 60 + 30 = 450 and "8" gives 480; pieces after the second are ignored.
    const long long minutes = numbers[0] * 60 + (numbers.size() > 1 ? numbers[1] : 0);
    return static_cast<int>(
        std::clamp<long long>(minutes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::expected<double, BadOptionNumber> HelperOptions::duration(std::string_view id) const {
    const auto text = string(id);
    const auto seconds = parseDuration(text);
    if (!seconds) return std::unexpected(BadOptionNumber{std::string(id), text});
    return *seconds;
}

int HelperOptions::timeOfDay(std::string_view id) const {
    return parseTime(string(id));
}

std::expected<double, BadOptionNumber> HelperOptions::percent(std::string_view id) const {
    const auto text = string(id);
    std::string digits = text;
    // The sign is removed first because `decimalNumber` refuses text with anything after the
    // number.
    std::erase(digits, '%');
    return finite(id, text, decimalNumber(digits).value_or(0));
}

std::expected<double, BadOptionNumber> HelperOptions::milliseconds(std::string_view id) const {
    const auto text = string(id);
    const auto pieces = spaceSeparated(text);
    if (pieces.empty()) return 0.0;
    // Only the first piece is read; the unit after it is not looked at.
    return finite(id, text, decimalNumber(pieces[0]).value_or(0));
}

std::expected<std::int64_t, BadOptionNumber> HelperOptions::bytes(std::string_view id) const {
    const auto text = string(id);
    const auto pieces = spaceSeparated(text);
    if (pieces.empty()) return 0;
    const auto number = decimalNumber(pieces[0]);
    if (!number) return 0;
    std::string unit = pieces.size() > 1 ? std::string(pieces[1]) : "B";
    std::ranges::transform(unit, unit.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Units are decimal, so "1.5 GB" gives 1,500,000,000; a unit not listed here counts as plain
    // bytes.
    const double multiplier = unit == "GB" ? 1e9 : unit == "MB" ? 1e6 : unit == "KB" ? 1e3 : 1;
    const double count = *number * multiplier;
    // Tested after multiplying, since a finite number can still overflow: "1e300 GB" becomes
    // infinite only here.
    if (!std::isfinite(count)) return std::unexpected(BadOptionNumber{std::string(id), text});
    // 2^63 itself is not representable as a signed count; stop just short of it.
    constexpr double limit = 9.2233720368547748e18;
    // Casting a double outside the integer's range is undefined, so such counts stop at the
    // nearest end; the cast below cuts off any fraction.
    if (count >= limit) return std::numeric_limits<std::int64_t>::max();
    if (count <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(count);
}

} // namespace kobble::helpers
