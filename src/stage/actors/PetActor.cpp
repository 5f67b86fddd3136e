#include "stage/actors/PetActor.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

PetActor::PetActor(StagePet pet, QPointF position, double pointSize, const StageArt& art, core::Date now)
    : pet(std::move(pet)),
      sprite(scene::PetSprite::make(this->pet.id, this->pet.look, pointSize, art.cache, art.artist)),
      position(position), nextBehavior(now), lastFrame(now) {}

core::Mood PetActor::displayMood(core::Date now) const {
    return emote && emote->until > now ? emote->mood : pet.mood;
}

bool PetActor::isMoving() const {
    using namespace mode;
    return isOneOf<Walking, Hopping, Chasing, Climbing, Swinging, Teetering, EdgeHanging, Flying, Falling, Dragged,
                   WallClimb>(mode);
}

bool PetActor::isAirborne() const {
    using namespace mode;
    return isOneOf<Hopping, Flying, Climbing, Swinging, EdgeHanging, Falling, Dragged, WallClimb>(mode);
}

bool PetActor::isAvailableForBehavior(core::Date now) const {
    return std::visit(
        [now]<class M>(const M& m) {
            if constexpr (std::is_same_v<M, mode::Idle>) return true;
            else if constexpr (std::is_same_v<M, mode::Sitting> || std::is_same_v<M, mode::Napping> ||
                               std::is_same_v<M, mode::Looking>) return m.until <= now;
            else return false;
        },
        mode);
}

double PetActor::heat(core::Date at) const {
    if (!pet.simmer) return 0;
    const auto& s = *pet.simmer;
    const double span = s.until.since(s.since);
    if (at >= s.until || span <= 0) return 0;
    return std::clamp(s.until.since(at) / span, 0.0, 1.0);
}

QRectF PetActor::drawnRect(core::Date now) const {
    const double s = sprite->pointSize();
    const double sx = std::abs(sprite->xScale());
    const double sy = std::abs(sprite->yScale());
    const QPointF p = sprite->position();
    const bool hat = std::ranges::any_of(pet.look.outfit, [](const auto& piece) { return piece.slot == "head"; });
    const double head = hat ? 1.22 : 1.0;
    const double top = (head + (displayMood(now) != core::Mood::neutral ? 0.12 : 0)) * s * sy;
    const QRectF body(p.x() - 0.45 * s * sx, p.y() - 0.05 * s * sy, 0.9 * s * sx, 0.05 * s * sy + top);
    return body.united(sprite->hitRect());
}

void PetActor::setPose(core::Pose pose, core::Date now) {
    if (isHolding && (pose == core::Pose::walk || pose == core::Pose::run)) pose = core::Pose::sit;
    if (pose_ == core::Pose::run && pose != core::Pose::run) {
        sprite->setRotation(0);
        runAge.reset();
    }
    if (pose_ == core::Pose::climb && pose != core::Pose::climb) sprite->setRotation(0);
    pose_ = pose;
    sprite->setPose(pose, displayMood(now));
}

void PetActor::face(double x) {
    if (std::abs(x - position.x()) > 2) facingLeft = x < position.x();
    sprite->setFacingLeft(facingLeft);
}

} // namespace kobble::stage
