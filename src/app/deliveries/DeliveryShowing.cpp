/*
 * Sorts the outcomes of asking a delivery to play into seen and not seen, and gives the desk a
 * localized line for those that need explaining.
 */
#include "app/deliveries/DeliveryShowing.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {

// The seen values are listed by name, so a value added to the enum counts as not shown until it is
// added here.
bool wasShown(DeliveryShowing showing) {
    return showing == DeliveryShowing::onStage || showing == DeliveryShowing::card ||
           showing == DeliveryShowing::cardReduceMotion || showing == DeliveryShowing::cardQuietBubbles;
}

std::optional<std::string> showingText(DeliveryShowing showing) {
    switch (showing) {
    case DeliveryShowing::onStage:
    case DeliveryShowing::card:
        return std::nullopt;
    case DeliveryShowing::cardReduceMotion:
        return content::L("Reduce Motion is on, so it shows as a card.");
    case DeliveryShowing::cardQuietBubbles:
        return content::L("Speech bubbles are turned down, so it shows as a card.");
    case DeliveryShowing::notShown:
        return content::L("That delivery can't be played.");
    case DeliveryShowing::stageHidden:
        return content::L("Bring the pets back to see it.");
    case DeliveryShowing::studio:
        return content::L("Leave Studio mode to see it.");
    case DeliveryShowing::busy:
        return content::L("One at a time. Wait for the one that is playing.");
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return std::nullopt;
}

} // namespace kobble::app
