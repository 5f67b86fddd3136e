#include "launch/StageEntertainment.hpp"

#include "app/glue/StageBridge.hpp"
#include "app/model/AppModel.hpp"
#include "core/codec/EnumIds.hpp"
#include "scene/art/Backdrop.hpp"
#include "stage/hooks/StageControls.hpp"

namespace kobble {

app::StageFeatures* StageEntertainment::features() const {
    return bridge_ ? &bridge_->features() : nullptr;
}

bool StageEntertainment::putAway() const {
    return model_.services().stageHooks->controls().isPutAway();
}

bool StageEntertainment::laserOn() const {
    return features() && features()->laser.laserOn();
}

void StageEntertainment::toggleLaser() {
    if (auto* live = features()) live->laser.toggleLaser();
}

bool StageEntertainment::studioOn() const {
    return features() && features()->studio.studioOn();
}

void StageEntertainment::toggleStudio(std::optional<std::string> backdrop) {
    auto* live = features();
    if (!live) return;
    live->studio.toggleStudio(backdrop ? core::enumFromId<scene::Backdrop>(*backdrop) : std::nullopt);
}

void StageEntertainment::stirThingsUp() {
    // Nothing to tell when nothing could start: the tile stays as it was.
    if (auto* live = features()) (void)live->stirThingsUp();
}

void StageEntertainment::countSurprise() {
    model_.services().life->completeStarter(app::StarterTask::surprise);
}

} // namespace kobble
