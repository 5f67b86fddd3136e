/*
 * Puts one card on the overlay of the first display and takes it down again. A new card replaces
 * the current one, and item_ holds just the card now up. The timer set by show() remembers its own
 * card, so it cannot close a later one.
 */
#include "stage/reactions/DeliveryCard.hpp"

#include "scene/stage/StageScene.hpp"
#include "scene/views/deliveries/DeliveryCardView.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/types/DeliveryPlan.hpp"

#include <algorithm>

namespace kobble::stage {

using scene::Action;

DeliveryCard::DeliveryCard(StageController& stage, StageClock& clock, scene::ViewContext view, StageArt art)
    : stage_(stage), clock_(clock), view_(view), art_(art) {}

// 60 scalars give 60 / 12 + 3 = 8, raised to 10 s; 120 give 13 s. The two rules meet at 84
// scalars.
double DeliveryCard::stays(const std::vector<std::string>& lines) {
    double scalars = 0;
    for (const std::string& line : lines) scalars += static_cast<double>(scalarCount(line));
    return std::max(scalars / 12 + 3, 10.0);
}

bool DeliveryCard::show(const std::string& headline, const render::PetLook& look, core::Mood mood,
                        const std::vector<std::string>& lines, std::optional<double> seconds) {
    if (stage_.isHidden() || stage_.displays().empty()) return false;
    const DisplayInfo display = stage_.displays().front();
    hide();
    const auto scene = stage_.scene(display.id);
    if (!scene) return false;
    const OverlayView view = hostedView(scene::DeliveryCardView::make(view_, art_.artist, headline, look, mood, lines));
    scene->overlay().addChild(view.node);
    item_ = std::make_shared<OverlayItem>(view.node, false, std::nullopt, std::nullopt, display.id);
    item_->setSize(view.size);
    const auto floor = stage_.floor(display.id);
    const QRectF frame = display.frame;
    // The overlay counts from the display's own corner, so the frame's y comes off the floor's;
    // with no floor this is 0.
    const double floorY = (floor ? floor->y : frame.y()) - frame.y();
    item_->setOrigin({std::max((frame.width() - view.size.width()) / 2, 8.0), floorY + 0.4 * stage_.pointSize()});
    view.node->setAlpha(0);
    view.node->run(Action::fadeIn(fadeIn));

    // A weak pointer lets the timer recognise its card without keeping the node alive.
    later_.after(seconds.value_or(stays(lines)), [this, shown = std::weak_ptr<scene::Node>(view.node)] {
        if (item_ && item_->hosting == shown.lock()) hide();
    });
    if (screenReader) {
        std::string spoken = headline;
        for (const std::string& line : lines) spoken += ". " + line;
        screenReader->announce(spoken, announcePriority);
    }
    return true;
}

void DeliveryCard::hide() {
    if (!item_) return;
    const auto node = item_->hosting;
    // Cleared before the fade, so item() is already null while the old card fades out.
    item_.reset();
    node->run(Action::sequence({Action::fadeOut(fadeOut), Action::removeFromParent()}));
}

} // namespace kobble::stage
