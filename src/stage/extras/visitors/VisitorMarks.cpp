/*
 * Keeps the pets' marks in step with the dark setting and shows a visitor's goodbye. sync()
 * updates every actor at once, while tick() checks at intervals and redoes only marks drawn for
 * the other setting.
 */
#include "stage/extras/visitors/VisitorMarks.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/menus/MenuPlaces.hpp"

namespace kobble::stage {

void VisitorMarks::sync() {
    const bool isDark = dark();
    const core::Date now = clock_.now();
    for (const auto& [id, actor] : stage_.actors()) {
        actor->markDark = isDark;
        actor->syncMark(now);
    }
}

void VisitorMarks::tick(core::Date now) {
    // Returning early leaves `lastCheck_` alone, so frequent calls don't put the check off.
    if (now.since(lastCheck_) < checkEvery) return;
    lastCheck_ = now;
    const bool isDark = dark();
    for (const auto& [id, actor] : stage_.actors()) {
        if (!actor->markNode || actor->markDark == isDark) continue;
        actor->markDark = isDark;
        actor->syncMark(now);
    }
}

void VisitorMarks::waveGoodbye(const core::Uuid& pet) {
    PetActor* actor = stage_.actor(pet);
    if (!actor || actor->hidden) return;
    const core::Date now = clock_.now();
    // Only a pet that already sat waves: one stopped mid-walk keeps the pose it stops in.
    const bool sat = std::holds_alternative<mode::Sitting>(actor->mode);
    steady(*actor, now, goodbyeSeconds, false);
    if (sat && !stage_.reduceMotion) actor->setPose(core::Pose::clap, now);
    // The heart appears even when the pet doesn't clap.
    hooks_.bubbles().effect(pet, brain::StageEffect::heart);
}

} // namespace kobble::stage
