/*
 * Counts, replaces and checks text in single passes over its bytes, without regard to language.
 */
#include "content/text/TextMeasure.hpp"

#include <algorithm>
#include <unicode/utf8.h>

namespace kobble::content {

std::int64_t scalarCount(std::string_view utf8) {
    // ICU walks UTF-8 with 32-bit offsets, like every other text it takes.
    std::int64_t count = 0;
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length; ++count) {
        UChar32 c = 0;
        // Moves `i` past a whole sequence, so "aé", three bytes long, counts as 2; the decoded
        // value is not needed.
        U8_NEXT(utf8.data(), i, length, c);
    }
    return count;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string replaced;
    std::size_t pos = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, pos)) {
        replaced.append(text, pos, at - pos).append(to);
        pos = at + from.size();
    }
    // `from` is not empty, so a match always moves `pos` past 0; still 0 means nothing matched and
    // the text stays untouched.
    if (pos == 0) return;
    // Adds the tail after the last match, which the loop has not copied.
    replaced.append(text, pos);
    text = std::move(replaced);
}

bool isHexColour(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return false;
    return std::all_of(text.begin() + 1, text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

} // namespace kobble::content
