#include "app/glue/StageBridge.hpp"

#include <utility>

namespace kobble::app {

void StageBridge::start(std::function<void(std::string_view)> onEvent) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    stage_.onEvent = std::move(onEvent);
    stage_.start();
}

void StageBridge::refreshStageZida() { cast_.refreshStageZida(); }

std::optional<QPointF> StageBridge::petPosition(const PetID& pet) const { return stage_.position(pet); }

void StageBridge::setHidden(bool hidden, stage::HideReason reason) { stage_.setHidden(hidden, reason); }

// --- settings ---

void StageBridge::applySettings(const stage::StageSettings& settings) { stage_.apply(settings); }
void StageBridge::applyOnScreenLimit() { cast_.applyOnScreenLimit(); }

// --- displays ---

// X11 names a monitor by its output, which is also its stable id.
std::vector<DisplayChoice::Screen> StageBridge::screens() const {
    std::vector<DisplayChoice::Screen> screens;
    for (const stage::Screen& screen : stage_.screens())
        screens.push_back({.uuid = screen.uuid, .name = screen.uuid, .frame = screen.frame});
    return screens;
}

std::optional<std::string> StageBridge::displayUUID(const PetID& pet) const { return stage_.displayUUID(pet); }

// --- putting away ---

bool StageBridge::isPutAway() const { return stage_.isPutAway(); }
void StageBridge::putAway() { stage_.putAway(); }
void StageBridge::bringBack() {
    features_->zidaReturn.forget();
    stage_.bringBack();
}

void StageBridge::sendHomeForAWhile(const PetID& pet, double seconds, bool announce) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    cast_.sendHomeForAWhile(pet, seconds, announce);
}

void StageBridge::letOut(const PetID& pet) { stageLetOut(pet); }

} // namespace kobble::app
