/*
 * Builds the parts from the shared stage and views, and holds the few operations that do more than
 * pass a call to one part.
 */
#include "stage/live/StageMomentsLive.hpp"

namespace kobble::stage {

// The parts are built in the order the header declares them, so island_, cards_ and replay_
// already exist when swings_ and offers_ receive them.
StageMomentsLive::StageMomentsLive(const StageParts& stage, const Views& views)
    : cards_(stage.controller, stage.world, stage.hooks, stage.clock, stage.art, views.cards),
      momentCards_(stage.controller, stage.world, stage.speech, stage.hooks, stage.clock, stage.random,
                   views.cards),
      live_(stage.controller, stage.hooks, stage.clock),
      island_(stage.controller, stage.hooks, stage.clock, views.island),
      swings_(stage.controller, stage.hooks, stage.clock, island_, cards_),
      replay_(stage.controller, stage.hooks, stage.clock),
      offers_(stage.controller, stage.hooks, stage.clock, replay_, views.toast) {
    cards_.screenReader = stage.screenReader;
    island_.screenReader = stage.screenReader;
    offers_.screenReader = stage.screenReader;
}

void StageMomentsLive::updateCards() {
    cards_.updateCards();
    momentCards_.followPet();
}

void StageMomentsLive::noteMoment(std::string_view kind, const std::vector<core::Uuid>& cast, double after) {
    if (const auto known = core::enumFromId<StageMomentKind>(kind)) offers_.noteMoment(*known, cast, after);
}

// Returns a borrowed pointer into the toast that offers_ holds, or null when there is no toast.
const OverlayItem* StageMomentsLive::toastItem() const {
    return offers_.toast() ? offers_.toast()->item.get() : nullptr;
}

} // namespace kobble::stage
