#pragma once

#include "brain/mind/Answers.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "stage/cards/CardViews.hpp"
#include "stage/speech/StageSpeech.hpp"
#include "stage/types/OverlayItem.hpp"
#include "stage/world/StageWorld.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::stage {

// Three small scenes the brain starts: a card over a pet asking the user to decide a household
// moment, a pet sitting out its time in a named box, and the welcome of a pet that came back.
// Main thread only; delayed work holds this object weakly.
class MomentCards {
public:
    static constexpr double cardSeconds = 30;
    static constexpr double aboveHead = 60;
    static constexpr double boxX = 90;       // from the first display's left edge
    static constexpr double welcomeSpread = 140;

    MomentCards(StageController& stage, StageWorld& world, StageSpeech& speech, StageHooks& hooks,
                StageClock& clock, WorldRandom& random, CardViews& views)
        : stage_(stage), world_(world), speech_(speech), hooks_(hooks), clock_(clock), random_(random),
          views_(views) {}
    MomentCards(const MomentCards&) = delete;
    MomentCards& operator=(const MomentCards&) = delete;

    void showMoment(const brain::MemoryMoment& moment, const core::Uuid& pet, const std::optional<std::string>& title,
                    const std::vector<std::pair<brain::MemoryMomentChoice, std::string>>& choices);
    // Keeps the card above its pet; once per tick.
    void followPet();
    const OverlayItem* momentCardItem() const { return momentCard_.get(); }

    // The pet walks to its box at the first display's left and moves in. Before the stage knows
    // that display's floor (at the start, until the desktop's windows are read) the box waits.
    void showBox(const StagePet& pet);
    void placeWaitingBox();
    void removeBox(const core::Uuid& pet);
    void welcomeHome(const core::Uuid& pet);

private:
    void closeMomentCard();

    StageController& stage_;
    StageWorld& world_;
    StageSpeech& speech_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
    CardViews& views_;
    std::shared_ptr<MomentCards*> self_ = std::make_shared<MomentCards*>(this);
    std::shared_ptr<OverlayItem> momentCard_;
    std::optional<StagePet> waitingBox_;
};

} // namespace kobble::stage
