#include "stage/world/PetSpacing.hpp"

#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

PetSpacing::PetSpacing(StageController& stage, StageWorld& world, WorldRandom& random)
    : stage_(stage), world_(world), random_(random) {}

void PetSpacing::makeRoom(PetActor& actor) {
    const auto surface = stage_.surface(actor);
    if (!surface || surface->id.empty()) return;
    const double spacing = 0.8 * stage_.pointSize();
    const double inset = 0.4 * stage_.pointSize();
    world_.neighbors(actor, near_);
    const auto freeAt = [&](double x, double within) {
        return std::ranges::none_of(near_, [&](const PetActor* n) { return std::abs(n->position.x() - x) < within; });
    };
    if (freeAt(actor.position.x(), 0.75 * spacing)) return;
    for (const double d : {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0}) {
        for (const double side : {1.0, -1.0}) {
            const double c = surface->clamp(actor.position.x() + side * d * spacing, inset);
            if (freeAt(c, spacing)) {
                world_.walk(actor, c, 0.8 * actor.pet.walkSpeed);
                return;
            }
        }
    }
}

void PetSpacing::makeRoom(core::Date now) {
    if (now.since(lastCheck_) < 1) return;
    lastCheck_ = now;
    settled_.clear();
    for (const auto& [id, actor] : stage_.actors()) {
        if (actor->hidden || !actor->surfaceID || actor->carried || !std::holds_alternative<mode::Idle>(actor->mode))
            continue;
        settled_.push_back(actor.get());
    }
    if (settled_.size() < 2) return;
    const double s = stage_.pointSize();
    // Surface by surface, each from left to right.
    std::ranges::sort(settled_, [](const PetActor* a, const PetActor* b) {
        if (*a->surfaceID != *b->surfaceID) return *a->surfaceID < *b->surfaceID;
        return a->position.x() < b->position.x();
    });
    for (std::size_t i = 0; i + 1 < settled_.size(); ++i) {
        PetActor* left = settled_[i];
        PetActor* right = settled_[i + 1];
        if (*left->surfaceID != *right->surfaceID) continue;
        if (std::abs(right->position.x() - left->position.x()) >= 0.55 * s) continue;
        const Surface* surface = stage_.surfaceByID(*left->surfaceID);
        if (!surface) continue;
        // The same pet of a pair always gives way.
        const bool rightMoves = right->pet.id.text() > left->pet.id.text();
        PetActor& mover = rightMoves ? *right : *left;
        const PetActor& stayer = rightMoves ? *left : *right;
        if (mover.pursuit || world_.clearZone(mover.position, surface->display, mover.pet.id)) continue;
        const double side = stayer.position.x() <= mover.position.x() ? 1 : -1;
        const double x = world_.freeSpot(*surface, stayer.position.x() + side * 0.9 * s, mover);
        if (std::abs(x - stayer.position.x()) < 0.55 * s) continue;
        world_.walk(mover, x, mover.pet.walkSpeed);
        mover.nextBehavior = now.adding(random_.uniform(4, 9));
        return;
    }
}

} // namespace kobble::stage
