#pragma once

#include "render/paint/RGB.hpp"

#include <cstdint>

namespace kobble::render {

enum class Appearance { light, dark };

// A colour of the application's look: one value for the light appearance and one for the dark.
// A fixed colour has the same value in both.
struct ThemeColor {
    RGB light;
    RGB dark;

    // Both appearances the opaque colour written 0xRRGGBB.
    static constexpr ThemeColor fixed(std::uint32_t rrggbb) { return {RGB::opaque(rrggbb), RGB::opaque(rrggbb)}; }
    static constexpr ThemeColor dynamic(std::uint32_t light, std::uint32_t dark) {
        return {RGB::opaque(light), RGB::opaque(dark)};
    }

    constexpr RGB in(Appearance appearance) const { return appearance == Appearance::dark ? dark : light; }
    constexpr bool isFixed() const { return light == dark; }

    friend constexpr bool operator==(const ThemeColor&, const ThemeColor&) = default;
};

} // namespace kobble::render
