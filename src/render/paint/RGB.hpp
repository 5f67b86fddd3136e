#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class QColor;

namespace kobble::render {

// A colour of four channels from 0 to 1. Art writes colours as "#RRGGBB" text.
struct RGB {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static const RGB white; // (1, 1, 1, 1)
    static const RGB clear; // (0, 0, 0, 0)

    // Reads "#RRGGBB" (any '#' at either end is ignored; the value is an unsigned 32-bit hex
    // number of which the low 24 bits are used). Unreadable text is opaque black; alpha is 1.
    static RGB fromHex(std::string_view text);
    // The opaque colour written 0xRRGGBB.
    static constexpr RGB opaque(std::uint32_t rrggbb) {
        return {((rrggbb >> 16) & 0xFF) / 255.0, ((rrggbb >> 8) & 0xFF) / 255.0, (rrggbb & 0xFF) / 255.0, 1.0};
    }

    // "#RRGGBB", upper case; alpha is not written.
    std::string hex() const;
    // Moves each of red, green and blue the fraction `t` toward the grey `level` (0 to 255),
    // landing on whole 1/255 steps; alpha is kept. Level 255 lightens, level 0 darkens.
    RGB mixed(double level, double t) const;
    // 0.2126·r + 0.7152·g + 0.0722·b on the channels as they are.
    double luminance() const;
    // The colour in sRGB with the same alpha (channels clamped to 0 to 1).
    QColor qColor() const;

    friend constexpr bool operator==(const RGB&, const RGB&) = default;
};

inline constexpr RGB RGB::white{1, 1, 1, 1};
inline constexpr RGB RGB::clear{0, 0, 0, 0};

// The channel as a whole number from 0 to 255, halves away from zero; out-of-range and
// non-finite channels are clamped (0 for NaN).
int channelByte(double channel);

struct RGBHash {
    std::size_t operator()(const RGB& c) const noexcept;
};

} // namespace kobble::render
