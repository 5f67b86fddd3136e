/*
 * Cleans typed text with ICU: UTF-8 input becomes UTF-16, is cut there by whole code points, and
 * goes back to UTF-8. The trims share one loop and differ in the test they hand it. Nothing is
 * kept between calls.
 */
#include "helpers/options/TextCuts.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kobble::helpers {
namespace {

icu::UnicodeString unicodeOf(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8Of(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

bool isLineBreak(UChar32 c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

template <class Cut>
std::string trimmedBy(std::string_view text, Cut cut) {
    const auto whole = unicodeOf(text);
    int32_t start = 0;
    int32_t end = whole.length();
    // When every character is cut, start meets end and the result is empty.
    while (start < end && cut(whole.char32At(start)))
        start = whole.moveIndex32(start, 1);
    while (end > start && cut(whole.char32At(whole.moveIndex32(end, -1))))
        end = whole.moveIndex32(end, -1);
    return utf8Of(whole.tempSubStringBetween(start, end));
}

} // namespace

std::vector<std::string> splitLines(std::string_view text) {
    const auto whole = unicodeOf(text);
    std::vector<std::string> lines;
    int32_t start = 0;
    for (int32_t i = 0; i <= whole.length(); i = whole.moveIndex32(i, 1)) {
        if (i < whole.length() && !isLineBreak(whole.char32At(i))) continue;
        if (i > start) lines.push_back(utf8Of(whole.tempSubStringBetween(start, i)));
        // Each break tested for is one UTF-16 unit. In "a\r\nb" the carriage return ends "a", and
        // the line feed then finds i equal to start and adds nothing.
        start = i + 1;
        // moveIndex32 stops at the end of the text, so without this break the loop would never
        // finish.
        if (i == whole.length()) break;
    }
    return lines;
}

std::string trimBlanks(std::string_view text) {
    return trimmedBy(text, [](UChar32 c) { return c == U'\t' || u_charType(c) == U_SPACE_SEPARATOR; });
}

std::string trimWhite(std::string_view text) {
    return trimmedBy(text, [](UChar32 c) { return u_isUWhiteSpace(c); });
}

std::string entryName(std::string_view text, int limit) {
    const std::string trimmed = trimmedBy(text, [](UChar32 c) {
        return c == U'\t' || u_charType(c) == U_SPACE_SEPARATOR || c == U',' || c == U'-' || c == 0xB7 || c == U':';
    });
    // The cut comes after the trim, so a blank can end the name: "- Tea time:" with limit 4 gives
    // "Tea ".
    return firstCharacters(trimmed, limit);
}

std::string firstCharacters(std::string_view text, int limit) {
    const auto whole = unicodeOf(text);
    return utf8Of(whole.tempSubString(0, whole.moveIndex32(0, limit)));
}

std::string lowerText(std::string_view text) {
    return utf8Of(unicodeOf(text).toLower(icu::Locale::getRoot()));
}

std::string upperText(std::string_view text) {
    return utf8Of(unicodeOf(text).toUpper(icu::Locale::getRoot()));
}

} // namespace kobble::helpers
