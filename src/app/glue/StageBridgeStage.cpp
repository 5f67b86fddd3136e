#include "app/glue/StageBridge.hpp"

#include <utility>

namespace kobble::app {

void StageBridge::start(std::function<void(std::string_view)> onEvent) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    stage_.onEvent = std::move(onEvent);
    stage_.start();
}

void StageBridge::forgetPet(const PetID& pet) {
    play_.forget(pet);
    lastVoice_.erase(pet);
}

// X11 names a monitor by its output, which is also its stable id.
std::vector<DisplayChoice::Screen> StageBridge::screens() const {
    std::vector<DisplayChoice::Screen> screens;
    for (const stage::Screen& screen : stage_.screens())
        screens.push_back({.uuid = screen.uuid, .name = screen.uuid, .frame = screen.frame});
    return screens;
}

void StageBridge::bringBack() {
    features_->zidaReturn.forget();
    stage_.bringBack();
}

} // namespace kobble::app
