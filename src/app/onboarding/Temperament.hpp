#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// The three bars of a starting pet's card: how much it holds grudges, gets jealous and makes
// chaos, each 1 to 3, weighed from its traits.
struct Temperament {
    struct Row {
        std::string_view label; // English, the key of its translation
        std::string_view colour;
        int score = 1;
    };
    static std::array<Row, 3> of(const std::vector<std::string>& traits);
};

} // namespace kobble::app
