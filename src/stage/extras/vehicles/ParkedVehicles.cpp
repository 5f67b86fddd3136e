/*
 * Keeps at most one parked vehicle per pet, as an entry in `parked_` together with the node that
 * shows it. parkNear picks a spot and passes it to park, which replaces an older vehicle and may
 * let the new one roll in. remove and rollAway erase the entry at once and leave the node to
 * finish its animation alone, so a pet can be given a new vehicle meanwhile. keepShown repairs a
 * node that lost its scene, and redraw builds all of them anew from their entries.
 */
#include "stage/extras/vehicles/ParkedVehicles.hpp"

#include "render/belongings/BelongingArt.hpp"
#include "scene/graph/Action.hpp"
#include "scene/props/BelongingNodes.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/extras/vehicles/ParkingSpot.hpp"

#include <cmath>

namespace kobble::stage {

namespace {

using scene::Action;
using scene::BelongingNodes;

constexpr double parkedDepth = -0.3; // behind the pets

} // namespace

// The pointer leads into the map, so it must not be kept across a call that parks, removes or
// redraws this pet's vehicle.
const ParkedVehicle* ParkedVehicles::find(const core::Uuid& pet) const {
    const auto found = parked_.find(pet);
    return found == parked_.end() ? nullptr : &found->second;
}

void ParkedVehicles::parkNear(const PetActor& actor, const BelongingProp& prop, std::optional<double> rollFrom) {
    const auto floor = controller_.floor(actor.display);
    // Without a floor nothing is parked, and a vehicle the pet already has stays as it is.
    if (!floor) return;
    const auto ride = render::BelongingArt::ride(prop.prop);
    // Ride lengths are in hundredths of the drawn size: size 120 with a half length of 50 gives
    // 60, and a prop without ride data counts as 40, giving 48.
    const double halfLength = size_(prop) * (ride ? ride->halfLength : 40) / 100;
    const ParkingSpot spot = ParkingSpot::beside(*floor, actor.position.x(), halfLength, controller_.pointSize());
    park(actor.pet.id, prop, actor.display, spot.x, spot.mirrored, rollFrom);
}

void ParkedVehicles::park(const core::Uuid& pet, const BelongingProp& prop, DisplayID display, double x,
                          bool mirrored, std::optional<double> rollFrom) {
    // Erasing destroys the old entry while `pet` and `prop` are still needed below, so neither may
    // refer into it.
    if (const auto old = parked_.find(pet); old != parked_.end()) {
        old->second.node->removeFromParent();
        parked_.erase(old);
    }
    // The container carries place, mirroring and alpha, while the art inside it spins, so neither
    // disturbs the other.
    auto container = scene::Node::make();
    container->addChild(BelongingNodes::node(prop.prop, prop.color, prop.color2, prop.condition, size_(prop)));
    container->setXScale(mirrored ? -1 : 1);
    container->setZPosition(parkedDepth);
    const auto floor = controller_.floor(display);
    const double y = floor ? floor->y : 0;
    // Without a scene the vehicle is still recorded below, and keepShown adds its node once there
    // is one.
    if (const auto scene = controller_.scene(display)) {
        const QPointF target = controller_.localPoint({x, y}, display);
        // A start within one point of the goal is not worth a roll: from 300 to 300.5 the vehicle
        // is simply placed.
        const bool rolls = rollFrom && !controller_.reduceMotion && std::abs(*rollFrom - x) > 1;
        container->setPosition(rolls ? controller_.localPoint({*rollFrom, y}, display) : target);
        container->setAlpha(controller_.isHidden() ? 0 : 1);
        scene->zida().addChild(container);
        if (rolls) {
            auto& art = *container->children().front();
            BelongingNodes::startSpinning(art);
            BelongingNodes::setRollingSpeed(art, ParkingSpot::rollSpeed);
            const double seconds = ParkingSpot::rollSeconds(*rollFrom - x);
            container->run(Action::sequence({Action::moveTo(target.x(), target.y(), seconds),
                                             Action::perform([](scene::Node& node) {
                                                 if (!node.children().empty())
                                                     BelongingNodes::stopSpinning(*node.children().front());
                                             })}));
        }
    }
    // Records the resting x even while the vehicle is still rolling in, so a redraw or a new scene
    // puts it at its goal.
    parked_.insert_or_assign(pet, ParkedVehicle{container, prop, x, display, mirrored});
}

void ParkedVehicles::remove(const core::Uuid& pet, bool fade) {
    const auto found = parked_.find(pet);
    if (found == parked_.end()) return;
    // A copy of the shared pointer, which keeps the node alive once its entry is erased.
    const auto node = found->second.node;
    parked_.erase(found);
    if (fade && !controller_.reduceMotion && node->parent())
        node->run(Action::sequence({Action::fadeOut(0.25), Action::removeFromParent()}));
    else
        node->removeFromParent();
}

void ParkedVehicles::rollAway(const core::Uuid& pet, double toX) {
    const auto found = parked_.find(pet);
    if (found == parked_.end()) return;
    const ParkedVehicle ride = std::move(found->second);
    parked_.erase(found);
    // Rolling needs wheels to spin and a scene to roll in; otherwise, or with reduced motion, the
    // vehicle just disappears.
    if (controller_.reduceMotion || ride.node->children().empty() || !ride.node->parent()) {
        ride.node->removeFromParent();
        return;
    }
    const auto floor = controller_.floor(ride.display);
    const QPointF target = controller_.localPoint({toX, floor ? floor->y : 0}, ride.display);
    BelongingNodes::startSpinning(*ride.node->children().front());
    BelongingNodes::setRollingSpeed(*ride.node->children().front(), ParkingSpot::rollSpeed);
    ride.node->run(Action::sequence(
        {Action::moveTo(target.x(), target.y(), ParkingSpot::rollSeconds(target.x() - ride.node->position().x())),
         Action::wait(0.2), Action::fadeOut(0.2), Action::removeFromParent()}));
}

// A rebuilt display scene drops its nodes, and hiding the stage must hide the rides too.
void ParkedVehicles::keepShown(const core::Uuid& pet) {
    const auto found = parked_.find(pet);
    if (found == parked_.end()) return;
    ParkedVehicle& ride = found->second;
    const double alpha = controller_.isHidden() ? 0 : 1;
    if (ride.node->parent()) {
        // A node with running actions is left alone, so that a roll or a fade is not cut across by
        // a sudden change of alpha.
        if (ride.node->alpha() != alpha && !ride.node->hasActions()) ride.node->setAlpha(alpha);
        return;
    }
    const auto scene = controller_.scene(ride.display);
    if (!scene) return;
    const auto floor = controller_.floor(ride.display);
    // Worked out afresh, because the floor may lie elsewhere by the time the scene is rebuilt.
    ride.node->setPosition(controller_.localPoint({ride.x, floor ? floor->y : 0}, ride.display));
    ride.node->setAlpha(alpha);
    scene->zida().addChild(ride.node);
}

void ParkedVehicles::redraw() {
    // park erases and inserts entries, so the loop walks a copy; the copy also keeps each `pet`
    // and `prop` alive while park uses them. With no start given, nothing rolls in again.
    const auto rides = parked_;
    for (const auto& [pet, ride] : rides)
        park(pet, ride.prop, ride.display, ride.x, ride.facingLeft, std::nullopt);
}

} // namespace kobble::stage
