#pragma once

#include "render/paint/RGB.hpp"

#include <cstdint>
#include <string_view>

namespace kobble::signals {
struct ScoreTeam;
}

namespace kobble::ui {

// A team's kit colour, made from its id alone, so a team keeps its colour from game to game
// without any colour data from the feed. The away side turns a third round the colour circle
// when the two would look alike.
struct TeamKit {
    struct Hues {
        int home = 0; // whole degrees, 0 to 359
        int away = 0;
        bool operator==(const Hues&) const = default;
    };
    struct Pair {
        render::RGB home;
        render::RGB away;
    };

    // FNV-1a (64 bits) over the text's UTF-8 bytes, modulo 100000.
    static std::uint32_t hash(std::string_view text);
    static Hues hues(std::string_view homeID, std::string_view awayID);
    static Pair pair(const signals::ScoreTeam& home, const signals::ScoreTeam& away);
    // Saturation 0.62 and brightness 0.72 at the hue.
    static render::RGB color(int hueDegrees);
};

} // namespace kobble::ui
