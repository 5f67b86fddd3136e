#include "stage/projects/StageProjectsLive.hpp"

#include "content/text/Localization.hpp"
#include "scene/views/menus/PetMenu.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/projects/ProjectKinds.hpp"

#include <algorithm>

namespace kobble::stage {

void StageProjectsLive::showProjectMenu(const core::Uuid& id, DisplayID display) {
    if (!parts_.hooks.menus().rightClicked(id.text())) return;
    const auto found = projects_.find(id);
    const auto frame = projectFrame(id);
    const auto& displays = parts_.controller.displays();
    const auto shown = std::ranges::find(displays, display, &DisplayInfo::id);
    if (found == projects_.end() || !frame || shown == displays.end()) return;
    const std::string kind = found->second.kind;
    const QPointF origin = shown->frame.topLeft();
    MenuRequest request{.owner = id.text(), .display = display, .anchor = frame->translated(-origin)};
    if (shown->dock) request.avoiding.push_back(shown->dock->translated(-origin));
    // A project packed away or knocked over takes its card with it.
    request.subject = [this, alive = later_.alive(), id] {
        if (!alive) return MenuSubject{};
        const auto run = projects_.find(id);
        const auto now = projectFrame(id);
        return MenuSubject{.present = run != projects_.end() && !run->second.wrecked && now.has_value(),
                           .hoverRect = now};
    };
    const std::string name = content::L(projectKinds::name(kind).value_or(kind));
    (void)parts_.hooks.menus().openMenu(scene::PetMenu(name, {projectMenu(id)}), std::move(request));
}

} // namespace kobble::stage
