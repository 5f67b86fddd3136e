/*
 * Checks a custom-drawn cosmetic and lists what is wrong with it as readable text. Each path goes
 * through three tests: its length in user-perceived characters, its characters against a fixed
 * pattern, and its fill colour. ICU does the counting and the matching.
 */
#include "content/CosmeticDefinition.hpp"

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace kobble::content {
namespace {

icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

// Counted in user-perceived characters, as every length of content is.
bool isLongerThan(std::string_view text, int limit) {
    // A character takes at least one byte, so short texts need no counting.
    if (text.size() <= static_cast<std::size_t>(limit)) return false;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString text16 = unicode(text);
    // Without a break iterator, code points are counted instead. One visible character may hold
    // several, so this count can come out higher.
    if (U_FAILURE(status)) return text16.countChar32() > limit;
    breaks->setText(text16);
    int count = 0;
    for (breaks->first(); breaks->next() != icu::BreakIterator::DONE;) {
        // Stops at the first character over the limit, so a huge text isn't walked to its end.
        if (++count > limit) return true;
    }
    return false;
}

// Path commands of either case, exponent letters, digits, separators, signs and white space.
const icu::RegexPattern* pathDataPattern() {
    // Compiled once, on first use. If that fails the null stays, and isPathData then refuses every
    // path.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        std::unique_ptr<icu::RegexPattern> compiled(
            icu::RegexPattern::compile(u"^[MmLlHhVvCcSsQqTtAaZzEe0-9.,\\s+-]+$", 0, parseError, status));
        return U_SUCCESS(status) ? std::move(compiled) : nullptr;
    }();
    return pattern.get();
}

// Tests the characters, not the grammar: "9,9" passes just like "M0 0L9 9". Empty data is refused.
bool isPathData(std::string_view d) {
    const icu::RegexPattern* pattern = pathDataPattern();
    if (pattern == nullptr || d.empty()) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = unicode(d);
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status)) return false;
    const bool matched = matcher->matches(status);
    return U_SUCCESS(status) && matched;
}

// "#" and exactly six hexadecimal digits, nothing after them.
bool isColour(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return false;
    return std::all_of(text.begin() + 1, text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

} // namespace

// Any other shape has no issues. Missing paths end the check at once; otherwise issues pile up,
// and one path can add three. The texts spell out the limits, so they must change together with
// maxPaths and maxPathLength.
std::vector<std::string> CosmeticDefinition::designIssues() const {
    if (shape != customShape) return {};
    if (!paths || paths->empty()) return {"a custom design needs at least one path"};
    std::vector<std::string> issues;
    if (paths->size() > maxPaths) issues.emplace_back("at most 60 paths");
    for (const CustomPath& path : *paths) {
        if (isLongerThan(path.d, maxPathLength)) issues.emplace_back("a path is longer than 6000 characters");
        if (!isPathData(path.d)) issues.emplace_back("a path has characters SVG path data doesn't use");
        if (!isColour(path.fill)) issues.push_back("fill " + path.fill + " isn't #RRGGBB");
    }
    return issues;
}

} // namespace kobble::content
