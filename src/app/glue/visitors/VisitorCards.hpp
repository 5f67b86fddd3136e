#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/glue/visitors/VisitorCardWords.hpp"
#include "app/services/Service.hpp"
#include "core/Uuid.hpp"
#include "scene/views/menus/PetMenuItem.hpp"
#include "stage/reports/StageReports.hpp"
#include "stage/types/VisitorCard.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::app {

struct FriendsOutcome;

// The hover cards of the pets from outside the household (the stray and friends' guests), which it
// answers the stage with. Main thread only; the cards' buttons do nothing once it is gone.
class VisitorCards {
public:
    // Reads the brain, the clock and the screen reader's voice from the model's doors and lets the
    // stray stay through them, takes the guests and the stray from the cast, and reaches the friends
    // glue that hosts the guests through its slot; the times on the cards are written on `clock`.
    VisitorCards(const Doors& doors, StageCast& cast, stage::StageReports& reports, const Service<Friends>& friends,
                 VisitorCardWords::Clock clock = {});

    // The stray's card while its visit runs, a guest's card, none for any other pet.
    std::optional<stage::VisitorCard> card(const core::Uuid& pet);
    // "Let it stay" once the stray asked to move in, then "Send away".
    std::vector<scene::PetMenuItem> strayCardActions(bool asked);

private:
    stage::VisitorCard guestCard(const StageCast::VisitorGuest& guest);
    // A card button whose action holds the cards weakly.
    scene::PetMenuItem button(std::string id, std::string title, std::string symbol, scene::PetMenuItem::Tone tone,
                              std::function<void(VisitorCards&)> run);
    // Tells how a guest's treat or send-home went.
    std::function<void(FriendsOutcome)> announceOutcome();

    Doors doors_;
    StageCast& cast_;
    const Service<Friends>& friends_;
    VisitorCardWords::Clock clock_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
