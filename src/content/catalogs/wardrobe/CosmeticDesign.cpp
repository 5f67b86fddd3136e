/*
 * Checks custom-drawn cosmetics and collects the problems found as texts. Pieces of any other
 * shape pass at once; a custom piece has its path count checked first and then each path for
 * length, characters and fill. The checks don't stop at the first problem, so one path can add
 * three texts and the same text can appear once per path.
 */
#include "content/catalogs/wardrobe/CosmeticDefinition.hpp"

#include "content/text/TextMeasure.hpp"
#include "content/text/UnicodeText.hpp"

#include <memory>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace kobble::content {
namespace {

// Path commands of either case, exponent letters, digits, separators, signs and white space.
const icu::RegexPattern* pathDataPattern() {
    // Compiled on the first call and shared by later ones. If compiling fails, the null is kept
    // too, and isPathData then turns down every path.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        std::unique_ptr<icu::RegexPattern> compiled(
            icu::RegexPattern::compile(u"^[MmLlHhVvCcSsQqTtAaZzEe0-9.,\\s+-]+$", 0, parseError, status));
        return U_SUCCESS(status) ? std::move(compiled) : nullptr;
    }();
    return pattern.get();
}

bool isPathData(std::string_view d) {
    const icu::RegexPattern* pattern = pathDataPattern();
    if (pattern == nullptr || d.empty()) return false;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string rather than copying it, so the text must be a named local
    // that outlives the matcher.
    const icu::UnicodeString text = unicode(d);
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status)) return false;
    // Only the set of characters is judged, not the grammar: "M 0,0 L 10,10" passes, and so does
    // "MLZ".
    const bool matched = matcher->matches(status);
    return U_SUCCESS(status) && matched;
}

} // namespace

std::vector<std::string> CosmeticDefinition::designIssues() const {
    if (shape != customShape) return {};
    if (!paths || paths->empty()) return {"a custom design needs at least one path"};
    std::vector<std::string> issues;
    // The limit itself is allowed, so 60 paths pass and 61 do not. The message spells the number
    // out and must change together with maxPaths.
    if (paths->size() > maxPaths) issues.emplace_back("at most 60 paths");
    for (const CustomPath& path : *paths) {
        if (graphemeCount(path.d) > maxPathLength)
            issues.emplace_back("a path is longer than 6000 characters");
        if (!isPathData(path.d)) issues.emplace_back("a path has characters SVG path data doesn't use");
        if (!isHexColour(path.fill)) issues.push_back("fill " + path.fill + " isn't #RRGGBB");
    }
    return issues;
}

} // namespace kobble::content
