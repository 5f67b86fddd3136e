#pragma once

#include "core/Uuid.hpp"
#include "scene/graph/Node.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

class PetActor;

// One choreographed scene on the stage: what it put there and whom it took over. It ends once;
// its pending steps then do nothing.
struct SportsScene {
    std::vector<std::shared_ptr<scene::Node>> props; // faded out and removed at the end
    std::vector<core::Uuid> cast;                    // given back at the end; repeats allowed
    bool finished = false;
    std::optional<core::Uuid> referee;
    std::shared_ptr<PetActor> refereeActor; // the scene's own: on no table of the stage
    std::optional<std::string> moment; // the replay moment noted at the end
    bool isPrivate = false;
};

} // namespace kobble::stage
