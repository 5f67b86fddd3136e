#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

bool StageBridge::stageHidden() const { return stage_.isHidden(); }

bool StageBridge::soundsAllowedNow() const {
    if (!model_) return false;
    const auto& settings = model_->settings();
    if (!settings.soundsOn) return false;
    const auto signals = model_->services().hub->snapshot();
    if (signals.call || signals.fullScreen) return false;
    if (model_->services().helpers->inQuietHours()) return false;
    if (quietUntil_ && quietUntil_->since(now()) > 0) return false;
    return !model_->screenLocked();
}

bool StageBridge::allowAmbient(SoundReason reason) {
    if (reason != SoundReason::ambient) return true;
    if (!model_ || !model_->settings().ambientSounds) return false;
    if (now().since(lastAmbientSound_) <= ambientGap) return false;
    lastAmbientSound_ = now();
    return true;
}

void StageBridge::noteInteraction(const PetID& pet) { lastInteraction_ = {pet, now()}; }

void StageBridge::speak(const PetID&, const brain::LineRequest&, double, std::optional<audio::VoiceCall>,
                        SoundReason) {}

void StageBridge::talk(const PetID&, const std::string&) {}

} // namespace kobble::app
