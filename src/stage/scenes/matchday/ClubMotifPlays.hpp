#pragma once

#include "stage/scenes/matchday/ClubMotif.hpp"

#include <functional>
#include <string>

namespace kobble::audio {
enum class SoundEffect;
}
namespace kobble::scene {
class Node;
}

namespace kobble::stage {

struct ClubGoalPanel;
class WorldRandom;

// What a motif's entrance is handed: the panel (its motif layer and letters), the effects layer
// that holds it, the kit's two "#RRGGBB" texts, the stage's sounds and its random draws.
struct ClubPlay {
    const ClubGoalPanel& panel;
    scene::Node& effects;
    std::string primary;
    std::string secondary;
    std::function<void(audio::SoundEffect)> sound; // does nothing once the stage is gone
    WorldRandom& random;
};

// Brings the panel's letters in the motif's way, each popping once; every one-time move ends
// within the panel's hold, the repeating ones go with the panel.
void playClubMotif(ClubMotif motif, const ClubPlay& play);

} // namespace kobble::stage
