/*
 * Derives what a pet shows from its state: mood, availability, drawn extent, pose, facing and
 * visitor mark. Pose and facing changes go through setters that also update the sprite. The mark
 * is a child node of the sprite: syncMark creates or drops it and hooks it to the sprite's
 * redraws, while markFollowsSprite brings an existing one up to date. The mood shown, which a
 * running emote overrides, feeds the pose, the extent and the mark alike.
 */
#include "stage/actors/PetActor.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

// The remainder is at most 996, so the result stays below 0.00005; a remainder of 500 gives about
// 0.000025. Two pets whose remainders match get the same value.
double zTieBreakOf(const core::Uuid& pet) {
    return static_cast<double>(std::hash<core::Uuid>{}(pet) % 997) / 997 * 0.00005;
}

void followSprite(VisitorMarkNode& mark, const scene::PetSprite& sprite) {
    mark.setFacingLeft(sprite.facingLeft());
    mark.syncPicture();
}

} // namespace

// The parameter has been moved from once the member `pet` is set, so later initialisers read
// `this->pet`. That relies on `pet` being declared before `sprite` and `zTieBreak`.
PetActor::PetActor(StagePet pet, QPointF position, double pointSize, const StageArt& art, core::Date now)
    : pet(std::move(pet)),
      sprite(scene::PetSprite::make(this->pet.id, this->pet.look, pointSize, art.cache, art.artist)),
      zTieBreak(zTieBreakOf(this->pet.id)), position(position), nextBehavior(now), lastFrame(now) {}

core::Mood PetActor::displayMood(core::Date now) const {
    return emote && emote->until > now ? emote->mood : pet.mood;
}

bool PetActor::isMoving() const {
    using namespace mode;
    return isOneOf<Walking, Hopping, Chasing, Climbing, Swinging, Teetering, EdgeHanging, Flying, Falling,
                   Dragged, WallClimb>(mode);
}

double PetActor::standingX() const {
    const auto* walking = std::get_if<mode::Walking>(&mode);
    return walking ? walking->targetX : position.x();
}

// Differs from isMoving by leaving out walking, chasing and teetering.
bool PetActor::isAirborne() const {
    using namespace mode;
    return isOneOf<Hopping, Flying, Climbing, Swinging, EdgeHanging, Falling, Dragged, WallClimb>(mode);
}

// Idle pets are free at once; sitting, napping and looking ones from the instant `until` is
// reached. Any other mode, walking included, has to end first.
bool PetActor::isAvailableForBehavior(core::Date now) const {
    return std::visit(
        [now]<class M>(const M& m) {
            if constexpr (std::is_same_v<M, mode::Idle>)
                return true;
            else if constexpr (std::is_same_v<M, mode::Sitting> || std::is_same_v<M, mode::Napping> ||
                               std::is_same_v<M, mode::Looking>)
                return m.until <= now;
            else
                return false;
        },
        mode);
}

double PetActor::heat(core::Date at) const {
    return pet.simmer ? pet.simmer->heat(at) : 0;
}

// With y upward, size 100, scale 1 and no mark, a neutral bare-headed pet's body spans 45 to each
// side of the foot point, from 5 below to 100 above. A hat raises the top to 122, and a mood other
// than neutral adds 12 more.
QRectF PetActor::drawnRect(core::Date now) const {
    const double s = sprite->pointSize();
    const double sx = std::abs(sprite->xScale());
    const double sy = std::abs(sprite->yScale());
    const QPointF p = sprite->position();
    const bool hat =
        std::ranges::any_of(pet.look.outfit, [](const auto& piece) { return piece.slot == "head"; });
    const double head = hat ? 1.22 : 1.0;
    const double mood = (head + (displayMood(now) != core::Mood::neutral ? 0.12 : 0)) * s * sy;
    const double top = std::max(mood, (markNode ? markNode->topExtent() : 0) * sy);
    const QRectF body(p.x() - 0.45 * s * sx, p.y() - 0.05 * s * sy, 0.9 * s * sx, 0.05 * s * sy + top);
    // A tumbling pet turns about its foot point, which is lifted to keep its middle in place: the
    // upright rectangle would sit up to a whole pet above the drawing.
    return sprite->turned(body.united(sprite->uprightHitRect()));
}

std::optional<VisitorMarkNode::Spec> PetActor::markSpec(core::Date now) const {
    if (!pet.visitor) return std::nullopt;
    if (pet.visitor->role == VisitorInfo::Role::guest && markStyle == VisitorMarkStyle::off) return std::nullopt;
    using core::Mood;
    const Mood mood = displayMood(now);
    return VisitorMarkNode::Spec{
        .style = markStyle,
        .info = *pet.visitor,
        .size = sprite->pointSize(),
        .kind = pet.kind,
        .hat = std::ranges::any_of(pet.look.outfit, [](const auto& piece) { return piece.slot == "head"; }),
        .moodMarks = mood == Mood::angry || mood == Mood::sad || mood == Mood::love || mood == Mood::sus,
        .dark = markDark,
    };
}

void PetActor::syncMark(core::Date now) {
    const auto spec = markSpec(now);
    if (!spec) {
        if (markNode) markNode->removeFromParent();
        markNode.reset();
        // Clears the redraw hook along with the mark it served.
        sprite->setOnRefresh({});
        return;
    }
    if (markNode) {
        markNode->update(*spec);
    } else {
        markNode = VisitorMarkNode::make(*spec, sprite);
        sprite->addChild(markNode);
        // Stored in the sprite, so the sprite is alive whenever it runs; the mark may be gone.
        std::weak_ptr<VisitorMarkNode> mark = markNode;
        scene::PetSprite* drawn = sprite.get();
        sprite->setOnRefresh([mark, drawn] {
            if (const auto node = mark.lock()) followSprite(*node, *drawn);
        });
    }
    markFollowsSprite(now);
}

// Computes the spec anew because an emote may have run out since the last call. If no mark is due
// any more, the old one stays and still follows until syncMark removes it.
void PetActor::markFollowsSprite(core::Date now) {
    if (!markNode) return;
    if (const auto spec = markSpec(now)) markNode->update(*spec);
    followSprite(*markNode, *sprite);
}

void PetActor::reappear(bool stageHidden) {
    // A pet already shown keeps its current alpha.
    if (!hidden) return;
    hidden = false;
    sprite->setAlpha(stageHidden ? 0 : 1);
}

void PetActor::setPose(core::Pose pose, core::Date now) {
    // Swapped before the checks below, so a running pet that now holds something also leaves the
    // run properly.
    if (isHolding && (pose == core::Pose::walk || pose == core::Pose::run)) pose = core::Pose::sit;
    // Only leaving the run clears the tilt and the run's age; setting run again keeps both. This
    // must happen while `pose_` still holds the old pose.
    if (pose_ == core::Pose::run && pose != core::Pose::run) {
        sprite->setRotation(0);
        runAge.reset();
    }
    if (pose_ == core::Pose::climb && pose != core::Pose::climb) sprite->setRotation(0);
    pose_ = pose;
    sprite->setPose(pose, displayMood(now));
}

void PetActor::face(double x) {
    // The dead zone stops flickering when the target is almost underfoot: at x 100, a target at
    // 101 keeps the facing, 97 turns the pet left and 103 right.
    if (std::abs(x - position.x()) > 2) facingLeft = x < position.x();
    sprite->setFacingLeft(facingLeft);
}

} // namespace kobble::stage
