#pragma once

#include "content/validator/ContentValidator.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// The rules every text of the content keeps, which the validator's steps share: banned words,
// emoji, length in user-perceived characters, the pet-line rules and placeholders. Each check
// appends what it finds to `issues`. Pure functions, for any thread.
struct TextChecks {
    TextChecks() = delete;

    using Issues = ContentValidator::Issues;

    // The default limit of the text check, in user-perceived characters.
    static constexpr int maxTextLength = 140;

    // Banned words ("banned.brand" skipped when brands are allowed), then an emoji carrying the
    // whole text, then the length in user-perceived characters.
    static void textIssues(Issues& issues, std::string_view text, std::string_view file,
                           std::string_view location, int maxLength = maxTextLength,
                           bool allowBrands = false);
    // Banned words of every category (brands too), then the length; no emoji test.
    static void wordAndLengthIssues(Issues& issues, std::string_view text, std::string_view file,
                                    std::string_view location, int maxLength);
    // The pet-line rules with casing and no translations, one issue "{rule}: {detail}" per
    // violation.
    static void lineRuleIssues(Issues& issues, std::string_view text, const ContentValidator::Names& names,
                               std::string_view file, std::string_view location);
    // The names inside `{name}` placeholders (ASCII letters, digits, underscores), in order,
    // repeats kept.
    static std::vector<std::string> placeholdersIn(std::string_view text);
    // "#RRGGBB": a hash sign and six hexadecimal digits of either case (isHexColour).
    static bool isColor(std::string_view text);
};

} // namespace kobble::content
