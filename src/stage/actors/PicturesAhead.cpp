#include "stage/actors/PicturesAhead.hpp"

#include "scene/pets/PetSprite.hpp"
#include "scene/textures/PetArtist.hpp"
#include "scene/textures/TextureCache.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"

#include <algorithm>
#include <optional>
#include <ranges>

namespace kobble::stage {

namespace {

// The pose a pet in `pose` most often shows next: a walk ends sitting, a run slows to a walk, and
// a pet sitting or napping gets up to walk. After a scene's poses none is likely enough.
std::optional<core::Pose> poseAfter(core::Pose pose) {
    using enum core::Pose;
    switch (pose) {
    case walk:
        return sit;
    case run:
    case sit:
    case sleep:
        return walk;
    default:
        return std::nullopt;
    }
}

} // namespace

PicturesAhead::PicturesAhead(const StageController& stage, StageArt art) : stage_(stage), art_(art) {}

std::size_t PicturesAhead::drawSome(std::size_t most) {
    follow();
    std::size_t drawn = 0;
    for (auto& [id, plan] : plans_) {
        for (; drawn < most && plan.next < plan.pictures.size(); ++plan.next) {
            const Ahead& ahead = plan.pictures[plan.next];
            if (art_.cache.drawAhead(ahead.picture, ahead.lookHash, plan.shown.pointSize, plan.shown.scale))
                ++drawn;
        }
        if (drawn == most) break;
    }
    return drawn;
}

// The plans and the actors are both in the ids' order: one pass pairs them.
void PicturesAhead::follow() {
    const StageActors& actors = stage_.actors();
    const auto shows = [&](const PetActor& actor) { return !actor.hidden && !stage_.isHidden(); };
    const auto shown = static_cast<std::size_t>(
        std::ranges::count_if(actors, [&](const auto& entry) { return shows(*entry.second); }));
    auto planned = plans_.begin();
    for (const auto& [id, actor] : actors) {
        while (planned != plans_.end() && PetOrder{}(planned->first, id))
            planned = plans_.erase(planned);
        const bool has = planned != plans_.end() && planned->first == id;
        if (!shows(*actor)) {
            if (has) planned = plans_.erase(planned);
            continue;
        }
        if (!has || planned->second.shown.drawnFrom != actor->sprite->drawnFrom())
            planned = plans_.insert_or_assign(planned, id, plan(*actor->sprite, room(shown)));
        ++planned;
    }
    plans_.erase(planned, plans_.end());
}

std::size_t PicturesAhead::room(std::size_t shown) const {
    const scene::TextureLimits& limits = art_.cache.limits();
    const std::size_t share = 3 * std::max(shown, scene::TextureLimits::petsOnScreen);
    std::size_t room = 2 * limits.count / share;
    // A picture weighs about what the held ones weigh on average.
    if (const std::size_t held = art_.cache.count(); held > 0)
        room = std::min(room, 2 * limits.bytes / share / std::max<std::size_t>(1, art_.cache.bytes() / held));
    return room;
}

PicturesAhead::Plan PicturesAhead::plan(const scene::PetSprite& sprite, std::size_t room) const {
    Plan plan{{sprite.drawnFrom(), sprite.pointSize(), sprite.backingScale()}, {}};
    const auto add = [&](core::Pose pose, int frame, bool facingLeft) {
        if (plan.pictures.size() >= room) return;
        scene::PetPicture picture = sprite.pictureOf(pose, frame, facingLeft);
        if (std::ranges::find(plan.pictures, picture, &Ahead::picture) != plan.pictures.end()) return;
        // Pictures of one pose share a look: it is hashed again only when it changes.
        const bool sameLook = !plan.pictures.empty() && plan.pictures.back().picture.look == picture.look;
        const std::size_t hash =
            sameLook ? plan.pictures.back().lookHash : scene::TextureCache::lookHash(picture.look);
        plan.pictures.push_back({std::move(picture), hash});
    };
    const auto addPose = [&](core::Pose pose, int from, bool facingLeft) {
        const int frames = std::max(1, art_.artist.frameCount(pose));
        for (int n = 0; n < frames; ++n)
            add(pose, (from + n) % frames, facingLeft);
    };
    const bool left = sprite.facingLeft();
    addPose(sprite.pose(), sprite.frameIndex(), left);
    addPose(sprite.pose(), sprite.frameIndex(), !left);
    if (const auto next = poseAfter(sprite.pose())) addPose(*next, 0, left);
    return plan;
}

} // namespace kobble::stage
