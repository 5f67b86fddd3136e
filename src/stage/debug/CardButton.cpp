#include "stage/debug/CardButton.hpp"

#include "scene/views/controls/PillButton.hpp"
#include "scene/views/controls/IconView.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/types/OverlayItem.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

// The middle of the first view of a drawn card that `wanted` picks, in the card's points (y down
// from its top).
std::optional<QPointF> middleOf(const scene::View& view, QPointF offset, bool (*wanted)(const scene::View&)) {
    const QPointF here = offset + view.frame().topLeft();
    if (wanted(view)) return here + QPointF(view.frame().width(), view.frame().height()) / 2;
    for (const auto& child : view.subviews())
        if (const auto found = middleOf(*child, here, wanted)) return found;
    return std::nullopt;
}

std::optional<QPointF> onDesktop(const StageController& stage, const OverlayItem& card, bool (*wanted)(const scene::View&)) {
    const auto* host = dynamic_cast<const scene::ViewHost*>(card.hosting.get());
    const auto point = host ? middleOf(*host->root(), {}, wanted) : std::nullopt;
    const auto display = std::ranges::find(stage.displays(), card.display, &DisplayInfo::id);
    if (!point || display == stage.displays().end()) return std::nullopt;
    // The card's points run down from its top; the display's up from its bottom.
    const QPointF onDisplay(card.frame.left() + point->x(), card.frame.top() + card.frame.height() - point->y());
    return stage.space().toDesktop(display->frame.topLeft() + onDisplay);
}

} // namespace

std::optional<QPointF> cardButtonOnDesktop(const StageController& stage, const OverlayItem& card) {
    return onDesktop(stage, card, [](const scene::View& view) { return dynamic_cast<const scene::PillButton*>(&view) != nullptr; });
}

std::optional<QPointF> cardCloseOnDesktop(const StageController& stage, const OverlayItem& card) {
    return onDesktop(stage, card, [](const scene::View& view) {
        const auto* icon = dynamic_cast<const scene::IconView*>(&view);
        return icon != nullptr && icon->name() == "xmark";
    });
}

} // namespace kobble::stage
