/*
 * Shows a card with a held thing's tag once the pointer has rested on it for a while.
 * updateHeldHover starts a watch on the pet under the pointer, and a later call with the pointer
 * still near that place calls showHover; there is no timer, so calls must keep coming while the
 * pointer rests. watch_ and hover_ are cleared together by removeHeldHover.
 */
#include "stage/held/HeldStage.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/held/HeldHoverView.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/speech/SceneOverlayViews.hpp"

namespace kobble::stage {

namespace {

constexpr double restSeconds = 0.5;
constexpr double restWander = 6;

} // namespace

void HeldStage::removeHeldHover() {
    watch_.reset();
    if (hover_) hover_->hosting->removeFromParent();
    hover_.reset();
}

void HeldStage::updateHeldHover(QPointF p) {
    // A button down means a press on the stage that may become a drag.
    if (parts_.controller.isHidden() || parts_.hooks.menus().menuItem() ||
        parts_.hooks.pointer().dragging() || dragging_ || parts_.controller.pointerButtons() != 0)
        return removeHeldHover();
    const PetActor* actor = heldActor(p, false);
    const HeldProp* held = actor ? prop(actor->pet.id) : nullptr;
    if (!held || held->tag.empty()) return removeHeldHover();
    // Measured from where the rest began, not from the last call, so a slow drift of 6 points also
    // starts it over.
    if (watch_ && watch_->pet == actor->pet.id && length(p - watch_->at) < restWander) {
        if (!hover_ && parts_.clock.now().since(watch_->since) >= restSeconds) showHover(*actor, *held, p);
        return;
    }
    // Clears the old watch as well, so it has to come before the new one is set.
    removeHeldHover();
    watch_ = HoverWatch{actor->pet.id, parts_.clock.now(), p};
}

void HeldStage::showHover(const PetActor& actor, const HeldProp& held, QPointF p) {
    const auto display = std::ranges::find(parts_.controller.displays(), actor.display, &DisplayInfo::id);
    const auto scene = parts_.controller.scene(actor.display);
    if (display == parts_.controller.displays().end() || !scene) return;
    const OverlayView view =
        hostedView(HeldHoverView::make(parts_.view, held.tag, held.masked ? "" : held.detail));
    const QRectF& D = display->frame;
    // QRectF's bottom() is the top edge here: y grows upwards.
    const double top = std::min(D.bottom() - display->safeTop, display->visibleFrame.bottom());
    const double w = view.size.width(), h = view.size.height();
    // With a card 200 wide on a display 1000 wide, a pointer at 900 asks for 914 and gets 792.
    const double x = std::min(std::max(p.x() - D.left() + 14, 8.0), D.width() - w - 8);
    // The origin is the card's lower edge, so the height is taken off to hang it 12 points below
    // the pointer: at 300, a card 50 high starts at 238.
    const double y = std::min(std::max(p.y() - D.top() - h - 12, 4.0), top - D.top() - h - 4);
    hover_ = std::make_shared<OverlayItem>(view.node, false, actor.pet.id, std::nullopt, actor.display);
    hover_->setSize(view.size);
    hover_->setOrigin({x, y});
    scene->overlay().addChild(hover_->hosting);
}

} // namespace kobble::stage
