#include "stage/debug/CardButton.hpp"

#include "scene/views/controls/PillButton.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/types/OverlayItem.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

// The first button of a drawn card, its middle in the card's points (y down from its top).
std::optional<QPointF> firstButton(const scene::View& view, QPointF offset) {
    const QPointF here = offset + view.frame().topLeft();
    if (dynamic_cast<const scene::PillButton*>(&view)) return here + QPointF(view.frame().width(), view.frame().height()) / 2;
    for (const auto& child : view.subviews())
        if (const auto found = firstButton(*child, here)) return found;
    return std::nullopt;
}

} // namespace

std::optional<QPointF> cardButtonOnDesktop(const StageController& stage, const OverlayItem& card) {
    const auto* host = dynamic_cast<const scene::ViewHost*>(card.hosting.get());
    const auto button = host ? firstButton(*host->root(), {}) : std::nullopt;
    const auto display = std::ranges::find(stage.displays(), card.display, &DisplayInfo::id);
    if (!button || display == stage.displays().end()) return std::nullopt;
    // The card's points run down from its top; the display's up from its bottom.
    const QPointF onDisplay(card.frame.left() + button->x(), card.frame.top() + card.frame.height() - button->y());
    return stage.space().toDesktop(display->frame.topLeft() + onDisplay);
}

} // namespace kobble::stage
