/*
 * Turns a team routine into one sequence of actions on a pet's sprite and draws the corner flag
 * that one of the routines plants. The first pose is set at once, while the moves wait for the
 * pet's turn in the line. Steps that run later find the pet again by id through the floor, and the
 * flag step also checks that its scene is still going. The moves shift the sprite and leave
 * actor.position as it was.
 */
#include "stage/scenes/TeamRoutines.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/TimingCurve.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/scenes/SceneCues.hpp"
#include "stage/scenes/SceneFloor.hpp"
#include "stage/scenes/SportsScene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace {

using scene::Action;
constexpr double kTurn = 2 * std::numbers::pi;

Action routineHop(double height, double seconds) {
    return Action::sequence({Action::moveBy(0, height, seconds), Action::moveBy(0, -height, seconds)});
}

} // namespace

// The origin is the foot of the pole, so the flag can be placed by its ground point. All heights
// grow with size, while the pole stays 2 wide.
std::shared_ptr<scene::Node> TeamRoutines::cornerFlag(double size, std::string_view colour,
                                                      std::string_view colour2) {
    auto flag = scene::Node::make();
    flag->addChild(scene::ShapeNode::rect(QRectF(-1, 0, 2, 1.1 * size), 0, {.fill = scene::hexColour(scene::Effects::ink)}));
    QPainterPath pennant;
    pennant.moveTo(1, 1.1 * size);
    pennant.lineTo(0.42 * size, 0.95 * size);
    pennant.lineTo(1, 0.8 * size);
    pennant.closeSubpath();
    flag->addChild(scene::ShapeNode::make(
        pennant, {.fill = scene::hexColour(colour), .stroke = scene::hexColour(scene::Effects::ink), .lineWidth = 1.5}));
    // Centred on 0.95 * size, the height of the pennant's tip, and shorter than the pennant, so it
    // stays inside the triangle. At size 50 it ends at x 12 and the tip is at 21.
    flag->addChild(scene::ShapeNode::rect(QRectF(2, 0.93 * size, 0.2 * size, 0.04 * size), 0,
                                          {.fill = scene::hexColour(colour2)}));
    return flag;
}

