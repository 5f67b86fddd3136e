/*
 * Reduces text to a skeleton of look-alike letters, so that different spellings of one word
 * compare equal, and uses it to tell whether a text passes for a reserved name. Both sides of each
 * comparison go through `fold`: the reserved words once, on first use, the brand and the text on
 * every call. Distinct words can share a skeleton, so it serves for comparing, not for display.
 */
#include "core/text/Folding.hpp"
#include "nearby/text/NearbyText.hpp"
#include "nearby/text/Scalars.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <unicode/normalizer2.h>
#include <utility>

namespace kobble::nearby::NearbyText {

namespace {

using Alike = std::pair<char32_t, char32_t>;

// Digits and letters of other scripts that pass for Latin letters. They are folded before the
// letter test, so "i" folds to "l" as "1" does.
constexpr Alike lookAlikes[] = {
    {U'0', U'o'},      {U'1', U'l'},      {U'3', U'e'},      {U'4', U'a'},      {U'5', U's'},
    {U'7', U't'},      {U'8', U'b'},      {U'i', U'l'},      {U'\u0430', U'a'}, {U'\u03B1', U'a'},
    {U'\u0435', U'e'}, {U'\u03B5', U'e'}, {U'\u0454', U'e'}, {U'\u043E', U'o'}, {U'\u03BF', U'o'},
    {U'\u03C3', U'o'}, {U'\u0440', U'p'}, {U'\u03C1', U'p'}, {U'\u0441', U'c'}, {U'\u03F2', U'c'},
    {U'\u0443', U'y'}, {U'\u03B3', U'y'}, {U'\u0445', U'x'}, {U'\u03C7', U'x'}, {U'\u0456', U'l'},
    {U'\u03B9', U'l'}, {U'\u0131', U'l'}, {U'\u04CF', U'l'}, {U'\u043D', U'h'}, {U'\u04BB', U'h'},
    {U'\u043A', U'k'}, {U'\u03BA', U'k'}, {U'\u043C', U'm'}, {U'\u0442', U't'}, {U'\u03C4', U't'},
    {U'\u0432', U'b'}, {U'\u03B2', U'b'}, {U'\u0455', U's'}, {U'\u0458', U'j'}, {U'\u03C5', U'u'},
    {U'\u03BD', U'v'}, {U'\u0448', U'w'},
};
// Symbols read as letters; tried after letters and numbers.
constexpr Alike symbolAlikes[] = {{U'$', U's'}, {U'@', U'a'}, {U'!', U'l'}, {U'|', U'l'}, {U'+', U't'}};

constexpr std::array<std::string_view, 16> reservedWords = {
    "support",  "admin",     "administrator", "moderator",     "mod",  "staff",
    "official", "system",    "team",          "kobbleteam",    "help", "helpdesk",
    "apple",    "anthropic", "claude",        "wrenfieldhouse"};
constexpr std::string_view brand = "kobble";

// Takes one step only: the letter found is not looked up again, so a table entry must name the
// final letter.
std::optional<char32_t> alikeOf(std::span<const Alike> table, UChar32 c) {
    const auto found = std::ranges::find(table, char32_t(c), &Alike::first);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

const std::set<std::string, std::less<>>& foldedReserved() {
    static const std::set<std::string, std::less<>> folded = [] {
        std::set<std::string, std::less<>> words;
        for (const std::string_view word : reservedWords)
            words.insert(fold(word));
        return words;
    }();
    return folded;
}

} // namespace

std::string fold(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    const icu::UnicodeString decomposed =
        U_SUCCESS(status) ? nfkd->normalize(content::unicode(text), status) : "";
    // Lower-casing follows the decomposition because that can yield capitals: the single sign "™"
    // becomes "TM". If normalizing fails, the text is folded undecomposed.
    const std::string lower = core::lowerCase(U_SUCCESS(status) ? content::utf8(decomposed) : text, "");
    std::string folded;
    content::scalars::forEach(lower, [&](UChar32 c) {
        if (detail::isMark(c)) return;
        // Comes before the letter and number test, which would otherwise keep "1" or a Cyrillic
        // letter as it is.
        if (const auto letter = alikeOf(lookAlikes, c)) {
            content::scalars::append(folded, UChar32(*letter));
        } else if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || detail::isNumber(c)) {
            content::scalars::append(folded, c);
        } else if (const auto symbol = alikeOf(symbolAlikes, c)) {
            content::scalars::append(folded, UChar32(*symbol));
        }
    });
    // Characters no branch took, such as spaces, dots and hyphens, are gone: "K.0-b b1e" gives
    // "kobble".
    return folded;
}

bool isReserved(std::string_view text) {
    const std::string folded = fold(text);
    // The brand counts anywhere in the text, the other words only as the whole of it: "Adm1n" and
    // "admin" both fold to "admln" and match, while "admins" does not.
    return folded.contains(fold(brand)) || foldedReserved().contains(folded);
}

} // namespace kobble::nearby::NearbyText
