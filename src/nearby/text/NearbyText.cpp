/*
 * Text is checked in layers here. clean normalises and strips it, name tests the cleaned form for
 * length, contact details and the word filter, and note and lookName call name with fixed limits.
 * A text that passes comes back in its cleaned form, so callers should keep the returned string
 * and not their input. The only state shared between calls is the word filter, swapped and read
 * through one atomic shared pointer.
 */
#include "nearby/text/NearbyText.hpp"

#include "core/text/Graphemes.hpp"
#include "core/text/Utf8.hpp"
#include "nearby/text/Scalars.hpp"

#include <algorithm>
#include <atomic>
#include <memory>
#include <unicode/normalizer2.h>

namespace kobble::nearby::NearbyText {

namespace {

constexpr std::size_t cleanLimit = 1024;
constexpr std::size_t lookNameRawBytes = 128;
constexpr std::size_t lookNameBytes = 80;

// Being a function-local static, the pointer is built on first use, so installing a filter does
// not depend on the order in which other files' statics are initialised.
std::atomic<std::shared_ptr<const WordFilter>>& wordFilter() {
    static std::atomic<std::shared_ptr<const WordFilter>> filter;
    return filter;
}

bool isDropped(UChar32 c) {
    switch (u_charType(c)) {
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
        return true;
    default:
        return false;
    }
}

bool isLetterOrNumber(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0 || detail::isNumber(c);
}

// Four equal characters in a row; the text is in NFC, so equal bytes are canonically equal.
bool repeatsFourTimes(std::string_view text) {
    // For "aaaa" the run counts 1, 2, 3, 4 and stops; "aaabaaa" reaches 3 twice and passes.
    const auto characters = core::splitGraphemes(text, text.size()).characters;
    int run = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        run = i > 0 && characters[i] == characters[i - 1] ? run + 1 : 1;
        if (run == 4) return true;
    }
    return false;
}

bool containsOnly(std::string_view text, bool (*allowed)(char)) {
    return std::ranges::all_of(text, allowed);
}

} // namespace

void installWordFilter(WordFilter filter) {
    // An empty function is stored as null because isAllowed tests only the pointer, and calling an
    // empty std::function throws.
    wordFilter().store(filter ? std::make_shared<const WordFilter>(std::move(filter)) : nullptr);
}

bool isAllowed(std::string_view text) {
    // The loaded pointer keeps this filter alive until the call ends, even if another thread
    // installs a new one meanwhile.
    const auto filter = wordFilter().load();
    return !filter || (*filter)(text);
}

std::optional<std::string> clean(std::string_view text) {
    if (text.size() > cleanLimit || !core::isUtf8(text)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    const icu::UnicodeString composed =
        U_SUCCESS(status) ? nfc->normalize(content::unicode(text), status) : "";
    if (U_FAILURE(status)) return std::nullopt;

    std::string cleaned;
    bool spaceDue = false;
    content::scalars::forEach(content::utf8(composed), [&](UChar32 c) {
        // This test has to precede the white-space one: a newline is both a control and white
        // space, and here it must vanish.
        if (isDropped(c)) return;
        if (u_isUWhiteSpace(c)) {
            // The space is only noted here and written before the next kept scalar, so "  a  b "
            // becomes "a b" with nothing at either end.
            spaceDue = !cleaned.empty();
            return;
        }
        if (spaceDue) cleaned += ' ';
        spaceDue = false;
        content::scalars::append(cleaned, c);
    });
    if (cleaned.empty()) return std::nullopt;
    return cleaned;
}

std::optional<std::string> name(std::string_view text, std::int64_t limit) {
    auto cleaned = clean(text);
    // The count is asked for up to limit + 1, so that a text one character too long still shows as
    // over the limit. The word filter comes last and sees only text that passed the other checks.
    if (!cleaned || core::graphemeCount(*cleaned, limit + 1) > limit || looksLikeContact(*cleaned) ||
        !isAllowed(*cleaned))
        return std::nullopt;
    return cleaned;
}

std::optional<std::string> note(std::string_view text) {
    return name(text, noteLimit);
}

std::optional<std::string> lookName(std::string_view text) {
    if (text.size() > lookNameRawBytes) return std::nullopt;
    auto cleaned = name(text, lookNameLimit);
    // Twenty characters do not bound the size, since one grapheme cluster can hold many combining
    // marks; hence the byte limit as well.
    if (!cleaned || cleaned->size() > lookNameBytes) return std::nullopt;
    bool hasLetterOrNumber = false;
    content::scalars::forEach(*cleaned,
                          [&](UChar32 c) { hasLetterOrNumber = hasLetterOrNumber || isLetterOrNumber(c); });
    if (!hasLetterOrNumber || hasMarkPileUp(*cleaned) || repeatsFourTimes(*cleaned) || isReserved(*cleaned))
        return std::nullopt;
    return cleaned;
}

bool hasMarkPileUp(std::string_view text) {
    int marks = 0;
    bool piled = false;
    content::scalars::forEach(text, [&](UChar32 c) {
        // Any scalar that is not a mark restarts the count, while piled stays set once three marks
        // have followed each other.
        marks = detail::isMark(c) ? marks + 1 : 0;
        piled = piled || marks >= 3;
    });
    return piled;
}

bool isInviteCode(std::string_view text) {
    // Bytes can be counted as characters because only ASCII passes the second test.
    return text.size() >= 6 && text.size() <= 16 &&
           containsOnly(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

bool isID(std::string_view text) {
    return !text.empty() && text.size() <= 40 && containsOnly(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    });
}

} // namespace kobble::nearby::NearbyText
