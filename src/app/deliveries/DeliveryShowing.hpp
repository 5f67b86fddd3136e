#pragma once

#include <optional>
#include <string>

namespace kobble::app {

// How a delivery asked to play was shown. Only the first four count as seen: a delivery that was
// not shown is never marked played or announced.
enum class DeliveryShowing {
    onStage,          // a guest performs it
    card,             // the stage refused the run; shown as a card
    cardReduceMotion, // shown as a card while Reduce Motion is on
    cardQuietBubbles, // shown as a card while speech bubbles are turned down
    notShown,         // no stage to show it on (headless)
    stageHidden,
    studio,
    busy, // another delivery guest is on the stage
};

bool wasShown(DeliveryShowing showing);
// The text the desk shows for it, localized; none when nothing needs saying.
std::optional<std::string> showingText(DeliveryShowing showing);

} // namespace kobble::app
