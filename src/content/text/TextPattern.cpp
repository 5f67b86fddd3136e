/*
 * Wraps an ICU pattern that is compiled once in the constructor and only read afterwards. Each
 * search converts its text to UTF-16 and runs a matcher of its own, and any ICU failure comes out
 * as no match.
 */
#include "content/text/TextPattern.hpp"

#include "content/text/UnicodeText.hpp"

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace kobble::content {

struct TextPattern::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;

    // Matchers hold search state, so each search makes its own from the shared pattern.
    std::unique_ptr<icu::RegexMatcher> matcher(const icu::UnicodeString& text) const {
        if (!pattern) return nullptr;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> made(pattern->matcher(text, status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }
};

TextPattern::TextPattern(std::string_view regex) : compiled_(std::make_unique<Compiled>()) {
    UParseError parseError;
    UErrorCode status = U_ZERO_ERROR;
    compiled_->pattern.reset(icu::RegexPattern::compile(unicode(regex), 0, parseError, status));
    // A null pattern is the mark of a failed compile: `matcher` then returns null, and both
    // searches stop there.
    if (U_FAILURE(status)) compiled_->pattern.reset();
}

// Defined here because destroying the unique_ptr needs the complete `Compiled`, which the header
// only declares.
TextPattern::~TextPattern() = default;

bool TextPattern::matchesWhole(std::string_view text) const {
    // The matcher refers to this string rather than copying it, so it must be a named variable
    // that outlives the matcher.
    const icu::UnicodeString subject = unicode(text);
    const auto matcher = compiled_->matcher(subject);
    if (!matcher) return false;
    UErrorCode status = U_ZERO_ERROR;
    const bool whole = matcher->matches(status);
    return U_SUCCESS(status) && whole;
}

std::optional<std::string> TextPattern::firstMatch(std::string_view text) const {
    const icu::UnicodeString subject = unicode(text);
    const auto matcher = compiled_->matcher(subject);
    if (!matcher) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // `group` is valid only after a successful find. A match of no characters still yields an
    // empty string, not nullopt.
    if (!matcher->find(0, status) || U_FAILURE(status)) return std::nullopt;
    const icu::UnicodeString found = matcher->group(status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string utf8;
    found.toUTF8String(utf8);
    return utf8;
}

} // namespace kobble::content
