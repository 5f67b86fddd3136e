/*
 * Takes the police off the stage, either in steps or at once. crewLeaves releases the parking
 * zones and passes the vehicles to leave, which walks the officers back; the last walker or a time
 * limit then triggers goAway, where the officers are removed and the vehicle drives off. scene_
 * stays set throughout, so summonFor keeps refusing until clearCrews, run by the sweep or called
 * directly, drops it.
 */
#include "stage/cases/crews/StageCrews.hpp"

#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/world/StageWorld.hpp"

#include <cmath>

namespace kobble::stage {

namespace {

using scene::Action;
using scene::TimingCurve;

// Walkers back at their vehicle and the vehicle driving off, shared by the walks and the limit.
struct WalkBack {
    int left = 0;
    // Set when the vehicle goes, so whichever comes later, the last walker or the time limit,
    // finds nothing left to do.
    bool gone = false;
};

} // namespace

void StageCrews::crewLeaves() {
    if (!scene_ || scene_->leaving) return;
    scene_->leaving = true;
    for (const auto& cast : scene_->zones) parts_.world.releaseZone(cast);
    scene_->zones.clear();
    for (const auto& vehicle : scene_->vehicles) {
        if (vehicle->leaving) continue;
        vehicle->leaving = true;
        leave(vehicle);
    }
    // The scene is compared through a weak pointer so that the sweep of an old scene spares one
    // opened since. With the walks limited to 8 s, 14 s leaves about 6 s for driving off.
    later(sweepDelay, [held = std::weak_ptr(scene_)](StageCrews& crews) {
        if (crews.scene_ && crews.scene_ == held.lock()) crews.clearCrews();
    });
}

void StageCrews::leave(const std::shared_ptr<CrewVehicle>& vehicle) {
    StageController& stage = parts_.controller;
    // Cancels a drive in that is still under way, so its callback can no longer park the vehicle
    // and let officers out.
    vehicle->rig.root()->removeAllActions();
    std::vector<PetActor*> walkers;
    for (const auto& id : vehicle->out)
        if (PetActor* actor = stage.actor(id); actor && id != vehicle->pilot) walkers.push_back(actor);
    if (stage.reduceMotion || stage.isHidden() || walkers.empty() || !stage.floor(vehicle->display)) {
        goAway(vehicle);
        return;
    }
    // The count is complete before the first walk starts, so a walk that ends at once cannot bring
    // it to zero early.
    auto back = std::make_shared<WalkBack>(WalkBack{static_cast<int>(walkers.size())});
    const auto drive = [this, alive = later_.alive(), held = std::weak_ptr(vehicle), back] {
        const auto vehicle = held.lock();
        if (!alive || !vehicle || back->gone) return;
        back->gone = true;
        goAway(vehicle);
    };
    const auto& exits = vehicle->rig.exits();
    const auto n = exits.size();
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        // Walkers beyond the last exit share it: with two exits, three walkers take indices 0, 1
        // and 1.
        const double x = stageX(*vehicle, exits[std::min(n - 1, i)]);
        parts_.world.walk(*walkers[i], x, walkBackSpeed,
                          [this, alive = later_.alive(), id = walkers[i]->pet.id, back, drive] {
                              PetActor* walker = alive ? parts_.controller.actor(id) : nullptr;
                              if (!walker || back->gone) return;
                              walker->sprite->run(Action::fadeOut(0.15), "fade");
                              if (--back->left == 0) drive();
                          });
    }
    // Walkers that got stuck do not keep the vehicle.
    parts_.clock.after(walkBackLimit, drive);
}

void StageCrews::removeOfficers(CrewVehicle& vehicle) {
    StageController& stage = parts_.controller;
    const double fade = stage.reduceMotion ? 0.1 : 0.2;
    for (const auto& id : vehicle.out)
        if (PetActor* actor = stage.actor(id))
            stage.release(*actor)->run(Action::sequence({Action::fadeOut(fade), Action::removeFromParent()}));
    vehicle.out.clear();
}

void StageCrews::goAway(const std::shared_ptr<CrewVehicle>& vehicle) {
    StageController& stage = parts_.controller;
    removeOfficers(*vehicle);
    scene::PoliceVehicleRig& rig = vehicle->rig;
    auto& root = *rig.root();
    const auto displays = stage.displays();
    const auto display = std::ranges::find(displays, vehicle->display, &DisplayInfo::id);
    if (stage.reduceMotion || stage.isHidden() || display == displays.end() || !root.parent()) {
        rig.stop();
        if (stage.reduceMotion)
            root.run(Action::sequence({Action::fadeOut(0.2), Action::removeFromParent()}));
        else
            root.removeFromParent();
        return;
    }
    const double width = rig.width();
    // Converted to the display's local x, as the root's position is: on a display from 1440 to
    // 2880, a 200 wide vehicle from the right heads for 3080 - 1440 = 1640.
    const double target = (vehicle->fromSide < 0 ? minX(display->frame) - width : maxX(display->frame) + width) -
                          minX(display->frame);
    rig.face(vehicle->fromSide < 0);
    // A crew that arrived slowly still leaves at its kind's speed plus a tenth, 473 for a car.
    const double speed = 1.1 * crewSpeed(rig.kind());
    const double distance = std::abs(target - root.position().x());
    const double y = root.position().y();
    const auto off = Action::perform([held = std::weak_ptr(vehicle)](scene::Node&) {
        if (const auto vehicle = held.lock()) vehicle->rig.stop();
    });
    if (rig.kind() == content::PoliceVehicle::chopper) {
        const double lift = 4.2 * pointSize();
        root.run(Action::sequence({Action::moveBy(0, lift, 1.0).withCurve(TimingCurve::easeIn),
                                   Action::moveTo(target, y + lift, std::max(distance / speed, 0.8))
                                       .withCurve(TimingCurve::easeIn),
                                   off, Action::removeFromParent()}));
    } else {
        rig.roll(0.6 * speed);
        root.run(Action::sequence(
            {Action::moveTo(target, y, std::max(distance / speed, 0.6)).withCurve(TimingCurve::easeIn), off,
             Action::removeFromParent()}));
    }
}

void StageCrews::clearCrews() {
    if (!scene_) return;
    // Taking the scene out of the member first means that calls made during the teardown already
    // find none running; the local pointer keeps it alive for the loop.
    const auto scene = std::move(scene_);
    scene_ = nullptr;
    scene->leaving = true;
    for (const auto& cast : scene->zones) parts_.world.releaseZone(cast);
    scene->zones.clear();
    StageController& stage = parts_.controller;
    for (const auto& vehicle : scene->vehicles) {
        vehicle->rig.stop();
        vehicle->rig.root()->removeAllActions();
        vehicle->rig.root()->removeFromParent();
        for (const auto& id : vehicle->out)
            if (PetActor* actor = stage.actor(id)) stage.release(*actor)->removeFromParent();
        vehicle->out.clear();
    }
}

} // namespace kobble::stage
