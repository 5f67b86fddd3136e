#pragma once

#include "core/Uuid.hpp"
#include "stage/geometry/Surface.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::stage {

class PetActor;
struct SportsScene;

// The floor a staged scene plays on, as the scenes' own parts and other features' scenes (the
// airport's) use it: the stage's one scene slot, the scene's timeline and its cast.
class SceneFloor {
public:
    // A scene takes the floor: it holds the slot until `finishSports` ends it. None while a scene
    // runs.
    virtual SportsScene* openScene(bool isPrivate) = 0;
    // Runs `action` `seconds` from now while the scene lasts.
    virtual void later(double seconds, SportsScene& scene, std::function<void(SportsScene&)> action) = 0;
    // Ends the scene `after` seconds from now: its props go, its cast is given back.
    virtual void finishSports(SportsScene& scene, double after) = 0;
    // The pets free to be taken into a scene, in the stage's order.
    virtual std::vector<PetActor*> eligibleCast() const = 0;
    // The set: the widest floor of at least six pet lengths on the display where most of the
    // cast stands.
    virtual std::optional<Surface> sportsStage(const std::vector<PetActor*>& cast) const = 0;
    // Takes the pet over and stands it at `x` (kept inside the floor) facing that way, in a puff.
    virtual void standOn(PetActor& actor, const Surface& surface, double x, bool facingLeft) = 0;
    // The actor of a pet still on the stage, the scene's referee among them, looked up when a step
    // runs.
    virtual PetActor* still(const core::Uuid& pet) const = 0;
    // The scene while it holds the floor, for a step that runs off its timeline; none for a scene
    // that does not.
    virtual std::weak_ptr<SportsScene> live(SportsScene& scene) const = 0;

protected:
    ~SceneFloor() = default;
};

} // namespace kobble::stage
