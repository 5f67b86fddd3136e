#pragma once

#include "content/text/TextValues.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// One language's texts: English key text to translated text, and the words the text rules
// reject in that language.
struct Translations {
    std::string language = "en";
    std::map<std::string, std::string> strings;
    std::vector<std::string> banned;

    bool operator==(const Translations&) const = default;

    // The built-in English set: English texts are their own keys.
    static const Translations& english();
    // The texts of "l10n/<language>.json" under the content folder (or of its base language);
    // English when none reads or the code is not a well-formed language code.
    static Translations load(const std::filesystem::path& contentDirectory, std::string_view language);

    // Fills the plural blocks ("{n, plural, one {# day} other {# days}}") and then the
    // placeholders ("{name}") of `text` in one pass, so a filled value is never read again; the
    // plural forms follow `language`. Names match in composed form (NFC), and the text comes back
    // in it.
    static std::string fill(std::string_view text, const TextValues& values, std::string_view language);
    // Whether a plural block of `text` counts by `name` ("{name, plural, ..."): the block reads its
    // value as plain digits, so a caller writing counts in the language's digits leaves that one be.
    static bool countsInPlural(std::string_view text, std::string_view name);
    // Fills only the plural blocks of `text` that count by one of `values`, leaving every other
    // placeholder for a caller that writes names and times its own way.
    static std::string fillCounts(std::string_view text, const TextValues& values, std::string_view language);

    // A whole number as `language` writes it: its digits and grouping ("12.345" in German, "١٢" in
    // Arabic), as the times and dates beside it are.
    static std::string number(std::int64_t value, std::string_view language);
    // A number with at most `fractionDigits` decimals, as `language` writes it ("1,5" in German).
    static std::string decimal(double value, int fractionDigits, std::string_view language);

    // One English word with two meanings gets a key for each: a context of small letters and spaces
    // before a bar ("place|Home" beside the panel's "Home"). The English of such a key is the text
    // after the bar; any other key is its own English.
    static std::string_view englishOf(std::string_view key);

    // The translated text of `key`, or the key itself: also what a household stored, which may
    // hold any bar.
    std::string operator()(std::string_view key) const;
    // The translated text of the program's own `key` (or its English) filled with `values`.
    std::string format(std::string_view key, const TextValues& values) const;
    // The language's name in English ("French"); the code itself when none is known.
    std::string englishName() const;
    // True for languages whose words may match inside other words (Japanese, Chinese, Korean).
    bool matchesInsideWords() const;
};

} // namespace kobble::content
