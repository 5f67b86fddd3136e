#pragma once

#include "core/Uuid.hpp"
#include "scene/graph/Node.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/BelongingProp.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kobble::stage {

class PetActor;
class StageController;

// A ride parked on the floor beside its pet; `x` is its centre in stage points.
struct ParkedVehicle {
    std::shared_ptr<scene::Node> node;
    BelongingProp prop;
    double x = 0;
    DisplayID display = 0;
    bool facingLeft = false;
};

// The rides parked on the floors, one per pet: drawn behind the pets, rolled in and away, and
// kept shown when a display's scene is rebuilt or the stage hides. Main thread only.
class ParkedVehicles {
public:
    // `size`: a ride's drawn length scale in points, as its owner shows it.
    ParkedVehicles(StageController& controller, std::function<double(const BelongingProp&)> size)
        : controller_(controller), size_(std::move(size)) {}
    ParkedVehicles(const ParkedVehicles&) = delete;
    ParkedVehicles& operator=(const ParkedVehicles&) = delete;

    // Parks the ride on the floor of the pet's display beside it, toward the floor's middle,
    // rolling in from `rollFrom` when given.
    void parkNear(const PetActor& actor, const BelongingProp& prop, std::optional<double> rollFrom);
    // Parks the ride at `x` on the display's floor, replacing the one the pet had there.
    void park(const core::Uuid& pet, const BelongingProp& prop, DisplayID display, double x, bool mirrored,
              std::optional<double> rollFrom);
    void remove(const core::Uuid& pet, bool fade);
    // The ride rolls off toward `toX` and fades there; it is no longer the pet's at once.
    void rollAway(const core::Uuid& pet, double toX);
    // Puts the pet's ride back into its display's scene when a rebuilt scene dropped it, and
    // keeps it as hidden or shown as the stage.
    void keepShown(const core::Uuid& pet);
    // Draws every ride again at the current size, where it stood.
    void redraw();

    bool empty() const { return parked_.empty(); }
    std::size_t size() const { return parked_.size(); }
    bool contains(const core::Uuid& pet) const { return parked_.contains(pet); }
    const ParkedVehicle& at(const core::Uuid& pet) const { return parked_.at(pet); }
    const ParkedVehicle* find(const core::Uuid& pet) const;
    auto begin() const { return parked_.begin(); }
    auto end() const { return parked_.end(); }

private:
    StageController& controller_;
    std::function<double(const BelongingProp&)> size_;
    std::map<core::Uuid, ParkedVehicle> parked_;
};

} // namespace kobble::stage
