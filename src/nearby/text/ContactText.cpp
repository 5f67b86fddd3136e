#include "core/text/Folding.hpp"
#include "core/text/Graphemes.hpp"
#include "nearby/text/NearbyText.hpp"
#include "nearby/text/Scalars.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <unicode/regex.h>

namespace kobble::nearby::NearbyText {

namespace {

constexpr std::array<std::string_view, 12> contactEndings = {
    ".com", ".net", ".org", ".io", ".app", ".co", ".me", ".ly", ".gg", ".xyz", "dot com", "dotcom"};
constexpr std::int64_t longNumber = 7;

// Links and phone numbers the plain substring tests miss: a scheme with its colon ("mailto:",
// "tel:"), a dotted host name ending in a top-level domain ("pets.example.fr"), and an
// international number ("+44 20 79").
constexpr std::string_view detectorPattern =
    R"((?i)\b(?:https?|ftp|mailto|tel|sms|callto|skype|whatsapp):\S)"
    R"(|(?<![\p{L}\p{N}_-])(?:[\p{L}\p{N}](?:[\p{L}\p{N}-]{0,61}[\p{L}\p{N}])?\.)+)"
    R"((?:com|net|org|edu|gov|info|biz|app|dev|xyz|online|site|club|shop|link|live|page|[a-z]{2})(?![\p{L}\p{N}_-]))"
    R"(|\+\s?\p{Nd}(?:[\s().-]?\p{Nd}){5,})";

// Shared by every thread: ICU patterns are immutable once compiled, and each search makes its own
// matcher. Null when ICU cannot compile it; the detector is then skipped.
const icu::RegexPattern* detector() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        std::unique_ptr<icu::RegexPattern> compiled(
            icu::RegexPattern::compile(content::unicode(detectorPattern), where, status));
        return U_SUCCESS(status) ? std::move(compiled) : nullptr;
    }();
    return pattern.get();
}

bool detectsLinkOrPhone(std::string_view text) {
    const icu::RegexPattern* pattern = detector();
    if (!pattern) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = content::unicode(text);
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    return U_SUCCESS(status) && matcher->find(0, status) && U_SUCCESS(status);
}

std::string withoutSpaces(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

std::int64_t numberCharacters(std::string_view text) {
    const auto characters = core::splitGraphemes(text, text.size()).characters;
    return std::ranges::count_if(characters, [](std::string_view character) {
        bool number = false;
        content::scalars::forEach(character, [&](UChar32 c) { number = number || detail::isNumber(c); });
        return number;
    });
}

} // namespace

bool looksLikeContact(std::string_view text) {
    const std::string lower = core::lowerCase(text, "");
    if (lower.contains("://") || lower.contains("www") || lower.contains('@')) return true;
    const std::string compact = withoutSpaces(lower);
    if (std::ranges::any_of(contactEndings,
                            [&](std::string_view ending) { return compact.contains(withoutSpaces(ending)); }))
        return true;
    return detectsLinkOrPhone(text) || numberCharacters(text) >= longNumber;
}

} // namespace kobble::nearby::NearbyText
