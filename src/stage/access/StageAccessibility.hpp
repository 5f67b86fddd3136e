#pragma once

#include "scene/views/menus/PetMenu.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <QRectF>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

class StageController;
class StageHooks;

// One thing on a display's overlay that a screen reader can find: a pet, a build project, a held
// item, a pet's drop target or a helper card. Made fresh on every request, so it always matches
// what is drawn.
struct AccessibleElement {
    enum class Kind { pet, project, heldItem, dropTarget, card };
    // notice: a card that tells something, as a desktop notification does.
    enum class Role { image, button, notice };

    Kind kind = Kind::pet;
    Role role = Role::image;
    std::string label;
    std::string value; // a visiting pet's card, spoken
    std::string help;
    std::optional<QRectF> frame; // on the screen; none while the view is in no window
    std::vector<scene::AccessibilityAction> actions;
    std::function<void()> press; // buttons only
};

// Where a display's overlay view sits: from its points (origin bottom left, y up) to the screen.
class AccessibleView {
public:
    virtual ~AccessibleView() = default;
    // None while the view is in no window.
    virtual std::optional<QRectF> toScreen(QRectF viewRect) const = 0;
};

// The elements of display `display`: its pets, then its build projects, then the items its pets
// hold, then the drop targets shown while another program drags something. None while the stage
// is hidden.
std::vector<AccessibleElement> accessibilityElements(StageController& stage, StageHooks& hooks, DisplayID display,
                                                     const AccessibleView& view);

} // namespace kobble::stage
