#include "content/text/Scalars.hpp"
#include "core/text/Normal.hpp"
#include "deliveries/text/DeliveryText.hpp"

#include <unicode/uchar.h>

namespace kobble::deliveries {
namespace {

bool isMark(std::int8_t type) {
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

// Separators of lines and paragraphs, controls, format characters, surrogates, private use and
// unassigned code points: nothing a reader sees, so nothing that may travel.
bool isInvisible(std::int8_t type) {
    return type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR || type == U_CONTROL_CHAR ||
           type == U_FORMAT_CHAR || type == U_SURROGATE || type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED;
}

// U+FE0F stays: after an emoji it asks for the picture and counts as one of its two marks.
bool isDroppedSelector(UChar32 c) {
    return (c >= 0xFE00 && c <= 0xFE0E) || (c >= 0xE0100 && c <= 0xE01EF);
}

constexpr int marksKept = 2;

std::string cleanOnce(std::string_view text) {
    std::string out;
    bool spacePending = false;
    bool marksAllowed = false;
    int marks = 0;
    content::scalars::forEach(core::normal::nfc(text), [&](UChar32 c) {
        if (u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) {
            spacePending = !out.empty();
            marksAllowed = false;
            marks = 0;
            return;
        }
        const auto type = static_cast<std::int8_t>(u_charType(c));
        if (isMark(type)) {
            if (isDroppedSelector(c) || !marksAllowed) return;
            if (++marks <= marksKept) content::scalars::append(out, c);
            return;
        }
        // A mark after a dropped character still belongs to the character before it.
        if (isInvisible(type)) return;
        marks = 0;
        if (spacePending) out.push_back(' ');
        content::scalars::append(out, c);
        spacePending = false;
        marksAllowed = true;
    });
    return out;
}

constexpr int mostPasses = 4;

} // namespace

std::optional<std::string> DeliveryText::clean(std::string_view text) {
    if (text.size() > maxTypedBytes) return std::nullopt;
    std::string before(text);
    for (int pass = 0; pass < mostPasses; ++pass) {
        std::string after = cleanOnce(before);
        if (after == before) {
            if (after.empty()) return std::nullopt;
            return after;
        }
        before = std::move(after);
    }
    return std::nullopt;
}

} // namespace kobble::deliveries
