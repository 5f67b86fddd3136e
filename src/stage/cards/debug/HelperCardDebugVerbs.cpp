#include "stage/cards/debug/HelperCardDebugVerbs.hpp"

#include "stage/cards/StageCards.hpp"
#include "stage/debug/CardButton.hpp"

#include <fmt/format.h>

namespace kobble::stage {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

// "showtime: Showtime: The Quiz, first button at 1650 212".
DebugAnswer card(const StageCards& cards, const StageController& stage) {
    const auto alert = cards.cardAlert();
    const OverlayItem* item = cards.helperCardItem();
    if (!alert || !item) return std::unexpected(std::string("No helper card is on show."));
    const auto button = cardButtonOnDesktop(stage, *item);
    if (!button) return fmt::format("{}: {}, no button", alert->helper, alert->card.title);
    return fmt::format("{}: {}, first button at {:.0f} {:.0f}", alert->helper, alert->card.title, button->x(), button->y());
}

} // namespace

void addHelperCardDebugVerbs(core::debug::DebugVerbs& verbs, const StageCards& cards, const StageController& stage) {
    verbs.add({"helper-card", "helper-card   the helper card on show and where its first button is, in desktop pixels",
               [&cards, &stage](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return card(cards, stage);
               }});
}

} // namespace kobble::stage
