/*
 * Gives a pet that holds something or sits up a lasting x on its floor and keeps it close to that
 * spot. holdPost is the way in: it drops a post no longer needed, or reuses the stored one, or has
 * choosePost find one clear of the others, and then walks, seats or shuffles the pet. The map of
 * posts is shared by all pets and changed by both of these methods, while the tag helpers only
 * read it.
 */
#include "stage/held/HeldPosts.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageStations.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kobble::stage {
namespace {

constexpr double nearPost = 2.2;  // pet sizes from the post that count as at it
constexpr double apart = 1.3;     // pet sizes kept between two posts
constexpr double step = 1.5;      // pet sizes between the spots tried
constexpr int spotsTried = 10;
constexpr double arrivedSit = 8;
constexpr double tagGap = 12; // points between the name tags of two posts

bool settled(const PetActor& actor) {
    return std::holds_alternative<mode::Sitting>(actor.mode) || std::holds_alternative<mode::Walking>(actor.mode) ||
           std::holds_alternative<mode::Napping>(actor.mode) || std::holds_alternative<mode::Looking>(actor.mode) ||
           std::holds_alternative<mode::Idle>(actor.mode);
}

// `x` kept `margin` inside the floor's ends; a floor too narrow for that gives its middle.
double onFloor(double x, const Surface& floor, double margin) {
    // This return also keeps std::clamp from getting a lower bound above its upper one, which is
    // undefined.
    if (floor.width() <= 2 * margin) return (floor.minX + floor.maxX) / 2;
    return std::clamp(x, floor.minX + margin, floor.maxX - margin);
}

} // namespace

bool HeldPosts::keepsPost(const core::Uuid& pet) const {
    return parts_.hooks.heldItems().isHolding(pet) || parts_.hooks.stations().sittingUp(pet);
}

std::optional<HeldPosts::TagSpan> HeldPosts::tagSpan(const core::Uuid& pet) const {
    const PetActor* actor = parts_.controller.actor(pet);
    const auto frame = actor ? parts_.hooks.heldItems().heldTagFrame(*actor) : std::nullopt;
    if (!frame) return std::nullopt;
    // The span is relative to the pet, so it can be tried at another x: a tag 40 wide centred on
    // 230 over a pet at 220 gives offset 10 and half width 20.
    return TagSpan{frame->center().x() - actor->position.x(), frame->width() / 2};
}

std::vector<HeldPosts::PostTag> HeldPosts::otherTags(const core::Uuid& pet) const {
    std::vector<PostTag> tags;
    for (const auto& [other, x] : posts_) {
        if (other == pet) continue;
        // Neighbours count at their posts, not where they are now, so a pet still walking already
        // has its place reserved.
        if (const auto span = tagSpan(other)) tags.push_back({x, *span});
    }
    return tags;
}

// Gives the free space to the nearest other tag, negative when they come too close and infinite
// when there is nothing to compare. Half widths of 40 and 30 with centres 100 apart leave 100 - 40
// - 30 - 12 = 18.
double HeldPosts::tagRoom(const std::optional<TagSpan>& own, double x, const std::vector<PostTag>& others) {
    double room = std::numeric_limits<double>::infinity();
    if (!own) return room;
    for (const PostTag& theirs : others) {
        const double apartTags = std::abs(x + own->offset - (theirs.x + theirs.span.offset));
        room = std::min(room, apartTags - own->halfWidth - theirs.span.halfWidth - tagGap);
    }
    return room;
}

double HeldPosts::choosePost(const PetActor& actor, const Surface& floor) {
    const double s = parts_.controller.pointSize();
    const double m = 0.8 * s;
    const double base = onFloor(actor.position.x(), floor, m);
    // A pet that neither holds anything nor sits up any more has left its post.
    std::erase_if(posts_, [this, &actor](const auto& post) {
        // The pet being placed is spared here; holdPost has already settled whether it keeps a
        // post.
        return post.first != actor.pet.id && !keepsPost(post.first);
    });
    std::vector<double> others;
    for (const auto& [pet, x] : posts_)
        if (pet != actor.pet.id) others.push_back(x);
    if (others.empty()) return base;
    // Far enough from the other posts for the pets, and for the name tags over what they hold.
    const auto ownTag = tagSpan(actor.pet.id);
    const auto tags = otherTags(actor.pet.id);
    const auto clear = [&](double x) {
        return tagRoom(ownTag, x, tags) > 0 &&
               std::ranges::all_of(others, [&](double other) { return std::abs(x - other) > apart * s; });
    };
    for (int k = 0; k < spotsTried; ++k) {
        // The tries alternate outward from the base: 0, then 1.5 sizes left, 1.5 right, 3 left,
        // and so on to 7.5 left at the tenth.
        const double t = std::floor((k + 1) / 2.0) * step * s;
        const double candidate = onFloor(k % 2 == 0 ? base + t : base - t, floor, m);
        if (clear(candidate)) return candidate;
    }
    // When no spot is clear the pet stays at its base, even if that crowds a neighbour.
    return base;
}

bool HeldPosts::holdPost(PetActor& actor) {
    const core::Uuid id = actor.pet.id;
    if (!keepsPost(id)) {
        posts_.erase(id);
        return false;
    }
    const auto floor = parts_.controller.floor(actor.display);
    // A pet in another mode is left alone, and a post it already has stays in the map.
    if (!floor || !settled(actor)) return false;
    const double s = parts_.controller.pointSize();
    const auto kept = posts_.find(id);
    // choosePost can erase entries, but it runs only when there is no stored post, so the iterator
    // read here is still valid.
    const double post = kept != posts_.end() ? kept->second : choosePost(actor, *floor);
    posts_[id] = post;
    const core::Date now = parts_.clock.now();
    actor.nextBehavior = now.adding(parts_.random.uniform(5, 10) * parts_.world.activityFactor());
    const auto sitAtPost = [this](PetActor& arrived) {
        // The time is read on arrival, so the length of the walk does not shorten the sit.
        const core::Date at = parts_.clock.now();
        arrived.mode = mode::Sitting{at.adding(arrivedSit)};
        arrived.setPose(core::Pose::sit, at);
    };
    // Near neighbours' name tags, the pet stays within half the room left between them.
    const double room = tagRoom(tagSpan(id), post, otherTags(id));
    // With size 100 the limit is 220; a room of 50 lowers it to 25, and a negative room gives the
    // least value, 1.
    const double near = std::isinf(room) ? nearPost * s : std::clamp(room / 2, 1.0, nearPost * s);
    if (actor.surfaceID != floor->id || std::abs(actor.position.x() - post) > near) {
        parts_.world.go(actor, *floor, post, std::nullopt, parts_.world.withPet(id, sitAtPost));
        return true;
    }
    if (parts_.random.chance(0.8)) {
        actor.mode = mode::Sitting{now.adding(parts_.random.uniform(6, 14))};
        actor.setPose(core::Pose::sit, now);
        return true;
    }
    // The shuffle stays within the limit tested above, so the step alone does not make the next
    // call send the pet back.
    const double shuffle = std::min(s, near);
    parts_.world.go(actor, *floor, onFloor(post + shuffle * parts_.random.uniform(-1, 1), *floor, 0.8 * s));
    return true;
}

} // namespace kobble::stage
