#pragma once

#include "core/Uuid.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <QPointF>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::scene {
class Node;
class StageScene;
} // namespace kobble::scene

namespace kobble::stage {

class PetActor;
class StageController;
class StageHooks;

// Putting the pets away: a house pops up on each display's floor, the pets leap into it and the
// stage hides; bringing them back, they hop out of it again toward the middle. A poof hides them at
// once, as does reduced motion. Main thread only; the stage's entry points check it.
class PutAway {
public:
    // All three outlive this.
    PutAway(StageController& stage, StageHooks& hooks, StageClock& clock);
    ~PutAway();
    PutAway(const PutAway&) = delete;
    PutAway& operator=(const PutAway&) = delete;

    void start();
    void bringBack();
    void poof();
    // Whether the pets are still on their way into the houses.
    bool running() const { return work_.has_value(); }
    bool houseShowing() const { return !houses_.empty(); }
    const std::vector<core::Uuid>& zida() const { return zida_; }
    const std::map<DisplayID, QPointF>& doors() const { return doors_; }

    // The house the pets go into, its door's sill at its origin.
    static std::shared_ptr<scene::Node> house(double size);

private:
    // The pets' flights are over: they sit hidden at the doors and the stage hides.
    void finish();
    std::vector<PetActor*> goingAway() const;
    // A house popping up with its door at `door` (scene points).
    std::shared_ptr<scene::Node> raiseHouse(scene::StageScene& scene, QPointF door) const;

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    std::map<DisplayID, std::shared_ptr<scene::Node>> houses_;
    std::map<DisplayID, QPointF> doors_;
    std::vector<core::Uuid> zida_;
    std::optional<StageClock::Token> work_;
};

} // namespace kobble::stage
