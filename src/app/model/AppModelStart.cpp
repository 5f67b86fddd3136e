#include "app/model/AppModel.hpp"

#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageBubbles.hpp"

#include <string>
#include <utility>
#include <vector>

namespace kobble::app {

void AppModel::start() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (saver_.recoveryRequired()) {
        if (headless_) return;
        tellRounds(&ModelRounds::recoveryStarted);
        services_.views->showStorageRecovery();
        return;
    }
    verdicts_.checks().checkVersion(true, now());
    tellRounds([desktop = !headless_](ModelRounds& part) { part.started(desktop); });
    // Onboarding again when the flag is set but every pet has gone.
    if (settings_.onboardingDone && !engine()->brain.household.zida.empty()) return startLive();
    if (headless_) return;
    if (!services_.views->showOnboarding()) newHousehold_.adoptDefaultHousehold();
}

void AppModel::startLive() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (started_ || saver_.writesRefused()) return;
    started_ = true;
    syncStepIn();
    if (headless_) return;

    services_.stage->start([desktop = desktop_](std::string_view line) {
        if (desktop) desktop->breadcrumb(line);
    });
    services_.cast->refreshStageZida();
    services_.heldItems->syncHeld();
    services_.planner->load();
    usage_.pruneTimeRecap();
    // The late evenings kept from earlier days count toward the helpers' tally from the start.
    services_.helpers->setLateNights(settings_.lateNights);
    updateSources();
    system_.observe();
    if (desktop_) desktop_->startTicks();

    perform([](episodes::HouseholdEngine& engine) { return engine.tick(); },
            [this](const episodes::EngineEvents&) {
                presence_.greet();
                aiAvailable_ = services_.dialogue->aiAvailable();
            });
    // The pet is chosen now: the hint goes to whoever was first out at the start.
    if (const auto out = engine()->brain.household.outZida(); !out.empty()) {
        later(hintDelay, [this, pet = out.front().id] { services_.stageHooks->bubbles().showHint(pet); });
    }
    soon([this] { services_.friends->refresh(); });
}

void AppModel::stopLive() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    saver_.saveAtQuit();
}

void AppModel::follow(std::weak_ptr<ModelRounds> part) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    rounds_.push_back(std::move(part));
}

void AppModel::tellRounds(const std::function<void(ModelRounds&)>& round) {
    std::erase_if(rounds_, [](const auto& part) { return part.expired(); });
    for (const auto& part : std::vector(rounds_))
        if (const auto held = part.lock()) round(*held);
}

} // namespace kobble::app
