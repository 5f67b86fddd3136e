/*
 * Supplies the text rules that the content checks share: each rule function appends its findings
 * to the caller's list under the file and location it is given, and leaves earlier entries alone.
 * The functions differ in which rules they combine, so the choice of function decides how strictly
 * a text is judged. Two plain helpers find placeholders and test colours.
 */
#include "content/validator/TextChecks.hpp"

#include "content/text/TextMeasure.hpp"

#include <fmt/format.h>

namespace kobble::content {

namespace {

constexpr std::string_view brandRule = "banned.brand";

// Compares ASCII ranges directly, so the result does not vary with the locale and bytes of
// multi-byte characters never match.
bool isPlaceholderCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

void lengthIssue(TextChecks::Issues& issues, std::string_view text, std::string_view file,
                 std::string_view location, int maxLength) {
    const auto length = graphemeCount(text);
    if (length > maxLength) {
        issues.push_back(
            {std::string(file), std::string(location), fmt::format("length {} > {}", length, maxLength)});
    }
}

} // namespace

void TextChecks::textIssues(Issues& issues, std::string_view text, std::string_view file,
                            std::string_view location, int maxLength, bool allowBrands) {
    for (const auto& violation : ContentRules::bannedWords(text)) {
        // Only brand violations are dropped; the other banned words, emoji and length still count
        // for a text that may name brands.
        if (allowBrands && violation.rule == brandRule) continue;
        issues.push_back({std::string(file), std::string(location), violation.description()});
    }
    if (ContentRules::containsEmoji(text)) {
        issues.push_back({std::string(file), std::string(location), "emoji: " + std::string(text)});
    }
    lengthIssue(issues, text, file, location, maxLength);
}

// Unlike textIssues, this accepts emoji and makes no exception for brands.
void TextChecks::wordAndLengthIssues(Issues& issues, std::string_view text, std::string_view file,
                                     std::string_view location, int maxLength) {
    for (const auto& violation : ContentRules::bannedWords(text)) {
        issues.push_back({std::string(file), std::string(location), violation.description()});
    }
    lengthIssue(issues, text, file, location, maxLength);
}

// Adds no length limit or placeholder list of its own; a caller that allows only certain
// placeholders checks them with placeholdersIn.
void TextChecks::lineRuleIssues(Issues& issues, std::string_view text, const ContentValidator::Names& names,
                                std::string_view file, std::string_view location) {
    for (const auto& violation : ContentRules::checkLine(text, names, true, nullptr)) {
        issues.push_back({std::string(file), std::string(location), violation.description()});
    }
}

// The placeholders are plain ASCII names in braces, so a left-to-right scan finds exactly the
// non-overlapping matches of \{([A-Za-z0-9_]+)\}.
std::vector<std::string> TextChecks::placeholdersIn(std::string_view text) {
    std::vector<std::string> names;
    std::size_t i = 0;
    // Names come back without braces, in text order and with repeats kept: "{a} {b c} {} {a}"
    // gives a and a.
    while ((i = text.find('{', i)) != std::string_view::npos) {
        std::size_t end = i + 1;
        while (end < text.size() && isPlaceholderCharacter(text[end]))
            ++end;
        // Needs at least one name character, and tests the end before reading the closing brace,
        // because a text may stop in the middle of a name, as in "{abc".
        if (end > i + 1 && end < text.size() && text[end] == '}') {
            names.emplace_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // Moves past this brace only, so a later one can still open a match: "{a{b}" gives b.
            ++i;
        }
    }
    return names;
}

bool TextChecks::isColor(std::string_view text) {
    return isHexColour(text);
}

} // namespace kobble::content
