#pragma once

#include "stage/moments/TeamLook.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsProps.hpp"
#include "stage/world/StageParts.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

// A team's own celebration, danced by one pet of a scene's cast: the knee slide, the airplane,
// the corner flag and the rest.
class TeamRoutines {
public:
    TeamRoutines(StageParts parts, const SceneFloor& floor) : parts_(std::move(parts)), floor_(floor) {}

    // The `index`th celebrant starts a little after the one before; the corner flag is in
    // `colours`, or the stage's own without them.
    void perform(TeamRoutine routine, PetActor& actor, int index, const Surface& surface,
                 const std::optional<TeamColours>& colours, SportsScene& scene);
    static std::shared_ptr<scene::Node> cornerFlag(double size, std::string_view colour,
                                                   std::string_view colour2);

private:
    StageParts parts_;
    const SceneFloor& floor_;
};

} // namespace kobble::stage
