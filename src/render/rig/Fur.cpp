/*
 * Looks up a kind's default coat by using its enum value as a table index.
 */
#include "render/rig/Fur.hpp"

#include <array>
#include <cstddef>

namespace kobble::render::Fur {

std::string_view defaults(core::Kind kind) {
    // In the kinds' case order.
    static constexpr std::array<std::string_view, 18> coats{
        "#F2994A", "#D9A066", "#7BC86C", "#FFD84D", "#A47551", "#9AA0A8", "#E8B26A", "#2F3A4A", "#E9DCCB",
        "#E8782A", "#F5F4EF", "#9C6B43", "#B8B3BE", "#3DB36B", "#7FB069", "#ECE7DF", "#8B6B4E", "#8A5A3C",
    };
    const auto index = static_cast<std::size_t>(kind);
    // A value past the 18 coats, or a negative one made huge by the cast, gets the first coat.
    return index < coats.size() ? coats[index] : coats[0];
}

} // namespace kobble::render::Fur
