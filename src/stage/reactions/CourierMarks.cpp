/*
 * Hangs a note mark on a pet's sprite and runs the send-off as a chain of callbacks: sendOff()
 * brings the pet to the floor's end, walks it past the edge and fades it, and comeBack() shows it
 * again after a wait. The mark is kept only as a named child of the sprite, so there is no list of
 * marked pets to keep in step. What the send-off must remember travels in the captures of its
 * lambdas.
 */
#include "stage/reactions/CourierMarks.hpp"

#include "render/theme/Theme.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/reactions/AlertProps.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

using scene::Action;

// `x` kept `margin` inside the floor's ends; the floor's middle when it is too narrow for that.
double within(const Surface& floor, double x, double margin) {
    // This also keeps std::clamp valid, which needs a lower bound no higher than the upper one. A
    // floor from 0 to 20 with margin 16 would give bounds of 16 and 4; here it gives 10.
    if (floor.maxX - floor.minX <= 2 * margin) return (floor.minX + floor.maxX) / 2;
    return std::clamp(x, floor.minX + margin, floor.maxX - margin);
}

} // namespace

CourierMarks::CourierMarks(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock,
                           const render::Theme& theme)
    : stage_(stage), world_(world), hooks_(hooks), clock_(clock), theme_(theme) {}

void CourierMarks::showNoteWaiting(const core::Uuid& pet) {
    PetActor* actor = stage_.actor(pet);
    if (!actor || actor->hidden) return;
    // Runs after the guard, so a call for a hidden pet leaves alone a mark it already carries.
    clearNoteWaiting(pet);
    const double b = stage_.pointSize();
    auto envelope = AlertProps::envelope(1.3 * b, AlertProps::themeAccent);
    envelope->setName(std::string(markName));
    envelope->setPosition({actor->facingLeft ? -0.32 * b : 0.32 * b, 0.55 * b});
    envelope->setZPosition(8);
    auto badge = scene::ShapeNode::circle(0.13 * b, {.fill = scene::hexColour("#E5484D"),
                                                     .stroke = scene::hexColour(AlertProps::ink),
                                                     .lineWidth = 1.5});
    badge->setPosition({0.2 * b, 0.2 * b});
    badge->addChild(scene::LabelNode::make("!", {.size = 0.22 * b,
                                                 .color = QColor(Qt::white),
                                                 .centredVertically = true,
                                                 .face = theme_.font(0.22 * b, render::FontWeight::bold)}));
    envelope->addChild(badge);
    hooks_.moments().keepOutOfReplays(envelope);
    actor->sprite->addChild(envelope);
    if (stage_.reduceMotion) return;
    envelope->run(Action::repeatForever(
        Action::sequence({Action::moveBy(0, 0.07 * b, 0.45), Action::moveBy(0, -0.07 * b, 0.45)})));
    badge->run(Action::repeatForever(Action::sequence({Action::scaleTo(1.18, 0.45), Action::scaleTo(1, 0.45)})));
}

void CourierMarks::clearNoteWaiting(const core::Uuid& pet) {
    PetActor* actor = stage_.actor(pet);
    if (!actor) return;
    while (const auto mark = actor->sprite->childNamed(markName)) mark->removeFromParent();
}

void CourierMarks::sendOff(const core::Uuid& pet) {
    PetActor* actor = stage_.actor(pet);
    if (!actor || actor->hidden || !canJoinProject(*actor, clock_.now())) return;
    const auto& displays = stage_.displays();
    const auto display = std::ranges::find(displays, actor->display, &DisplayInfo::id);
    if (display == displays.end()) return;
    const double b = stage_.pointSize();
    const QRectF frame = display->frame;
    const double x = actor->position.x();
    // More room on the right means the left edge is nearer. In a frame from 0 to 1000 with b = 60,
    // a pet at 300 leaves to x = -60, one at 700 to 1060, and one at exactly 500 goes right.
    const bool leftByLeft = frame.right() - x > x - frame.left();
    const double exitX = leftByLeft ? frame.left() - b : frame.right() + b;
    std::optional<Surface> floor;
    if (const Surface* found = stage_.surfaceByID(display->floorID(exitX))) floor = *found;
    if (!floor) floor = stage_.floor(display->id);
    if (!floor) return;

    // Sent only once the checks above have passed, so a pet that cannot leave says no goodbye.
    stage_.reports.send(report::Speak{pet, {"nearby.send", {}}});
    // A run is 2.4 times the walking pace but at least 145: a walkSpeed of 50 gives 145, and 80
    // gives 192.
    const double speed = std::max(145.0, 2.4 * actor->pet.walkSpeed);
    const auto alive = later_.alive();
    // The way out has two legs: go() aims at a point on the floor, kept 0.4 b inside its end, and
    // walk() then carries the pet on to exitX beyond the display.
    world_.go(*actor, *floor, within(*floor, exitX, 0.4 * b), speed,
              [this, alive, pet, exitX, speed, leftByLeft, floorID = floor->id] {
                  // `alive` is tested before stage_, which is reached through `this`; swapping the
                  // two would use `this` ahead of the test.
                  PetActor* going = alive ? stage_.actor(pet) : nullptr;
                  if (!going) return;
                  stage_.walk(*going, exitX, speed, [this, alive, pet, exitX, leftByLeft, floorID] {
                      PetActor* gone = alive ? stage_.actor(pet) : nullptr;
                      if (!gone) return;
                      gone->mode = mode::Scripted{};
                      gone->sprite->run(Action::fadeOut(0.15));
                      later_.after(stage_.reduceMotion ? awayStill : awaySeconds,
                                   [this, pet, exitX, leftByLeft, floorID] {
                                       comeBack(pet, exitX, leftByLeft, floorID);
                                   });
                  });
              });
}

void CourierMarks::comeBack(const core::Uuid& pet, double exitX, bool leftByLeft, const std::string& floorID) {
    PetActor* actor = stage_.actor(pet);
    if (!actor || actor->hidden) return;
    actor->mode = mode::Idle{};
    actor->sprite->setAlpha(stage_.isHidden() ? 0 : 1);
    const double b = stage_.pointSize();
    // exitX lies b outside the frame, so 3 b back puts the target 2 b inside: with b = 60 and a
    // left edge at 0, -60 becomes 120. The floor is looked up again by id after the wait, and if
    // it is gone the target stays unclamped.
    double back = leftByLeft ? exitX + 3 * b : exitX - 3 * b;
    if (const Surface* floor = stage_.surfaceByID(floorID)) back = within(*floor, back, 0.4 * b);
    stage_.walk(*actor, back, actor->pet.walkSpeed);
}

} // namespace kobble::stage
