#include "scene/effects/Effects.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/cards/StageCards.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

constexpr double peekZ = 200;
constexpr double shortestPeek = 4;
constexpr double longestPeekBubble = 5;
constexpr double runSpeed = 180;
constexpr double sitOnArrival = 12;
constexpr double noNewBehavior = 20;

} // namespace

void StageCards::peek(const StagePet& pet, double x, const DisplayInfo& display,
                      const std::optional<std::string>& line, double duration) {
    const auto scene = stage_.scene(display.id);
    if (!scene) return;
    const double size = stage_.pointSize();
    auto sprite = scene::PetSprite::make(pet.id, pet.look, size, art_.cache, art_.artist);
    sprite->setPose(core::Pose::peek, core::Mood::neutral);
    const double lx = x - display.frame.x();
    const double rest = -0.35 * size;
    const double hiddenY = rest - size;
    sprite->setPosition({lx, hiddenY});
    sprite->setZPosition(peekZ);
    scene->zida().addChild(sprite);
    const double hold = std::max(duration, shortestPeek);
    const bool still = stage_.reduceMotion;
    sprite->run(scene::Action::sequence({scene::Action::moveTo(lx, rest, still ? 0 : 0.25), scene::Action::wait(hold),
                                         scene::Action::moveTo(lx, hiddenY, still ? 0 : 0.2),
                                         scene::Action::removeFromParent()}));
    if (!line) return;
    // A bubble of its own: not one of the stage's speech bubbles, so no layout, level or replay.
    const OverlayView bubble = views_.peekBubble(*line);
    const double bx =
        std::min(display.frame.width() - bubble.size.width() - 8, std::max(lx - bubble.size.width() / 2, 8.0));
    bubble.node->setPosition({bx, 0.7 * size + bubble.size.height()});
    scene->overlay().addChild(bubble.node);
    clock_.after(std::min(hold, longestPeekBubble),
                 [weak = std::weak_ptr<scene::Node>(bubble.node)] {
                     if (const auto node = weak.lock()) node->removeFromParent();
                 });
}

// The floor the pet set out on may have been cut short by one of Kobble's own windows that has
// closed since (the stage learns of it a little later): the pet walks on once the floor reaches
// its place.
bool StageCards::floorNowReaches(const PetActor& actor, double x, const DisplayInfo& display) const {
    const auto floor = stage_.floorAt(display.id, x);
    return floor && std::abs(floor->clamp(x, 0.35 * stage_.pointSize()) - actor.position.x()) > 0.25 * stage_.pointSize();
}

void StageCards::bringPet(PetActor& actor, double x, const DisplayInfo& display, bool run,
                          std::function<void()> then, int walksLeft) {
    const auto floor = stage_.floorAt(display.id, x);
    if (!floor) {
        if (then) then();
        return;
    }
    if (stage_.reduceMotion) {
        world_.hop(actor, *floor, x, std::move(then));
        return;
    }
    double speed = actor.pet.walkSpeed * bringingPace;
    if (run) {
        speed = runSpeed;
        if (const auto scene = stage_.scene(actor.display)) // the dust of a running start
            scene::Effects::puff(stage_.localPoint(actor.position, actor.display), scene->effects(),
                                 stage_.pointSize(), "#C9C3D3");
    }
    const auto now = clock_.now();
    world_.go(actor, *floor, x, speed,
              [weak = std::weak_ptr<StageCards*>(self_), pet = actor.pet.id, x, display, run, walksLeft,
               then = std::move(then)]() mutable {
                  const auto self = weak.lock();
                  PetActor* arrived = self ? (*self)->stage_.actor(pet) : nullptr;
                  if (arrived && walksLeft > 0 && (*self)->floorNowReaches(*arrived, x, display)) {
                      (*self)->bringPet(*arrived, x, display, run, std::move(then), walksLeft - 1);
                      return;
                  }
                  if (arrived) arrived->mode = mode::Sitting{(*self)->clock_.now().adding(sitOnArrival)};
                  if (then) then();
              });
    actor.nextBehavior = now.adding(noNewBehavior);
}

} // namespace kobble::stage
