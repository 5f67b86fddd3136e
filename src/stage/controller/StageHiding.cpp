#include "stage/controller/StageController.hpp"

namespace kobble::stage {

void StageController::setHidden(bool hidden, HideReason reason) {
    if (hidden) hideReasons_.insert(reason);
    else hideReasons_.erase(reason);
    const bool nowHidden = !hideReasons_.empty();
    if (nowHidden == isHidden_) return;
    isHidden_ = nowHidden;
    const auto now = desktop_.clock.now();

    if (isHidden_) {
        hooks_.removeVisitorHover();
        hooks_.dismissMomentToast();
        if (hooks_.studioRunning()) hooks_.endStudio();
        hooks_.endForHiding();
        hooks_.clearCrews();
        hooks_.clearCourt();
        for (const auto& pet : hooks_.timeOutPets()) hooks_.clearTimeOutScene(pet);
        hooks_.setCardsHidden(true);
        // A quick hide-and-show never blanks the scenes.
        later(0.35, [](StageController& stage) {
            if (stage.isHidden_) stage.hideScenes(true);
        });
    } else {
        buildPacer_.notBefore = std::max(buildPacer_.notBefore, now.adding(600));
        hooks_.setCardsHidden(false);
        hideScenes(false);
    }

    fadeActors(isHidden_);
    hooks_.setBubblesHidden(isHidden_);
    hooks_.refreshIsland();
    if (!isHidden_) {
        for (auto& [id, actor] : actors_) actor->nextBehavior = now.adding(uniform(1, 4));
        hooks_.scheduleWorld(true);
    }
}

void StageController::hideScenes(bool hidden) {
    for (auto& [id, scene] : scenes_) {
        scene->setHidden(hidden);
        scene->setSpeed(hidden || screensAsleep_ ? 0 : 1);
    }
}

void StageController::fadeActors(bool hidden) {
    for (auto& [id, actor] : actors_) {
        actor->sprite->removeAction("fade");
        actor->sprite->run(hidden ? scene::Action::fadeOut(0.3) : scene::Action::fadeIn(0.3), "fade");
        if (hidden && std::holds_alternative<mode::Dragged>(actor->mode)) actor->mode = mode::Falling{};
    }
}

} // namespace kobble::stage
