/*
 * Converts colours between hex text, unit-range channels, whole bytes and Qt's colour type, and
 * hashes them. Text is read leniently: a fault yields the number 0, which becomes opaque black
 * instead of an error. NaN is tested before clamping, because std::clamp would pass it through.
 */
#include "render/paint/RGB.hpp"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace kobble::render {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An unsigned 32-bit hexadecimal number with an optional leading '+'; 0 when unreadable.
std::uint32_t hexValue(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return 0;
    // The 64-bit total cannot wrap before the range check, since it is at most 0xFFFFFFFF when
    // multiplied by 16.
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = hexDigit(c);
        if (digit < 0) return 0;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFF'FFFFu) return 0;
    }
    return static_cast<std::uint32_t>(value);
}

double clampUnit(double v) {
    return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}

} // namespace

int channelByte(double channel) {
    if (std::isnan(channel)) return 0;
    return static_cast<int>(std::round(std::clamp(channel, 0.0, 1.0) * 255.0));
}

RGB RGB::fromHex(std::string_view text) {
    while (text.starts_with('#'))
        text.remove_prefix(1);
    while (text.ends_with('#'))
        text.remove_suffix(1);
    // Digits are taken as one number, so "#FF8000" gives bytes 255, 128, 0, while "#FFF" is
    // 0x000FFF and gives 0, 15, 255.
    const std::uint32_t v = hexValue(text);
    return opaque(v);
}

std::string RGB::hex() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (double channel : {r, g, b}) {
        const int byte = channelByte(channel);
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
    return out;
}

RGB RGB::mixed(double level, double t) const {
    auto mix = [&](double channel) {
        const double c = channel * 255.0;
        // With channel 0.2, level 255 and t 0.5, c is 51 and the result is 153 / 255 = 0.6.
        // Neither t nor the result is clamped.
        return std::round(c + (level - c) * t) / 255.0;
    };
    return {mix(r), mix(g), mix(b), a};
}

double RGB::luminance() const {
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

QColor RGB::qColor() const {
    return QColor::fromRgbF(static_cast<float>(clampUnit(r)), static_cast<float>(clampUnit(g)),
                            static_cast<float>(clampUnit(b)), static_cast<float>(clampUnit(a)));
}

std::size_t RGBHash::operator()(const RGB& c) const noexcept {
    std::size_t seed = 0;
    // Alpha is hashed too, as equality compares it; the shifting seed makes channel order count.
    for (double channel : {c.r, c.g, c.b, c.a}) {
        seed ^= std::hash<double>{}(channel) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    }
    return seed;
}

} // namespace kobble::render
