#include "stage/menus/debug/MenuCardDebugVerbs.hpp"

#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/menus/PetMenuCardView.hpp"
#include "stage/debug/DesktopFrame.hpp"
#include "stage/menus/MenuCards.hpp"

namespace kobble::stage {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

// "The menu of TABS is at rest at 1540 40 248x420." and a line a row, in the card's order:
// "row at 1548 72 232x34: Open", with "(under the pointer)" after the row the pointer lights.
// While the card still opens: "The menu of TABS is coming in."
DebugAnswer menuCard(const MenuCards& menus, const StageController& stage) {
    const OverlayItem* item = menus.menuItem();
    const auto* host = item ? dynamic_cast<const scene::ViewHost*>(item->hosting.get()) : nullptr;
    const auto* view = host ? dynamic_cast<const scene::PetMenuCardView*>(host->root().get()) : nullptr;
    if (!view || !menus.model()) return std::unexpected(std::string("No menu card is open."));
    const std::string whose = "The menu of " + view->menu().petName;
    const auto card = frameOnDesktop(stage, item->display, item->frame);
    if (!card || item->hosting->hasActions() || view->appearance().hasActions()) return whose + " is coming in.";
    std::string said = whose + " is at rest at " + describeFrame(*card) + ".";
    const auto& frames = menus.model()->rowFrames();
    for (const auto& section : view->menu().sections()) {
        for (const auto& row : section) {
            const auto frame = frames.find(row.id());
            if (frame == frames.end()) continue;
            // The rows' frames run down from the card's top; the display's up from its bottom.
            const QRectF& r = frame->second;
            const QRectF onDisplay(item->frame.left() + r.left(), item->frame.bottom() - r.bottom(), r.width(), r.height());
            const auto at = frameOnDesktop(stage, item->display, onDisplay);
            if (!at) continue;
            said += "\nrow at " + describeFrame(*at) + ": " + row.title;
            if (menus.model()->hovered() == row.id()) said += " (under the pointer)";
        }
    }
    return said;
}

} // namespace

void addMenuCardDebugVerbs(core::debug::DebugVerbs& verbs, const MenuCards& menus, const StageController& stage) {
    verbs.add({"menu-card", "menu-card   the open menu card, whether it has come in, and where it and its rows are, in desktop pixels",
               [&menus, &stage](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return menuCard(menus, stage);
               }});
}

} // namespace kobble::stage
