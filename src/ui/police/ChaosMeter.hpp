#pragma once

#include <optional>
#include <string>

namespace kobble::ui {

// The one-line gauge of the household's chaos: five paws filled up to the stage, all in the one
// colour of the stage, and the stage's name, marked while it is rising.
struct ChaosMeter {
    static constexpr int paws = 5;

    int level = 0;  // 0 to 5
    int filled = 0; // paws filled
    // "#RRGGBB" of the filled paws; none at stage 0, where no paw is filled.
    std::optional<std::string> colour;
    std::string stage;         // "Wild", or "Wild · rising"
    std::string accessibility; // "Chaos: Wild, 3 of 5 paws", never mentioning rising
    bool operator==(const ChaosMeter&) const = default;

    // A level outside 0 to 5 is held to the nearest end.
    static ChaosMeter of(int level, bool rising);
};

} // namespace kobble::ui
