#pragma once

#include <string>
#include <string_view>

namespace kobble::stage {

// How the marks of pets from elsewhere are drawn.
struct VisitorMarkLayout {
    VisitorMarkLayout() = delete;

    // A paler, lighter form of a "#RRGGBB" colour, so a visiting stray reads as not quite at home.
    static std::string fadedFur(std::string_view hex);
};

} // namespace kobble::stage
