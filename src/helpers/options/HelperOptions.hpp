#pragma once

#include "content/catalogs/JSONValue.hpp"

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct HelperDefinition;
}

namespace kobble::helpers {

// A number option whose text reads as infinite or not a number ("inf", "1e999"): refused, naming
// the option, so a rule never counts with it.
struct [[nodiscard]] BadOptionNumber {
    std::string option;
    std::string text;
    bool operator==(const BadOptionNumber&) const = default;
};

// One helper's option values: the definition's defaults overlaid with the user's overrides.
// Text that does not read gives 0, as the catalogue's defaults expect.
struct HelperOptions {
    std::map<std::string, content::JSONValue> values;

    HelperOptions() = default;
    explicit HelperOptions(std::map<std::string, content::JSONValue> values) : values(std::move(values)) {}
    // Overrides are the texts the user stored, by option id; each is read by its option's kind.
    HelperOptions(const content::HelperDefinition& definition,
                  const std::map<std::string, std::string>& overrides);

    // The value's text form; empty for a missing option, an array, an object or null.
    std::string string(std::string_view id) const;
    // True only for a JSON yes; the text "true" is not one.
    bool boolean(std::string_view id) const;
    // The items of an array, or of a text split at commas and line feeds; "all" gives none.
    std::vector<std::string> list(std::string_view id) const;
    // The chosen items; none means all (the text "all", or an empty list), and the text "none"
    // chooses no item.
    std::optional<std::set<std::string>> selection(std::string_view id) const;

    std::expected<double, BadOptionNumber> duration(std::string_view id) const;     // seconds
    int timeOfDay(std::string_view id) const;                                       // minute of the day
    std::expected<double, BadOptionNumber> percent(std::string_view id) const;      // "50%" gives 50
    std::expected<double, BadOptionNumber> milliseconds(std::string_view id) const; // "250 ms" gives 250
    std::expected<std::int64_t, BadOptionNumber> bytes(std::string_view id) const;  // "1.5 GB"

    // Seconds of "90", "90 s", "1.5 h", "2 days" (a bare number counts minutes); 0 when the text
    // does not start with a number; capped at a year; none when the number is not finite.
    static std::optional<double> parseDuration(std::string_view text);
    // Minutes of the day of "7:30", "8"; 0 when no piece reads; not range-checked.
    static int parseTime(std::string_view text);

    bool operator==(const HelperOptions&) const = default;
};

} // namespace kobble::helpers
