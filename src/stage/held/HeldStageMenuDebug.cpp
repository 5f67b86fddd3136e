/*
 * Opens, measures and closes a pet's menu card without a pointer. Opening goes through the same
 * openPetMenu as a right click, but skips the click test and the plain menus. debugPetMenuFrame
 * answers in desktop coordinates, while debugPetMenuFits compares in the display's own.
 */
#include "stage/held/HeldStage.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/menus/MenuPlaces.hpp"
#include "stage/reports/PetReports.hpp"

#include <algorithm>

namespace kobble::stage {

std::optional<QRectF> HeldStage::debugOpenPetMenu(const std::optional<core::Uuid>& pet) {
    const PetActor* actor = pet ? parts_.controller.actor(*pet) : nullptr;
    if (!actor) {
        for (const auto& [id, candidate] : parts_.controller.actors()) {
            // An id that is not on stage ends up here too. Of equal names the first one met stays;
            // a pet found by its id is used even when hidden.
            if (!candidate->hidden && (!actor || candidate->pet.name < actor->pet.name)) actor = candidate.get();
        }
    }
    if (!actor) return std::nullopt;
    const auto menu = parts_.controller.reports.ask(ask::PetMenu{actor->pet.id});
    if (!menu || !openPetMenu(*menu, *actor)) return std::nullopt;
    return debugPetMenuFrame();
}

std::optional<QRectF> HeldStage::debugPetMenuFrame() const {
    const OverlayItem* card = parts_.hooks.menus().menuItem();
    if (!card) return std::nullopt;
    const auto display = std::ranges::find(parts_.controller.displays(), card->display, &DisplayInfo::id);
    if (display == parts_.controller.displays().end()) return std::nullopt;
    return card->frame.translated(display->frame.topLeft());
}

std::optional<bool> HeldStage::debugPetMenuFits() const {
    const OverlayItem* card = parts_.hooks.menus().menuItem();
    // menuPet_ may still name the pet of a closed card, so it counts only while a card is open.
    const PetActor* actor = card && menuPet_ ? parts_.controller.actor(*menuPet_) : nullptr;
    if (!actor) return std::nullopt;
    const auto display = std::ranges::find(parts_.controller.displays(), card->display, &DisplayInfo::id);
    if (display == parts_.controller.displays().end()) return std::nullopt;
    const QRectF local(QPointF(0, 0), display->frame.size());
    const QRectF anchor = menuAnchorRect(*actor, heldPropFrames(*actor), parts_.clock.now());
    // The card's frame is local to its display, so the dock is shifted to match.
    const bool onDock = display->dock && card->frame.intersects(display->dock->translated(-display->frame.topLeft()));
    // Edges may touch: QRectF counts a shared edge as contained but not as an intersection.
    return local.contains(card->frame) && !card->frame.intersects(anchor) && !onDock;
}

void HeldStage::debugClosePetMenu() {
    parts_.hooks.menus().closeMenu(PetMenuRules::Dismissal::chose);
}

} // namespace kobble::stage
