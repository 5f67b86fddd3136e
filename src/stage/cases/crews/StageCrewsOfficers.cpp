/*
 * Puts a police vehicle's officers on the stage as scripted pets and walks them to a target.
 * `exit` seats a chopper's pilot, then times one `stepOut` for each other officer; both build the
 * pet through `makeOfficer` and add its id to `vehicle->out`. `gather` reads that list, so it
 * finds nobody until officers have come out. `syncPilot` uses the id that `exit` left in
 * `vehicle->pilot` to keep the pilot in the seat as the rig moves. Delayed steps look up actor,
 * vehicle or scene afresh, since these can be gone by then.
 */
#include "stage/cases/crews/StageCrews.hpp"

#include "brain/mind/StageEffect.hpp"
#include "render/props/PoliceArt.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

using scene::Action;

constexpr double gatherZoneSeconds = 120;

} // namespace

// `then` must be callable, as it is called here without the test `gather` makes. It runs at once
// when the scene is leaving, the display has no floor or nobody is left to step out; otherwise it
// follows the last officer. If the vehicle, scene or floor is gone by that last step, it does not
// run.
void StageCrews::exit(const std::shared_ptr<CrewVehicle>& vehicle, const std::shared_ptr<CrewScene>& scene,
                      std::function<void()> then) {
    StageController& stage = parts_.controller;
    const auto floor = stage.floor(vehicle->display);
    if (scene->leaving || !floor) {
        then();
        return;
    }
    const bool reduced = stage.reduceMotion;
    // A copy, because the pilot may be taken out of it below while `vehicle->officers` stays
    // whole.
    std::vector<content::PoliceOfficer> stepping = vehicle->officers;
    const auto pilot = std::ranges::find(stepping, content::OfficerRank::pilot, &content::PoliceOfficer::rank);
    const auto& seat = vehicle->rig.seat();
    // Without a chopper and a seat, a pilot stays in `stepping` and walks out like the others.
    if (vehicle->rig.kind() == PoliceVehicle::chopper && pilot != stepping.end() && seat) {
        PetActor& actor = makeOfficer(*pilot, stageX(*vehicle, seat->x()), *floor, vehicle->rig.facingLeft());
        // Seat height over pet size sets the scale, held within 0.28 and 0.42: a seat at half the
        // pet size gives 0.36, while one at 0.3 would give 0.216 and is raised to 0.28.
        actor.sprite->setScale(std::min(std::max(0.72 * seat->y() / pointSize(), 0.28), 0.42));
        actor.rideLift = seat->y();
        actor.sprite->setZPosition(1);
        vehicle->pilot = actor.pet.id;
        vehicle->out.push_back(actor.pet.id);
        const double alpha = stage.isHidden() ? 0 : 1;
        if (reduced) {
            actor.sprite->setAlpha(alpha);
        } else {
            actor.sprite->setAlpha(0);
            actor.sprite->run(Action::fadeAlphaTo(alpha, 0.3), "fade");
        }
        stepping.erase(pilot);
    }
    if (stepping.empty()) {
        then();
        return;
    }
    const auto last = static_cast<int>(stepping.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // With three officers the steps fall at 0, 0.4 and 0.8, and `then` comes 0.45 after the
        // last, at 1.25. Weak pointers keep a waiting step from holding a dismissed vehicle or
        // scene alive.
        later((reduced ? 0.05 : 0.4) * i, [officer = stepping[static_cast<std::size_t>(i)], i, last,
                                            held = std::weak_ptr(vehicle), scene = std::weak_ptr(scene),
                                            then](StageCrews& crews) {
            const auto vehicle = held.lock();
            const auto crew = scene.lock();
            // Something else may still own a vehicle the scene has dropped, so it must also be in
            // the scene's list.
            if (!vehicle || !crew || crew->leaving || std::ranges::find(crew->vehicles, vehicle) == crew->vehicles.end())
                return;
            const auto floor = crews.parts_.controller.floor(vehicle->display);
            if (!floor) return;
            crews.stepOut(officer, i, *vehicle, *floor);
            if (i == last) crews.later(crews.parts_.controller.reduceMotion ? 0.1 : 0.45, [then](StageCrews&) { then(); });
        });
    }
}

void StageCrews::stepOut(const content::PoliceOfficer& officer, int index, CrewVehicle& vehicle,
                         const Surface& floor) {
    const StageController& stage = parts_.controller;
    const auto& exits = vehicle.rig.exits();
    const int n = static_cast<int>(exits.size());
    // Officers beyond the last exit line up past it. With two exits, index 1 takes the second exit
    // itself, index 2 stands 0.7 pet sizes further on and index 3 stands 1.4. The rig must have at
    // least one exit.
    const double offset = exits[static_cast<std::size_t>(std::min(n - 1, index))] +
                          std::max(0, index - n + 1) * 0.7 * pointSize();
    PetActor& actor = makeOfficer(officer, stageX(vehicle, offset), floor, vehicle.rig.facingLeft());
    vehicle.out.push_back(actor.pet.id);
    const double alpha = stage.isHidden() ? 0 : 1;
    if (stage.reduceMotion) {
        actor.sprite->setAlpha(alpha);
        return;
    }
    const double hop = 0.3 * pointSize();
    actor.sprite->setAlpha(0);
    actor.sprite->run(Action::fadeAlphaTo(alpha, 0.18), "fade");
    // Equal moves up and down bring the sprite back to the height it started from.
    actor.sprite->run(Action::sequence({Action::moveBy(0, hop, 0.12), Action::moveBy(0, -hop, 0.14)}), "hop");
}

