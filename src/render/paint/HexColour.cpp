/*
 * Turns hex text into a QColor, choosing the channel layout by the text's length.
 */
#include "render/paint/HexColour.hpp"

#include <charconv>
#include <cstdint>

namespace kobble::render {

QColor hexColour(std::string_view text) {
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    while (!text.empty() && text.back() == '#') text.remove_suffix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    (void)end;
    // Covers unparsable text and any number too big for eight digits.
    if (error != std::errc{} || value > 0xFFFFFFFFu) return QColor::fromRgb(0, 0, 0);
    // The length decides, not the value: "#FF800040" gives red 255, green 128, blue 0 and alpha
    // 64.
    if (text.size() == 8) {
        return QColor::fromRgb(static_cast<int>((value >> 24) & 0xFF), static_cast<int>((value >> 16) & 0xFF),
                               static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
    }
    return QColor::fromRgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                           static_cast<int>(value & 0xFF));
}

} // namespace kobble::render
