#pragma once

#include "stage/desktop/Later.hpp"
#include "stage/moments/SportsMoment.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsSetPieces.hpp"
#include "stage/world/StageParts.hpp"

#include <vector>

namespace kobble::stage {

// A card shown on the floor: the referee walks up to a pet of the carded side and shows it; a
// sending-off walks the pet off the display for a while, in dust of its own timing.
class Bookings {
public:
    Bookings(StageParts parts, SceneFloor& floor, SportsSetPieces& pieces)
        : parts_(std::move(parts)), floor_(floor), pieces_(pieces), later_(parts_.later()) {}

    // False without a cast; a pet holds up the card's sign where no referee can come.
    bool booking(const SportsMoment& moment, const std::vector<PetActor*>& cast, const Surface& surface,
                 SportsScene& scene);

private:
    StageParts parts_;
    SceneFloor& floor_;
    SportsSetPieces& pieces_;
    // The sent-off pet's dust, which outlasts the scene.
    Later later_;
};

} // namespace kobble::stage
