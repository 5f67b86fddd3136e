/*
 * Drops empty groups once, at construction, so the desktop menu and the accessibility actions can
 * both walk the sections without checking for gaps.
 */
#include "scene/views/menus/PetMenu.hpp"

namespace kobble::scene {

PetMenu::PetMenu(std::string name, std::vector<std::vector<PetMenuItem>> sections) : petName(std::move(name)) {
    for (auto& section : sections)
        if (!section.empty()) sections_.push_back(std::move(section));
}

std::vector<PetMenuItem> PetMenu::items() const {
    std::vector<PetMenuItem> out;
    for (const auto& section : sections_) out.insert(out.end(), section.begin(), section.end());
    return out;
}

std::vector<DesktopMenuEntry> PetMenu::desktopMenu() const {
    std::vector<DesktopMenuEntry> entries;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        // A separator goes before every section but the first, so three sections give two.
        if (i > 0) entries.push_back({.separator = true});
        for (const auto& item : sections_[i]) entries.push_back({.title = item.title, .icon = item.symbol, .run = item.run});
    }
    return entries;
}

std::vector<AccessibilityAction> PetMenu::accessibilityActions() const {
    std::vector<AccessibilityAction> actions;
    // The rows here are temporary copies, so each action captures its own copy of the callback and
    // stays usable after this call.
    for (const auto& item : items())
        actions.push_back({item.title, [run = item.run] {
                               if (run) run();
                               return true;
                           }});
    return actions;
}

} // namespace kobble::scene