void TeamRoutines::perform(TeamRoutine routine, PetActor& actor, int index, const Surface& surface,
                           const std::optional<TeamColours>& colours, SportsScene& scene) {
    const double s = petSize(parts_);
    const double middle = (surface.minX + surface.maxX) / 2;
    // Pets head for the middle, which gives the travelling routines the longer side of the floor.
    // One standing exactly in the middle goes left.
    const double dir = actor.position.x() < middle ? 1 : -1;
    actor.facingLeft = dir < 0;
    actor.sprite->setFacingLeft(dir < 0);
    const core::Uuid pet = actor.pet.id;
    // Captures the id and not the actor, because the pose changes only when the sequence gets
    // there and the pet may be gone by then.
    const auto setPose = [this, pet](core::Pose pose) {
        return Action::perform([this, pet, pose](scene::Node&) {
            if (PetActor* a = floor_.still(pet)) a->setPose(pose, parts_.clock.now());
        });
    };
    // Holds the actor by reference, which works only because it is called within perform; it must
    // not go into a step.
    const auto start = [&actor, this](core::Pose pose) { actor.setPose(pose, parts_.clock.now()); };
    // Staggers the line: the pet with index 0 moves at once, the one with index 2 after 0.3 s.
    std::vector<Action> steps{Action::wait(0.15 * index)};
    switch (routine) {
    case TeamRoutine::kneeSlide:
        start(core::Pose::sit);
        steps.push_back(Action::moveBy(1.6 * s * dir, 0, 0.55).withCurve(scene::TimingCurve::easeOut));
        steps.push_back(setPose(core::Pose::clap));
        steps.push_back(routineHop(0.15 * s, 0.15));
        break;
    case TeamRoutine::airplane:
        start(core::Pose::fly);
        // The four legs add up to zero in both directions, so the pet lands where it took off. It
        // does not turn round for the way back.
        steps.push_back(Action::moveBy(s * dir, 0.25 * s, 0.35));
        steps.push_back(Action::moveBy(s * dir, -0.25 * s, 0.35));
        steps.push_back(Action::moveBy(-s * dir, 0.2 * s, 0.35));
        steps.push_back(Action::moveBy(-s * dir, -0.2 * s, 0.35));
        steps.push_back(setPose(core::Pose::clap));
        break;
    case TeamRoutine::spinJump:
        start(core::Pose::jump);
        // The hop takes 0.3 s up and 0.3 s down, matching the 0.6 s of the full turn, so the pet
        // lands upright. The sign of the turn follows the direction it faces.
        steps.push_back(Action::group({routineHop(0.6 * s, 0.3), Action::rotateBy(-kTurn * dir, 0.6)}));
        steps.push_back(setPose(core::Pose::clap));
        steps.push_back(routineHop(0.15 * s, 0.125));
        break;
    case TeamRoutine::danceLine:
        start(core::Pose::clap);
        // An even number of flips leaves the pet facing the way it started.
        for (int i = 0; i < 6; ++i) {
            steps.push_back(routineHop(0.2 * s, 0.15));
            steps.push_back(Action::perform([this, pet](scene::Node&) {
                if (PetActor* a = floor_.still(pet)) {
                    a->facingLeft = !a->facingLeft;
                    a->sprite->setFacingLeft(a->facingLeft);
                }
            }));
        }
        break;
    case TeamRoutine::cornerFlag: {
        start(core::Pose::walk);
        const double target = dir > 0 ? surface.maxX - 0.8 * s : surface.minX + 0.8 * s;
        const double distance = target - actor.position.x();
        // Runs at 5 pet lengths a second but for no more than 1 s. At size 50, a distance of 150
        // takes 0.6 s, while 400 is cut from 1.6 s to 1 s and so looks faster.
        steps.push_back(Action::moveBy(distance, 0, std::min(std::abs(distance) / (5 * s), 1.0)));
        steps.push_back(setPose(core::Pose::clap));
        const TeamColours kit = colours.value_or(TeamColours{"#FF9A62", "#FFFFFF"});
        // Held weakly, so a run that outlasts its scene plants no flag; a flag added after the
        // props were cleared would stay on the sprite.
        const std::weak_ptr<SportsScene> held = floor_.live(scene);
        steps.push_back(Action::perform([this, kit, dir, s, held](scene::Node& sprite) {
            const auto live = held.lock();
            if (!live || live->finished) return;
            auto flag = cornerFlag(s, kit.first, kit.second);
            flag->setPosition({0.5 * s * dir, 0});
            // The flag is a child of the sprite and hops along with it; the negative z puts it
            // behind the pet.
            flag->setZPosition(-1);
            sprite.addChild(flag);
            live->props.push_back(flag);
        }));
        steps.push_back(Action::repeat(routineHop(0.18 * s, 0.14), 4));
        break;
    }
    case TeamRoutine::heartHands:
        start(core::Pose::clap);
        for (int i = 0; i < 3; ++i) {
            steps.push_back(routineHop(0.1 * s, 0.15));
            steps.push_back(Action::perform([this, pet, s](scene::Node&) {
                PetActor* a = floor_.still(pet);
                if (a == nullptr) return;
                // The display is looked up at each burst, not when the routine is built, so the
                // hearts appear wherever the pet is then.
                if (const auto shown = parts_.controller.scene(a->display))
                    scene::Effects::hearts(
                        parts_.controller.localPoint(a->position + QPointF(0, s), a->display),
                        shown->effects(), s, false);
            }));
            steps.push_back(Action::wait(0.4));
        }
        break;
    case TeamRoutine::robot:
        start(core::Pose::sit);
        // Each round takes 0.8 s and ends with a tilt of 0, so the pet finishes upright. Four pose
        // changes starting from sit also end in sit, 0.48 pet lengths further on.
        for (int i = 0; i < 4; ++i) {
            steps.push_back(Action::moveBy(0.12 * s * dir, 0, 0.08));
            for (const double tilt : {0.12, -0.12, 0.0}) {
                steps.push_back(Action::wait(0.18));
                steps.push_back(Action::rotateTo(tilt, 0.06));
            }
            steps.push_back(Action::perform([this, pet](scene::Node&) {
                if (PetActor* a = floor_.still(pet))
                    a->setPose(a->pose() == core::Pose::clap ? core::Pose::sit : core::Pose::clap, parts_.clock.now());
            }));
        }
        break;
    case TeamRoutine::rollAndBow:
        start(core::Pose::sit);
        steps.push_back(Action::group({Action::moveBy(0.9 * s * dir, 0, 0.6), Action::rotateBy(-kTurn * dir, 0.6)}));
        steps.push_back(setPose(core::Pose::clap));
        // The bow squashes the height only, and the last step has to bring it back to 1 or the
        // sprite would stay flattened.
        steps.push_back(Action::scaleTo(1, 0.82, 0.2));
        steps.push_back(Action::wait(0.25));
        steps.push_back(Action::scaleTo(1, 1, 0.2));
        break;
    }
    actor.sprite->run(Action::sequence(std::move(steps)));
}

} // namespace kobble::stage
