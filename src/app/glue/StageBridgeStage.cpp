#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageStations.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageProjects.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace kobble::app {

void StageBridge::start(std::function<void(std::string_view)> onEvent) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    stage_.onEvent = std::move(onEvent);
    stage_.start();
}

void StageBridge::refreshStageZida() { cast_.refreshStageZida(); }

void StageBridge::setBreathing(const PetID& pet, bool on) { hooks_.stations().setBreathing(pet, on); }

bool StageBridge::changeClothes(const PetID& pet, std::function<void()> swap) {
    return hooks_.stations().changeClothes(pet, std::move(swap));
}

bool StageBridge::phoneMoment(const PetID& pet, double seconds) { return hooks_.stations().phoneMoment(pet, seconds); }

std::optional<QPointF> StageBridge::petPosition(const PetID& pet) const { return stage_.position(pet); }

void StageBridge::setDesk(const PetID& pet, bool on) { hooks_.stations().setDesk(pet, on); }

void StageBridge::setDesk(const PetID& pet, stage::StageStations::DeskMode mode, double progress) {
    hooks_.stations().setDesk(pet, mode, progress);
}

double StageBridge::deskProgress(const PetID& pet) const { return hooks_.stations().deskProgress(pet); }

bool StageBridge::hasDesk(const PetID& pet) const { return hooks_.stations().hasDesk(pet); }

void StageBridge::setSittingUp(const PetID& pet, bool sitting) { hooks_.stations().setSittingUp(pet, sitting); }

void StageBridge::setBorrowed(const std::map<PetID, stage::BelongingProp>& borrowed) {
    // Sized by the catalogue the loans came from; shares the bundle's lifetime.
    if (content_)
        hooks_.projects().setBelongingCatalog(
            std::shared_ptr<const content::BelongingCatalog>(content_, &content_->belongings));
    hooks_.projects().setBorrowed(borrowed);
}

bool StageBridge::playFarewell(const stage::FarewellScript& script) { return hooks_.farewell().playFarewell(script); }

bool StageBridge::callOffFarewell() { return hooks_.farewell().callOffFarewell(); }

bool StageBridge::playingFarewell() const { return hooks_.farewell().farewellRunning(); }

void StageBridge::setHidden(bool hidden, stage::HideReason reason) { stage_.setHidden(hidden, reason); }

void StageBridge::showHint(const PetID& pet) { hooks_.bubbles().showHint(pet); }

// --- settings ---

void StageBridge::applySettings(const stage::StageSettings& settings) { stage_.apply(settings); }
void StageBridge::clearAllProjects() { hooks_.projects().clearAllProjects(); }
void StageBridge::dropSavedMoment() { hooks_.moments().dropSavedMoment(); }

// The count is the user's own file's: kept within what the stage counts in.
void StageBridge::setHintsShown(std::int64_t count) {
    hooks_.bubbles().setHintCount(
        static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max())));
}

void StageBridge::setPhoneJar(bool shown) { hooks_.extras().setPhoneJar(shown); }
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

// --- the sound player ---

void StageBridge::setSoundsEnabled(bool enabled) { sounds_.setEnabled(enabled); }
void StageBridge::setVolume(float volume) { sounds_.setVolume(volume); }
void StageBridge::stopSounds() { sounds_.stop(); }

// --- putting away ---

bool StageBridge::isPutAway() const { return stage_.isPutAway(); }
void StageBridge::putAway() { stage_.putAway(); }
void StageBridge::bringBack() {
    features_->zidaReturn.forget();
    stage_.bringBack();
}
bool StageBridge::nap(const PetID& pet, double seconds) { return hooks_.motion().nap(pet, seconds); }

void StageBridge::sendHomeForAWhile(const PetID& pet, double seconds, bool announce) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    cast_.sendHomeForAWhile(pet, seconds, announce);
}

void StageBridge::letOut(const PetID& pet) { stageLetOut(pet); }

} // namespace kobble::app
