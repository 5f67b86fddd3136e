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
             clock_.now().since(lastClose_->at) < reopenGuard);
}

bool MenuCards::openMenu(scene::PetMenu menu, MenuRequest request) {
    if (menu.isEmpty()) return false;
    const auto display = std::ranges::find(stage_.displays(), request.display, &DisplayInfo::id);
    const auto scene = stage_.scene(request.display);
    if (display == stage_.displays().end() || !scene) return false;
    if (open_) closeMenu(PetMenuRules::Dismissal::replaced);
    hooks_.bubbles().removeHint();
    hooks_.extras().removeVisitorHover();

    auto model = std::make_shared<scene::PetMenuModel>();
    std::weak_ptr<int> alive = alive_;
    const OverlayView view = hostedView(scene::PetMenuCardView::make(
        context_, std::move(menu), model, !stage_.reduceMotion, [this, alive](const scene::PetMenuItem& item) {
            if (alive.lock()) choose(item);
        }));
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
                 .lastHover = clock_.now(),
                 .buttons = stage_.pointerButtons()};
    if (open_->request.whileOpen) open_->request.whileOpen();
    stage_.schedulePointer(true);
    if (stage_.onEvent) stage_.onEvent("pet menu opened");
    return true;
}

void MenuCards::closeMenu(PetMenuRules::Dismissal reason) {
    if (!open_) return;
    const Open closing = std::move(*open_);
    open_.reset();
    closing.item->hosting->removeFromParent();
    lastClose_ = Closed{closing.owner, clock_.now(), reason == PetMenuRules::Dismissal::clickedElsewhere};
    if (stage_.onEvent) stage_.onEvent("pet menu closed: " + std::string(core::enumId(reason)));
}

void MenuCards::choose(const scene::PetMenuItem& item) {
    if (!open_) return;
    closeMenu(PetMenuRules::Dismissal::chose);
    // The row's work runs once the card has gone.
    std::weak_ptr<int> alive = alive_;
    clock_.after(0, [alive, run = item.run] {
        if (alive.lock() && run) run();
    });
}

void MenuCards::updateMenu(QPointF pointer) {
    if (!open_) return;
    const core::Date now = clock_.now();
    const unsigned buttons = stage_.pointerButtons();
    const bool pressed = (buttons & ~open_->buttons) != 0;
    open_->buttons = buttons;
    const auto display = std::ranges::find(stage_.displays(), open_->item->display, &DisplayInfo::id);
    if (display == stage_.displays().end()) return closeMenu(PetMenuRules::Dismissal::petLeft);

    const QRectF card = open_->item->frame.translated(display->frame.topLeft());
    const bool onCard = card.contains(pointer);
    const MenuSubject subject = open_->request.subject ? open_->request.subject() : MenuSubject{};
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
                                      .petSize = stage_.pointSize(),
                                      .stageHidden = stage_.isHidden()};
    if (const auto reason = PetMenuRules::dismissal(moment)) return closeMenu(*reason);
    if (open_->request.whileOpen) open_->request.whileOpen();
}

} // namespace kobble::stage