PetActor& StageCrews::makeOfficer(const content::PoliceOfficer& officer, double x, const Surface& floor,
                                  bool facingLeft) {
    StageController& stage = parts_.controller;
    const core::Date now = parts_.clock.now();
    StagePet pet{.id = officer.id, .name = officer.title(), .kind = officer.kind,
                 .look = render::PoliceArt::crewLook(officer), .walkSpeed = 75};
    auto made = std::make_unique<PetActor>(std::move(pet), QPointF(x, floor.y), pointSize(), parts_.art, now);
    made->display = floor.display;
    made->surfaceID = floor.id;
    made->mode = mode::Scripted{};
    made->facingLeft = facingLeft;
    made->sprite->setFacingLeft(facingLeft);
    // `made` is empty after the move, so the rest works through the reference that `adopt`
    // returns.
    PetActor& actor = stage.adopt(std::move(made));
    actor.setPose(core::Pose::sit, now);
    actor.sprite->setAlpha(stage.isHidden() ? 0 : 1);
    return actor;
}

void StageCrews::gather(const std::shared_ptr<CrewVehicle>& vehicle, PetActor& target, std::function<void()> then) {
    StageController& stage = parts_.controller;
    const auto surface = stage.surface(target);
    std::vector<PetActor*> members;
    // Ids whose actor has left the stage are passed over, and the pilot stays with the vehicle.
    for (const auto& id : vehicle->out)
        if (PetActor* actor = stage.actor(id); actor && id != vehicle->pilot) members.push_back(actor);
    if (!surface || members.empty()) {
        if (then) then();
        return;
    }
    const double p = pointSize();
    const double m = target.position.x();
    // The row forms on the vehicle's side of the target. With the target at 1000, a pet size of
    // 100 and the vehicle parked at 600, the officers head for 905, 820 and 735.
    const double step = vehicle->parkX < m ? -p : p;
    // Holds the full count before the first walk starts, so an arrival reported at once cannot
    // bring it to zero early.
    auto left = std::make_shared<std::size_t>(members.size());
    std::set<core::Uuid> cast;
    for (std::size_t i = 0; i < members.size(); ++i) {
        PetActor& member = *members[i];
        cast.insert(member.pet.id);
        double x = m + (0.95 + 0.85 * static_cast<double>(i)) * step;
        // `std::clamp` needs ordered bounds, which a surface wider than 0.8 pet sizes ensures; on
        // a narrower one everybody goes to the middle.
        x = surface->maxX - surface->minX > 0.8 * p ? std::clamp(x, surface->minX + 0.4 * p, surface->maxX - 0.4 * p)
                                                    : (surface->minX + surface->maxX) / 2;
        parts_.world.go(member, *surface, x, gatherSpeed,
                        [this, alive = later_.alive(), id = member.pet.id, pet = target.pet.id, x,
                         first = i == 0, left, then] {
                            PetActor* member = alive ? parts_.controller.actor(id) : nullptr;
                            if (!member) return;
                            PetActor* target = parts_.controller.actor(pet);
                            member->face(target ? target->position.x() : x);
                            if (target) target->face(member->position.x());
                            member->mode = mode::Scripted{};
                            member->setPose(core::Pose::sit, parts_.clock.now());
                            if (first) parts_.hooks.bubbles().effect(id, brain::StageEffect::exclaim);
                            // An officer gone before arriving does not count down, so `then` runs
                            // only once the whole group has arrived.
                            if (--*left == 0 && then) then();
                        });
    }
    // Comes after the loop that fills `cast`. In the example above the zone runs from 500 to 1100,
    // one pet size beyond both vehicle and target.
    parts_.world.keepClear(std::min(m, vehicle->parkX) - p, std::max(m, vehicle->parkX) + p, surface->y,
                           vehicle->display, std::move(cast), parts_.clock.now().adding(gatherZoneSeconds), 0.4);
}

void StageCrews::syncPilot(CrewVehicle& vehicle) {
    StageController& stage = parts_.controller;
    PetActor* pilot = vehicle.pilot ? stage.actor(*vehicle.pilot) : nullptr;
    const auto& seat = vehicle.rig.seat();
    const DisplayInfo* display = displayOf(vehicle.display);
    if (!pilot || !seat || !display) return;
    const double x = minX(display->frame) + vehicle.rig.point(seat->x());
    pilot->position = {x, vehicle.floorY};
    // The pilot's position stays on the floor and `rideLift` carries the height. With the
    // display's lower edge at 0, the rig's root at 300, the floor at 50 and the seat at 40, the
    // lift is 250 and `rideLift` 290. A root below the floor counts as no lift.
    const double lift = minY(display->frame) + vehicle.rig.root()->position().y() - vehicle.floorY;
    pilot->rideLift = seat->y() + std::max(lift, 0.0);
    pilot->face(x + (vehicle.rig.facingLeft() ? -10 : 10));
    stage.attach(*pilot);
    pilot->sprite->setZPosition(1);
}

} // namespace kobble::stage
