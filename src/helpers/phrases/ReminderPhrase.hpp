#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads a typed quick reminder ("in 20 minutes stretch", "tomorrow at 9 call the bank") in the
// application's language or in English: when it falls due and what it says. Pure; a phrase it
// cannot read gives none, and the caller refuses it.
namespace kobble::helpers::ReminderPhrase {

struct Parsed {
    std::string text;
    core::Date due;
    bool operator==(const Parsed&) const = default;
};

// In so many units, then the text. Numbers are capture groups of `pattern`.
struct Relative {
    std::string_view pattern;
    int number = 0;
    int unit = 0;
    int rest = 0;
};

// Optionally tomorrow, at an hour with optional minutes and morning or afternoon word, then the text.
struct Absolute {
    std::string_view pattern;
    int tomorrow = 0;
    int hour = 0;
    int minute = 0;
    int meridiem = 0;
    int rest = 0;
};

// Relative phrases never reach further than this, however large the number typed.
inline constexpr double longestWait = 365.0 * 86400;
// The longest phrase, in bytes, the reminder box takes: a reminder is a line, not a letter.
inline constexpr std::size_t longestPhrase = 500;

// `language` is an application language code ("de", "fr-FR"); English is tried after it.
std::optional<Parsed> parse(std::string_view phrase, core::Date now, const core::Calendar& calendar,
                            std::string_view language);
std::optional<Parsed> parseAbsolute(std::string_view phrase, const Absolute& entry, core::Date now,
                                    const core::Calendar& calendar);
// Arabic-Indic, Extended Arabic-Indic, Devanagari and fullwidth digits as ASCII digits.
std::string asciiDigits(std::string_view text);
// The patterns of a language; English for a code without its own.
std::span<const Relative> relative(std::string_view language);
std::span<const Absolute> absolute(std::string_view language);
// Tried last, whatever the language: a short wait ("+5m tea") and a bare clock ("9:30 tea").
extern const Relative shortRelative;
extern const Absolute bareClock;
// Every group of the first case-insensitive match, the whole match first; a group that took no
// part is empty. None without a match.
std::optional<std::vector<std::string>> captures(std::string_view pattern, std::string_view text);
// Seconds of a lower-cased unit word: hours, seconds, and minutes for every other word.
double unitSeconds(std::string_view unit);
// The rest of a phrase trimmed of blanks and commas; "Reminder" when nothing is left.
std::string reminderText(std::string_view rest);

} // namespace kobble::helpers::ReminderPhrase
