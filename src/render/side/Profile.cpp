#include "render/side/Profile.hpp"

#include <array>
#include <cstddef>

namespace kobble::render {

Profile Profile::of(core::Kind kind) {
    // In the order of core::Kind.
    static constexpr std::array<Profile, 18> rows{{
        {56, 79, 32, 15, 16, 2, -10, 9, 0.58},  // cat
        {55, 77, 33, 16, 16, 2, -10, 9, 0.58},  // dog
        {56, 93, 25, 13, 14, -4, 2, 8, 0.6},    // frog
        {52, 78, 24, 19, 14, 2, -10, 5, 0.58},  // duck
        {55, 82, 36, 19, 15, 6, -6, 10, 0.58},  // capybara
        {56, 82, 31, 17, 15, 2, -10, 8, 0.58},  // raccoon
        {58, 92, 25, 15, 14, -2, -4, 7, 0.5},   // hamster
        {52, 74, 21, 25, 14, 2, -10, 6, 0.58},  // penguin
        {56, 88, 26, 16, 14, 0, -6, 8, 0.55},   // bunny
        {55, 78, 33, 14, 15, 2, -10, 8, 0.58},  // fox
        {55, 77, 34, 19, 18, 0, -6, 11, 0.58},  // panda
        {52, 76, 24, 23, 17, 2, -10, 6, 0.58},  // owl
        {58, 95, 22, 11, 11, 0, -4, 5, 0.55},   // mouse
        {52, 78, 22, 17, 13, 2, -10, 5, 0.58},  // parrot
        {54, 90, 32, 17, 11, 8, 4, 9, 0.6},     // turtle
        {55, 70, 30, 14, 14, 2, -12, 7, 0.58},  // goat
        {58, 93, 26, 14, 11, 2, 0, 6, 0.5},     // hedgehog
        {54, 91, 36, 12, 12, 2, -2, 8, 0.62},   // otter
    }};
    return rows[static_cast<std::size_t>(kind)];
}

} // namespace kobble::render
