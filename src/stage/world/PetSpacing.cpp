#include "stage/world/PetSpacing.hpp"

#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace kobble::stage {

PetSpacing::PetSpacing(StageController& stage, StageWorld& world, WorldRandom& random)
    : stage_(stage), world_(world), random_(random) {}

void PetSpacing::makeRoom(PetActor& actor) {
    const auto surface = stage_.surface(actor);
    if (!surface || surface->id.empty()) return;
    const double spacing = 0.8 * stage_.pointSize();
    const double inset = 0.4 * stage_.pointSize();
    const auto nbrs = world_.neighbors(actor);
    const auto freeAt = [&](double x, double within) {
        return std::ranges::none_of(nbrs, [&](const PetActor* n) { return std::abs(n->position.x() - x) < within; });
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
    std::map<std::string, std::vector<PetActor*>> bySurface;
    int settled = 0;
    for (const auto& [id, actor] : stage_.actors()) {
        if (actor->hidden || !actor->surfaceID || actor->carried || !std::holds_alternative<mode::Idle>(actor->mode))
            continue;
        bySurface[*actor->surfaceID].push_back(actor.get());
        ++settled;
    }
    if (settled < 2) return;
    const double s = stage_.pointSize();
    for (auto& [surfaceID, group] : bySurface) {
        const Surface* surface = stage_.surfaceByID(surfaceID);
        if (group.size() < 2 || !surface) continue;
        std::ranges::sort(group, {}, [](const PetActor* a) { return a->position.x(); });
        for (std::size_t i = 0; i + 1 < group.size(); ++i) {
            PetActor* left = group[i];
            PetActor* right = group[i + 1];
            if (std::abs(right->position.x() - left->position.x()) >= 0.55 * s) continue;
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
}

} // namespace kobble::stage
