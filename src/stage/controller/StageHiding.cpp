/*
 * Hides and shows the whole stage. Reasons to hide collect in hideReasons_, and the work happens
 * only when a call to setHidden changes what isHidden() answers. Hiding ends the running moments
 * and fades the pets before the scenes are hidden, while showing wakes the scenes before the pets
 * fade in.
 */
#include "stage/controller/StageController.hpp"

#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"

namespace kobble::stage {

void StageController::setHidden(bool hidden, HideReason reason) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const bool wasHidden = isHidden();
    if (hidden)
        hideReasons_.insert(reason);
    else
        hideReasons_.erase(reason);
    // A second reason that arrives while the stage is already hidden stops here, so nothing is
    // ended or faded twice.
    if (isHidden() == wasHidden) return;
    const auto now = desktop_.clock.now();

    if (isHidden()) {
        // Every running scene ends, in this order.
        hooks_.extras().removeVisitorHover();
        hooks_.alertReactions().skipDelivery();
        hooks_.alertReactions().hideDeliveryCard();
        hooks_.moments().dismissMomentToast();
        if (hooks_.extras().studioRunning()) hooks_.extras().endStudio();
        hooks_.chases().stopLaser();
        hooks_.shows().cutShowShort();
        hooks_.opps().endVisit();
        hooks_.surprises().finishSurprise();
        hooks_.cases().clearCrews();
        hooks_.cases().clearCourt();
        for (const auto& pet : hooks_.cases().timeOutPets())
            hooks_.cases().clearTimeOutScene(pet);
        hooks_.scenes().endSportsMoment();
        hooks_.moments().setCardsHidden(true);
        hooks_.farewell().setFarewellCardsHidden(true);
        // A quick hide-and-show never blanks the scenes.
        later(0.35, [](StageController& stage) {
            if (stage.isHidden()) stage.hideScenes(true);
        });
    } else {
        // std::max only pushes the time later, so a longer wait already set is kept.
        buildPacer_.notBefore = std::max(buildPacer_.notBefore, now.adding(600));
        hooks_.moments().setCardsHidden(false);
        hooks_.farewell().setFarewellCardsHidden(false);
        hideScenes(false);
    }

    fadeActors(isHidden());
    hooks_.bubbles().setBubblesHidden(isHidden());
    hooks_.moments().refreshIsland();
    if (!isHidden()) {
        // Drawn from 1 to 4 for each pet, so that they don't all act at the same moment.
        for (auto& [id, actor] : actors_)
            actor->nextBehavior = now.adding(uniform(1, 4));
        hooks_.motion().scheduleWorld(true);
    }
}

void StageController::hideScenes(bool hidden) {
    for (auto& [id, scene] : scenes_) {
        scene->setHidden(hidden);
        // Showing the stage while the screens sleep still leaves the speed at 0.
        scene->setSpeed(hidden || screensAsleep_ ? 0 : 1);
    }
}

void StageController::fadeActors(bool hidden) {
    for (auto& [id, actor] : actors_) {
        // A fade still running the other way would work against the new one, so it goes first.
        actor->sprite->removeAction("fade");
        actor->sprite->run(hidden ? scene::Action::fadeOut(0.3) : scene::Action::fadeIn(0.3), "fade");
        // A pet hidden in mid-drag is let go, so it does not come back still marked as held.
        if (hidden && std::holds_alternative<mode::Dragged>(actor->mode)) actor->mode = mode::Falling{};
    }
}

void StageController::putAway() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    putAway_.start();
}

void StageController::bringBack() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    putAway_.bringBack();
}

void StageController::poofAway() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    putAway_.poof();
}

} // namespace kobble::stage
