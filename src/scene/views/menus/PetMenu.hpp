#pragma once

#include "scene/views/menus/PetMenuItem.hpp"

#include <vector>

namespace kobble::scene {

// A plain desktop menu's entry: a separator, or a row that runs its action when chosen.
struct DesktopMenuEntry {
    bool separator = false;
    std::string title;
    std::string icon;
    std::function<void()> run;
};

// A named action a screen reader offers on the pet; performing it answers whether it ran.
struct AccessibilityAction {
    std::string name;
    std::function<bool()> perform;
};

// A pet's menu: its name and groups of rows. Empty groups are dropped when it is made, so a
// menu never shows two dividers in a row or one at an end.
class PetMenu {
public:
    PetMenu(std::string petName, std::vector<std::vector<PetMenuItem>> sections);

    std::string petName;
    const std::vector<std::vector<PetMenuItem>>& sections() const { return sections_; }
    // Every row of every section, in order.
    std::vector<PetMenuItem> items() const;
    bool isEmpty() const { return sections_.empty(); }

    // The menu as a plain desktop menu (while a screen reader runs), sections apart by separators.
    std::vector<DesktopMenuEntry> desktopMenu() const;
    // One action per row, in the order of `items`.
    std::vector<AccessibilityAction> accessibilityActions() const;

private:
    std::vector<std::vector<PetMenuItem>> sections_;
};

} // namespace kobble::scene
