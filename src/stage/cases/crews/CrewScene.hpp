#pragma once

#include "content/household/PoliceCrew.hpp"
#include "core/Uuid.hpp"
#include "scene/police/PoliceVehicleRig.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace kobble::stage {

// One police vehicle of a crew scene and the officers it brought.
struct CrewVehicle {
    explicit CrewVehicle(scene::PoliceVehicleRig rig) : rig(std::move(rig)) {}

    scene::PoliceVehicleRig rig;
    std::vector<content::PoliceOfficer> officers; // the ones it carries, in order
    DisplayID display = 0;
    double parkX = 0;    // stage x of its centre once parked
    double fromSide = 1; // -1: came from the left edge and parks left of the pet; +1: from the right
    double floorY = 0;
    bool parked = false;
    bool leaving = false;
    std::optional<core::Uuid> pilot; // riding in the helicopter's seat
    std::vector<core::Uuid> out;     // its officers on the stage, pilot included, as they appeared
};

// The police on the stage for one surprise or scare: the first car and a sergeant's second one.
struct CrewScene {
    core::Uuid surprise; // the surprise or scare it came for
    content::PoliceCrew crew;
    std::vector<std::shared_ptr<CrewVehicle>> vehicles; // in arrival order
    bool leaving = false;
    std::vector<std::set<core::Uuid>> zones; // the cast of each parked vehicle's keep-clear zone
};

} // namespace kobble::stage
