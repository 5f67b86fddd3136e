#include "stage/menus/MenuCards.hpp"

#include "scene/views/menus/PetMenuCardView.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/menus/MenuPlaces.hpp"
#include "stage/speech/SceneOverlayViews.hpp"

#include <algorithm>

namespace kobble::stage {

bool MenuCards::rightClicked(const std::string& owner) {
    if (open_) {
        const bool same = open_->owner == owner;
        closeMenu(same ? PetMenuRules::Dismissal::secondClick : PetMenuRules::Dismissal::replaced);
        return !same;
    }
    // The pointer tick sees the press of this very click first and closes the card with it.
    return !(lastClose_ && lastClose_->owner == owner && lastClose_->byClick &&
             parts_.clock.now().since(lastClose_->at) < reopenGuard);
}

bool MenuCards::openMenu(scene::PetMenu menu, MenuRequest request) {
    if (menu.isEmpty()) return false;
    const auto display = std::ranges::find(parts_.controller.displays(), request.display, &DisplayInfo::id);
    const auto scene = parts_.controller.scene(request.display);
    if (display == parts_.controller.displays().end() || !scene) return false;
    if (open_) closeMenu(PetMenuRules::Dismissal::replaced);
    parts_.hooks.bubbles().removeHint();
    parts_.hooks.extras().removeVisitorHover();

    auto model = std::make_shared<scene::PetMenuModel>();
    const OverlayView view = hostedView(scene::PetMenuCardView::make(
        parts_.view, std::move(menu), model, !parts_.controller.reduceMotion,
        later_.guarded([this](const scene::PetMenuItem& item) { choose(item); })));
    const auto bounds = menuBounds(*display, request.anchor);
    const auto placed = PetMenuRules::placement(view.size, request.anchor, bounds, request.avoiding);
    auto item = std::make_shared<OverlayItem>(view.node, true, std::nullopt, std::nullopt, request.display);
    item->setSize(view.size);
    item->setOrigin(placed.frame.topLeft());
    scene->overlay().addChild(item->hosting);

    const std::string owner = request.owner;
    open_ = Open{.item = std::move(item),
                 .owner = owner,
                 .model = std::move(model),
                 .side = placed.side,
                 .request = std::move(request),
                 .lastHover = parts_.clock.now(),
                 .buttons = parts_.controller.pointerButtons()};
    if (open_->request.subject) open_->request.subject->whileOpen();
    parts_.controller.schedulePointer(true);
    if (parts_.controller.onEvent) parts_.controller.onEvent("pet menu opened");
    return true;
}

void MenuCards::closeMenu(PetMenuRules::Dismissal reason) {
    if (!open_) return;
    const Open closing = std::move(*open_);
    open_.reset();
    closing.item->hosting->removeFromParent();
    lastClose_ =
        Closed{closing.owner, parts_.clock.now(), reason == PetMenuRules::Dismissal::clickedElsewhere};
    if (parts_.controller.onEvent)
        parts_.controller.onEvent("pet menu closed: " + std::string(core::enumId(reason)));
}

void MenuCards::choose(const scene::PetMenuItem& item) {
    if (!open_) return;
    closeMenu(PetMenuRules::Dismissal::chose);
    // The row's work runs once the card has gone.
    later_.after(0, [run = item.run] {
        if (run) run();
    });
}

void MenuCards::updateMenu(QPointF pointer) {
    if (!open_) return;
    const core::Date now = parts_.clock.now();
    const unsigned buttons = parts_.controller.pointerButtons();
    const bool pressed = (buttons & ~open_->buttons) != 0;
    open_->buttons = buttons;
    const auto display =
        std::ranges::find(parts_.controller.displays(), open_->item->display, &DisplayInfo::id);
    if (display == parts_.controller.displays().end()) return closeMenu(PetMenuRules::Dismissal::petLeft);

    const QRectF card = open_->item->frame.translated(display->frame.topLeft());
    const bool onCard = card.contains(pointer);
    const MenuSubject subject = open_->request.subject ? open_->request.subject->now() : MenuSubject{};
    bool hovering = false;
    std::optional<std::string> row;
    if (onCard) {
        hovering = true;
        row = open_->model->row({pointer.x() - card.left(), card.bottom() - pointer.y()});
    } else if (subject.hoverRect && subject.hoverRect->contains(pointer)) {
        hovering = true;
    }
    if (hovering) open_->lastHover = now;
    if (open_->model->hovered() != row) open_->model->setHovered(row);

    const PetMenuRules::Moment moment{.now = now,
                                      .lastHover = open_->lastHover,
                                      .hovering = hovering,
                                      .pressed = pressed,
                                      .pressedOnCard = onCard,
                                      .petPresent = subject.present,
                                      .petGrabbed = subject.grabbed,
                                      .petDrift = subject.drift,
                                      .petSize = parts_.controller.pointSize(),
                                      .stageHidden = parts_.controller.isHidden()};
    if (const auto reason = PetMenuRules::dismissal(moment)) return closeMenu(*reason);
    if (open_->request.subject) open_->request.subject->whileOpen();
}

} // namespace kobble::stage
