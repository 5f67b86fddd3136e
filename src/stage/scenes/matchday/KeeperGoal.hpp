#pragma once

#include "stage/moments/SportsMoment.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsSetPieces.hpp"
#include "stage/world/StageParts.hpp"

#include <vector>

namespace kobble::stage {

// A goal past a wild visitor keeping goal in the rival kit: it dives the wrong way, complains
// and walks off while the scorer's side celebrates.
class KeeperGoal {
public:
    KeeperGoal(StageParts parts, SceneFloor& floor, SportsSetPieces& pieces)
        : parts_(std::move(parts)), floor_(floor), pieces_(pieces) {}

    // False, with nothing played, when no pet of the scoring side is on a shown display.
    bool play(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
              SportsScene& scene);

private:
    StageParts parts_;
    SceneFloor& floor_;
    SportsSetPieces& pieces_;
};

} // namespace kobble::stage
