#pragma once

#include "core/PCG32.hpp"
#include "scene/graph/Action.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/scenes/SportsSetPieces.hpp"
#include "stage/types/PartyMoment.hpp"
#include "stage/world/StageParts.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

class StageScenes;

// A club's fans' party of a celebration piece on the floor: the fans in their formation with
// props and wear, the rivals sulking, the beat, the effects and the finale.
class FansParty {
public:
    using Colours = TeamColours;

    // `scenes` tells whether any scene runs; `confetti` is the stage's confetti stream.
    FansParty(StageParts parts, SceneFloor& floor, SportsSetPieces& pieces, const StageScenes& scenes,
              core::PCG32& confetti)
        : parts_(std::move(parts)), floor_(floor), pieces_(pieces), scenes_(scenes), confetti_(confetti) {}

    // False when it cannot play now (Reduce Motion, a hidden stage, a surprise or another scene
    // running, nobody free, no floor).
    bool playParty(const PartyMoment& moment);
    // A named effect over a group in its display's effects layer; fireworks for a name it does
    // not know.
    void partyEffect(std::string_view name, const std::vector<PetActor*>& group, const Colours& colours,
                     const Surface& surface);

private:
    void partyHold(PetActor& actor, const std::shared_ptr<scene::Node>& node, std::string_view prop,
                   SportsScene& scene);
    void partyWear(PetActor& actor, std::string_view name, const Colours& colours, double size,
                   SportsScene& scene);
    // The fans (leader first) dance the piece's formation between `left` and `right` until `until`.
    void partyFormation(const content::PartyPiece& piece, const std::vector<PetActor*>& members,
                        const Surface& floor, double left, double right, double beat, double until,
                        SportsScene& scene);
    scene::Action partyGroove(PetActor& actor, std::string_view move, double beat) const;
    static void resetGroove(PetActor& actor);
    void partyFinale(std::string_view name, const std::vector<PetActor*>& fans, const Colours& colours,
                     const Surface& surface);

    StageParts parts_;
    SceneFloor& floor_;
    SportsSetPieces& pieces_;
    const StageScenes& scenes_;
    core::PCG32& confetti_;
};

} // namespace kobble::stage
