#pragma once

#include "stage/chases/ChaseOptions.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/world/StageParts.hpp"

#include <QPointF>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

class PetActor;

// The ways a pet that is run after leaves the ground: a friend flies in with a kit, picks it up as
// it runs and carries it off to a spot away from its chasers, or it floats off under balloons to a
// spot it picked. A flight still under way when this has gone, or its stage, does nothing more.
// Main thread only.
class ChaseFlights {
public:
    explicit ChaseFlights(StageParts parts);

    // `done` after the set-down, or at once when the rescue cannot start.
    void rescue(PetActor& runner, PetActor& hero, const std::vector<core::Uuid>& chasers,
                std::function<void()> done);
    // The balloon ride to `to`; `landed` once the runner sits there. False, and nothing done,
    // without a scene to fly in.
    bool balloons(PetActor& runner, const ChaseSpot& to, std::function<void()> landed);
    // Where a rescued runner is set down: the window top farthest from `awayFromX`, else a floor.
    std::pair<Surface, QPointF> safeSpot(PetActor& runner, double awayFromX) const;

private:
    // False when the runner has gone meanwhile.
    bool balloonLanding(const core::Uuid& runner, const ChaseSpot& to,
                        const std::shared_ptr<scene::Node>& kit);
    void pickUp(const core::Uuid& runner, const core::Uuid& hero, scene::Node& kit, bool flyingRight,
                const std::vector<core::Uuid>& chasers);
    void setDown(const core::Uuid& runner, const core::Uuid& hero, const std::shared_ptr<scene::Node>& kit,
                 const Surface& on, QPointF at, bool flyingRight, const std::vector<core::Uuid>& chasers);
    void say(const core::Uuid& pet, std::string key);

    StageParts parts_;
    Later later_{parts_.later()};
};

} // namespace kobble::stage
