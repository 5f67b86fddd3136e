#include "stage/controller/StageController.hpp"

namespace kobble::stage {

void StageController::setHidden(bool hidden, HideReason reason) {
    const bool wasHidden = isHidden();
    if (hidden)
        hideReasons_.insert(reason);
    else
        hideReasons_.erase(reason);
    if (isHidden() == wasHidden) return;
    const auto now = desktop_.clock.now();

    if (isHidden()) {
        // Every running scene ends, in this order.
        hooks_.removeVisitorHover();
        hooks_.skipDelivery();
        hooks_.hideDeliveryCard();
        hooks_.dismissMomentToast();
        if (hooks_.studioRunning()) hooks_.endStudio();
        hooks_.stopLaser();
        hooks_.cutShowShort();
        hooks_.endVisit();
        hooks_.finishSurprise();
        hooks_.clearCrews();
        hooks_.clearCourt();
        for (const auto& pet : hooks_.timeOutPets())
            hooks_.clearTimeOutScene(pet);
        hooks_.endSportsMoment();
        hooks_.setCardsHidden(true);
        hooks_.setFarewellCardsHidden(true);
        // A quick hide-and-show never blanks the scenes.
        later(0.35, [](StageController& stage) {
            if (stage.isHidden()) stage.hideScenes(true);
        });
    } else {
        buildPacer_.notBefore = std::max(buildPacer_.notBefore, now.adding(600));
        hooks_.setCardsHidden(false);
        hooks_.setFarewellCardsHidden(false);
        hideScenes(false);
    }

    fadeActors(isHidden());
    hooks_.setBubblesHidden(isHidden());
    hooks_.refreshIsland();
    if (!isHidden()) {
        for (auto& [id, actor] : actors_)
            actor->nextBehavior = now.adding(uniform(1, 4));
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
