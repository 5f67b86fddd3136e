#pragma once

#include "scene/views/menus/PetMenu.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/menus/PetMenuRules.hpp"
#include "stage/types/OverlayItem.hpp"

#include <QPointF>
#include <QRectF>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

// What a menu card belongs to (a pet, a project), as it stands on one pointer tick.
struct MenuSubject {
    bool present = false; // on the stage and visible
    bool grabbed = false; // being carried by the user
    double drift = 0;     // points moved since the card opened
    std::optional<QRectF> hoverRect; // stage points; the pointer there keeps the card open
};

// What a card was opened for, asked on every pointer tick while the card is open. It may have
// gone by then: it answers as not present.
class MenuOwner {
public:
    virtual ~MenuOwner() = default;
    virtual MenuSubject now() const = 0;
    // On the card's opening and every tick it stays open.
    virtual void whileOpen() = 0;
};

// A card to open beside what was right-clicked.
struct MenuRequest {
    std::string owner; // a second right click on the same owner closes its card
    DisplayID display = 0;
    QRectF anchor;                // display points; the card keeps clear of it
    std::vector<QRectF> avoiding; // display points; covered only when nothing else fits
    std::unique_ptr<MenuOwner> subject;
};

// The stage's one menu card at a time, opened by a right click beside what was clicked: placed
// clear of it, followed by the pointer, closed for the reasons of `PetMenuRules`. By itself it does
// nothing: without the stage's own (`MenuCards`), no card opens.
class StageMenus {
public:
    virtual ~StageMenus() = default;
    // A right click on `owner` first closes the open card: false when that ends the click (the
    // card was the owner's, or the click's own press just closed it).
    virtual bool rightClicked(const std::string& /*owner*/) { return true; }
    // False when the card could not open (no such display, or an empty menu).
    virtual bool openMenu(scene::PetMenu, MenuRequest) { return false; }
    virtual void closeMenu(PetMenuRules::Dismissal) {}
    // The pointer tick, in stage points.
    virtual void updateMenu(QPointF) {}
    virtual const OverlayItem* menuItem() const { return nullptr; }
};

} // namespace kobble::stage
