/*
 * Describes the current helper card to a screen reader, with texts taken at the time of the call
 * and actions that lead back into StageCards when pressed. Those actions hold a reference to the
 * cards, which must outlive the element.
 */
#include "stage/cards/CardAccessibility.hpp"

#include "stage/cards/StageCards.hpp"

namespace kobble::stage {

std::optional<AccessibleElement> cardElement(StageCards& cards, DisplayID display, const AccessibleView& view) {
    const auto& card = cards.card();
    // A card that exists but is hidden counts as none.
    if (!card || card->item->display != display || card->item->hosting->hidden()) return std::nullopt;
    AccessibleElement element{.kind = AccessibleElement::Kind::card,
                              .role = AccessibleElement::Role::notice,
                              .label = card->shown.title,
                              .value = card->shown.body,
                              .frame = view.toScreen(card->item->frame)};
    // A button pressed through the element of a card since replaced must not act on the new one.
    for (const auto& action : card->shown.actions)
        element.actions.push_back({action.label, [&cards, id = action.id, alert = card->alert.id] {
                                       // The ids are captured by value, so this check works after
                                       // the card is gone; false reports that nothing was done.
                                       if (!cards.card() || cards.card()->alert.id != alert) return false;
                                       cards.cardAction(id);
                                       return true;
                                   }});
    return element;
}

} // namespace kobble::stage
