#include "render/opponents/OppKindSize.hpp"

#include <array>
#include <cstddef>

namespace kobble::render {

OppKindSize oppKindSize(content::OppKind kind) {
    // In case order: lion, tiger, trex, fox, croc, bull.
    static constexpr std::array<OppKindSize, 6> sizes{{
        {1.3, 130, 1.0},
        {1.3, 130, 1.0},
        {1.55, 100, 0.95},
        {1.05, 150, 1.0},
        {1.2, 80, 0.7},
        {1.35, 120, 0.85},
    }};
    return sizes[static_cast<std::size_t>(kind)];
}

} // namespace kobble::render
