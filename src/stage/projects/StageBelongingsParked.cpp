/*
 * Stands borrowed rides on the floor of a display, apart from the pets' sprites. parkNear picks
 * the spot and side beside a pet, and parkVehicle builds the node there, rolling it in if given a
 * starting x. `parked_` keeps one entry per pet with the node, display, x and mirroring. That
 * record lets keepParkedShown put a dropped node back and lets resized build the ride anew in the
 * same place.
 */
#include "render/belongings/BelongingArt.hpp"
#include "scene/graph/Action.hpp"
#include "scene/props/BelongingNodes.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/extras/vehicles/ParkingSpot.hpp"
#include "stage/projects/StageBelongings.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

constexpr double parkedDepth = -0.3; // behind the pets

} // namespace

void StageBelongings::parkNear(const PetActor& actor, const BelongingProp& prop,
                               std::optional<double> rollFrom) {
    const auto floor = controller_.floor(actor.display);
    if (!floor) return;
    const auto ride = render::BelongingArt::ride(prop.prop);
    // A prop without ride data counts as 40 hundredths long on each side, which is 32 points at
    // size 80.
    const double halfLength = belongingSize(prop) * (ride ? ride->halfLength : 40) / 100;
    const ParkingSpot spot = ParkingSpot::beside(*floor, actor.position.x(), halfLength, petPoints());
    parkVehicle(actor.pet.id, prop, actor.display, spot.x, spot.mirrored, rollFrom);
}

void StageBelongings::parkVehicle(const core::Uuid& pet, const BelongingProp& prop, DisplayID display,
                                  double x, bool mirrored, std::optional<double> rollFrom) {
    // A pet has at most one parked ride, so the old node leaves the scene before the new one is
    // built.
    if (const auto old = parked_.find(pet); old != parked_.end()) {
        old->second.node->removeFromParent();
        parked_.erase(old);
    }
    auto container = scene::Node::make();
    container->addChild(
        scene::BelongingNodes::node(prop.prop, prop.color, prop.color2, prop.condition, belongingSize(prop)));
    container->setXScale(mirrored ? -1 : 1);
    container->setZPosition(parkedDepth);
    const auto floor = controller_.floor(display);
    const double y = floor ? floor->y : 0;
    if (const auto scene = controller_.scene(display)) {
        const QPointF target = controller_.localPoint({x, y}, display);
        // A ride rolls only when a start is given, motion is allowed and the way is longer than
        // one point; otherwise it appears at its spot.
        const bool rolls = rollFrom && !controller_.reduceMotion && std::abs(*rollFrom - x) > 1;
        container->setPosition(rolls ? controller_.localPoint({*rollFrom, y}, display) : target);
        container->setAlpha(controller_.isHidden() ? 0 : 1);
        scene->zida().addChild(container);
        if (rolls) {
            // The art is the container's one child, added above. The wheels spin on it while the
            // container does the travelling.
            auto& art = *container->children().front();
            scene::BelongingNodes::startSpinning(art);
            scene::BelongingNodes::setRollingSpeed(art, ParkingSpot::rollSpeed);
            const double seconds = ParkingSpot::rollSeconds(*rollFrom - x);
            container->run(scene::Action::sequence({scene::Action::moveTo(target.x(), target.y(), seconds),
                                                    scene::Action::perform([](scene::Node& node) {
                                                        if (!node.children().empty())
                                                            scene::BelongingNodes::stopSpinning(
                                                                *node.children().front());
                                                    })}));
        }
    }
    // Stored even when the display has no scene yet; keepParkedShown adds the node once there is
    // one.
    parked_.insert_or_assign(pet, ParkedVehicle{container, prop, x, display, mirrored});
}

void StageBelongings::removeParked(const core::Uuid& pet, bool fade) {
    const auto found = parked_.find(pet);
    if (found == parked_.end()) return;
    const auto node = found->second.node;
    // The entry goes before the fade starts, so a new ride can be parked for this pet while the
    // old node is still fading.
    parked_.erase(found);
    if (fade && !controller_.reduceMotion && node->parent())
        node->run(scene::Action::sequence({scene::Action::fadeOut(0.25), scene::Action::removeFromParent()}));
    else
        node->removeFromParent();
}

// A rebuilt display scene drops its nodes, and hiding the stage must hide the rides too.
void StageBelongings::keepParkedShown(const core::Uuid& pet) {
    const auto found = parked_.find(pet);
    if (found == parked_.end()) return;
    ParkedVehicle& ride = found->second;
    const double alpha = controller_.isHidden() ? 0 : 1;
    if (ride.node->parent()) {
        // Alpha waits until running actions are over, and a later call then brings it in line.
        if (ride.node->alpha() != alpha && !ride.node->hasActions()) ride.node->setAlpha(alpha);
        return;
    }
    const auto scene = controller_.scene(ride.display);
    if (!scene) return;
    const auto floor = controller_.floor(ride.display);
    // The floor is read again, so the ride returns at the floor's current height and its stored x.
    ride.node->setPosition(controller_.localPoint({ride.x, floor ? floor->y : 0}, ride.display));
    ride.node->setAlpha(alpha);
    scene->zida().addChild(ride.node);
}

void StageBelongings::resized() {
    for (const auto& [id, actor] : controller_.actors())
        if (const auto found = shown_.find(id); found != shown_.end()) {
            const BelongingState state = found->second;
            applyBelonging(*actor, state.prop, state.mode);
        }
    // parkVehicle erases and inserts entries in `parked_`, so the loop walks a copy. Passing no
    // starting x makes the rides reappear in place without rolling.
    const auto rides = parked_;
    for (const auto& [pet, ride] : rides)
        parkVehicle(pet, ride.prop, ride.display, ride.x, ride.facingLeft, std::nullopt);
}

} // namespace kobble::stage
