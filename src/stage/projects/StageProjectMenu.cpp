/*
 * Opens the menu card of a right-clicked project and ties the card to it. The click goes to the
 * menus first; then project, frame and display are looked up, and if one is missing no card opens.
 * The request carries an owner that finds the project afresh by id whenever it is asked, so its
 * answer follows a project that is wrecked or removed.
 */
#include "stage/projects/StageProjectsLive.hpp"

#include "content/text/Localization.hpp"
#include "scene/views/menus/PetMenu.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/projects/ProjectKinds.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

// A project's card: a project packed away or knocked over takes its card with it.
class ProjectMenuOwner final : public MenuOwner {
public:
    ProjectMenuOwner(const StageProjects& projects, Later::Alive alive, const core::Uuid& id)
        : projects_(projects), alive_(std::move(alive)), id_(id) {}

    MenuSubject now() const override {
        // The projects are held by reference, so the token must be tested before they are touched.
        if (!alive_) return MenuSubject{};
        const auto all = projects_.projects();
        const auto run = std::ranges::find(all, id_, &StageProjects::Project::id);
        const auto frame = projects_.projectFrame(id_);
        return MenuSubject{.present = run != all.end() && !run->wrecked && frame.has_value(), .hoverRect = frame};
    }
    void whileOpen() override {}

private:
    const StageProjects& projects_;
    Later::Alive alive_;
    core::Uuid id_;
};

} // namespace

void StageProjectsLive::showProjectMenu(const core::Uuid& id, DisplayID display) {
    if (!parts_.hooks.menus().rightClicked(id.text())) return;
    const auto found = projects_.find(id);
    const auto frame = projectFrame(id);
    const auto& displays = parts_.controller.displays();
    const auto shown = std::ranges::find(displays, display, &DisplayInfo::id);
    if (found == projects_.end() || !frame || shown == displays.end()) return;
    const std::string kind = found->second.kind;
    // Anchor and dock are shifted into the display's own points: with a display starting at x
    // 1440, a project at 1500 is anchored at 60.
    const QPointF origin = shown->frame.topLeft();
    MenuRequest request{.owner = id.text(), .display = display, .anchor = frame->translated(-origin)};
    if (shown->dock) request.avoiding.push_back(shown->dock->translated(-origin));
    request.subject = std::make_unique<ProjectMenuOwner>(*this, later_.alive(), id);
    const std::string name = content::L(projectKinds::name(kind).value_or(kind));
    (void)parts_.hooks.menus().openMenu(scene::PetMenu(name, {projectMenu(id)}), std::move(request));
}

} // namespace kobble::stage
