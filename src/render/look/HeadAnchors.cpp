#include "render/look/HeadAnchors.hpp"

#include <array>
#include <cstddef>

namespace kobble::render {

HeadAnchors HeadAnchors::of(core::Kind kind) {
    // In the order of core::Kind.
    static constexpr std::array<HeadAnchors, 18> rows{{
        {22, 46, 71, 60}, // cat
        {21, 46, 72, 62}, // dog
        {30, 44, 73, 68}, // frog
        {20, 46, 70, 52}, // duck
        {22, 46, 73, 60}, // capybara
        {22, 46, 71, 60}, // raccoon
        {21, 46, 70, 64}, // hamster
        {15, 46, 72, 56}, // penguin
        {25, 46, 71, 58}, // bunny
        {23, 46, 71, 60}, // fox
        {23, 46, 72, 62}, // panda
        {18, 46, 72, 58}, // owl
        {26, 46, 74, 56}, // mouse
        {18, 46, 72, 56}, // parrot
        {25, 46, 70, 50}, // turtle
        {23, 47, 72, 52}, // goat
        {29, 47, 73, 54}, // hedgehog
        {24, 46, 70, 56}, // otter
    }};
    return rows[static_cast<std::size_t>(kind)];
}

} // namespace kobble::render
