/*
 * Decides whether spoken lines, pet names and ids are acceptable. `check` cleans typed text and
 * returns the cleaned form, while `validateWire` demands text that is already clean; both then
 * rely on `problem`, which reports the first rule broken. Contact details, blocked words and digit
 * counts are judged on a `Folded` copy of the text. The id tests look only at ASCII form and never
 * consult the catalog.
 */
#include "deliveries/text/DeliveryText.hpp"

#include "content/text/Scalars.hpp"

#include <algorithm>
#include <unicode/uchar.h>

namespace kobble::deliveries {
namespace {

// Other kinds of number, such as the fraction ½ or the Roman numeral Ⅳ, are left out, so they get
// the shorter run limit: "½½½½" counts as repeated.
bool isLetterOrDigit(std::int8_t type) {
    return type == U_UPPERCASE_LETTER || type == U_LOWERCASE_LETTER || type == U_TITLECASE_LETTER ||
           type == U_MODIFIER_LETTER || type == U_OTHER_LETTER || type == U_DECIMAL_DIGIT_NUMBER;
}

bool isLetterOrNumber(std::int8_t type) {
    return isLetterOrDigit(type) || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

// Scalars, not pictures: a flag is two, a skin tone one of its own. Digits, "#", "*", (c) and (R)
// have the emoji property but are text unless asked otherwise, so they count nothing.
bool countsAsEmoji(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) ||
           (u_hasBinaryProperty(c, UCHAR_EMOJI) && c >= 0x2000);
}

// A letter or digit may stand four times in a row ("aaaa"), anything else three ("!!!").
constexpr int longestLetterRun = 4;
constexpr int longestOtherRun = 3;

// Once `repeated` is set the scan stops updating, so the other two fields mean something only
// while it is false.
struct LineScan {
    bool repeated = false;
    bool lettersOrNumbers = false;
    std::int64_t emoji = 0;
};

LineScan scanLine(std::string_view line) {
    LineScan scan;
    // No scalar is -1, so the first character always starts a run of 1.
    UChar32 previous = -1;
    int run = 0;
    content::scalars::forEach(line, [&](UChar32 c) {
        // Returning leaves only this call of the lambda, so later characters have to be skipped
        // one by one.
        if (scan.repeated) return;
        run = c == previous ? run + 1 : 1;
        previous = c;
        const auto type = static_cast<std::int8_t>(u_charType(c));
        // In "aaaaa" the fifth letter makes run 5, above 4. Scalars must match exactly, so
        // "aAaAaA" never gets past 1.
        if (run > (isLetterOrDigit(type) ? longestLetterRun : longestOtherRun)) {
            scan.repeated = true;
            return;
        }
        if (isLetterOrNumber(type)) scan.lettersOrNumbers = true;
        if (countsAsEmoji(c)) ++scan.emoji;
    });
    return scan;
}

// Plain range tests do not depend on the locale, and bytes of multi-byte characters simply fail
// them.
bool isLowerASCII(char c) {
    return c >= 'a' && c <= 'z';
}
bool isDigitASCII(char c) {
    return c >= '0' && c <= '9';
}
bool isLetterASCII(char c) {
    return isLowerASCII(c) || (c >= 'A' && c <= 'Z');
}

} // namespace

// These names also end up in `DeliveryRejection::code` and are what `problemNamed` searches, so
// changing one changes both.
std::string_view DeliveryText::name(Problem problem) {
    switch (problem) {
    case Problem::empty:
        return "empty";
    case Problem::tooLong:
        return "tooLong";
    case Problem::notClean:
        return "notClean";
    case Problem::noLetters:
        return "noLetters";
    case Problem::tooManyEmoji:
        return "tooManyEmoji";
    case Problem::repeated:
        return "repeated";
    case Problem::tooManyDigits:
        return "tooManyDigits";
    case Problem::contact:
        return "contact";
    case Problem::blocked:
        return "blocked";
    }
    return "empty";
}

std::optional<DeliveryText::Problem> DeliveryText::problemNamed(std::string_view wanted) {
    // Each entry of `allProblems` is compared by its name, so a problem missing from that list
    // cannot be found.
    const auto found = std::ranges::find(allProblems, wanted, &DeliveryText::name);
    if (found == allProblems.end()) return std::nullopt;
    return *found;
}

// Expects a line that has been through `clean` and does not test for it. An empty result means the
// line is fine.
std::optional<DeliveryText::Problem> DeliveryText::problem(std::string_view line,
                                                           const content::DeliveryCatalog& catalog) {
    const auto& limits = catalog.limits;
    if (content::DeliveryCatalog::length(line) > limits.maxLine) return Problem::tooLong;
    if (line.empty()) return Problem::noLetters;
    const LineScan scan = scanLine(line);
    // Must precede the two tests below, which need a completed scan. "!!!!" is therefore
    // `repeated`, although it has no letters either.
    if (scan.repeated) return Problem::repeated;
    if (!scan.lettersOrNumbers) return Problem::noLetters;
    if (scan.emoji > limits.maxEmoji) return Problem::tooManyEmoji;
    const Folded folded(line, catalog.confusables);
    if (folded.digits > limits.maxDigits) return Problem::tooManyDigits;
    if (folded.looksLikeContact()) return Problem::contact;
    if (folded.contains(catalog.blocked)) return Problem::blocked;
    return std::nullopt;
}

std::expected<std::string, DeliveryText::Problem>
DeliveryText::check(std::string_view typed, const content::DeliveryCatalog& catalog) {
    std::optional<std::string> cleaned = clean(typed);
    if (!cleaned) return std::unexpected(Problem::empty);
    if (const auto found = problem(*cleaned, catalog)) return std::unexpected(*found);
    // The cleaned text is returned, which may differ from `typed`; callers should go on with this
    // result.
    return *std::move(cleaned);
}

std::optional<DeliveryText::Problem> DeliveryText::validateWire(std::string_view line,
                                                                const content::DeliveryCatalog& catalog) {
    const std::optional<std::string> cleaned = clean(line);
    if (!cleaned) return Problem::empty;
    // Received text is never repaired: any difference from its cleaned form is a problem in
    // itself.
    if (*cleaned != line) return Problem::notClean;
    return problem(line, catalog);
}

// Here an empty result means refusal, the opposite of `problem`. Runs, emoji and missing letters
// are not judged for names.
std::optional<std::string> DeliveryText::petName(std::string_view name,
                                                 const content::DeliveryCatalog& catalog) {
    std::optional<std::string> cleaned = clean(name);
    if (!cleaned || content::DeliveryCatalog::length(*cleaned) > maxPetName) return std::nullopt;
    const Folded folded(*cleaned, catalog.confusables);
    if (folded.looksLikeContact() || folded.contains(catalog.blocked)) return std::nullopt;
    if (folded.digits > maxPetNameDigits) return std::nullopt;
    return cleaned;
}

bool DeliveryText::isPartID(std::string_view id) {
    return id.size() >= 2 && id.size() <= 25 && isLowerASCII(id.front()) &&
           std::ranges::all_of(id, [](char c) { return isLetterASCII(c) || isDigitASCII(c); });
}

// The lower size limit guarantees at least one digit before the "h" and guards `back()` against
// empty input: "7h" and "168h" pass, "h" and "1000h" do not.
bool DeliveryText::isGoodFor(std::string_view id) {
    return id.size() >= 2 && id.size() <= 4 && id.back() == 'h' &&
           std::ranges::all_of(id.substr(0, id.size() - 1), isDigitASCII);
}

// Unlike part ids, these may begin with a digit or punctuation but may not contain capitals.
bool DeliveryText::isCatalogID(std::string_view id) {
    return !id.empty() && id.size() <= 40 && std::ranges::all_of(id, [](char c) {
        return isLowerASCII(c) || isDigitASCII(c) || c == '.' || c == '-' || c == '_';
    });
}

} // namespace kobble::deliveries
