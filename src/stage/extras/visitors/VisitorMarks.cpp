#include "stage/extras/visitors/VisitorMarks.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"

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
    if (now.since(lastCheck_) < checkEvery) return;
    lastCheck_ = now;
    const bool isDark = dark();
    for (const auto& [id, actor] : stage_.actors()) {
        if (!actor->markNode || actor->markDark == isDark) continue;
        actor->markDark = isDark;
        actor->syncMark(now);
    }
}

} // namespace kobble::stage
