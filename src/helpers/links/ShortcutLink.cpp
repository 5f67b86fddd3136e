#include "helpers/links/ShortcutLink.hpp"

#include "content/text/TextMeasure.hpp"
#include "helpers/options/TextCuts.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace kobble::helpers {

namespace {

constexpr std::int64_t longestShortcutName = 100; // characters
constexpr std::string_view runShortcutLink = "shortcuts://run-shortcut?name=";

// Whether the text is well-formed UTF-8 and every character in it passes `ok`.
bool everyCharacter(std::string_view text, bool (*ok)(UChar32)) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || !ok(c)) return false;
    }
    return true;
}

bool anyCharacter(UChar32) { return true; }

bool notControlOrFormat(UChar32 c) {
    const auto category = u_charType(c);
    return category != U_CONTROL_CHAR && category != U_FORMAT_CHAR;
}

// What a query may hold as written, less the marks that would end the name or change its
// meaning there: "&", "=", "#", "+", "%", "?" and "/".
bool keptInShortcutQuery(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("-._~!$'()*,;:@").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::optional<std::string> shortcutURL(std::string_view name) {
    // Checked before the trim, which would make broken bytes into replacement characters.
    if (!everyCharacter(name, anyCharacter)) return std::nullopt;
    const std::string trimmed = trimBlanks(name);
    if (trimmed.empty() || content::graphemeCount(trimmed, longestShortcutName + 1) > longestShortcutName ||
        !everyCharacter(trimmed, notControlOrFormat))
        return std::nullopt;
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string url(runShortcutLink);
    for (const char byte : trimmed) {
        const auto c = static_cast<unsigned char>(byte);
        if (keptInShortcutQuery(c)) {
            url += byte;
            continue;
        }
        url += '%';
        url += hex[c >> 4];
        url += hex[c & 0xF];
    }
    return url;
}

} // namespace kobble::helpers
