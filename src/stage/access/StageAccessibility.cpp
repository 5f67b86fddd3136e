/*
 * Lists what assistive technology can reach on one display: pets first, then projects, held items
 * and drop targets. Each part is filtered by display, labelled with localized or reported text,
 * and has its frame converted by the view. The list is built afresh on each call, but a project's
 * press action may run later, so it checks that the stage still lives.
 */
#include "stage/access/StageAccessibility.hpp"

#include "content/text/Localization.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageDrops.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/reports/PetReports.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

AccessibleElement petElement(StageController& stage, const PetActor& actor, const AccessibleView& view) {
    AccessibleElement element{.label = actor.pet.accessibilityLabel(), .frame = view.toScreen(actor.sprite->hitRect())};
    if (actor.pet.visitor) {
        // The card is asked for visitors only; without one the element keeps its default value.
        if (const auto card = stage.reports.ask(ask::VisitorCard{actor.pet.id})) element.value = card->spoken;
    }
    if (const auto menu = stage.reports.ask(ask::PetMenu{actor.pet.id})) element.actions = menu->accessibilityActions();
    return element;
}

} // namespace

std::vector<AccessibleElement> accessibilityElements(StageController& stage, StageHooks& hooks, DisplayID display,
                                                     const AccessibleView& view) {
    if (stage.isHidden()) return {};
    // Gathered once and used for both pets and held items, so a hidden pet's item is not listed
    // either.
    std::vector<const PetActor*> shown;
    for (const auto& [id, actor] : stage.actors())
        if (actor->display == display && !actor->hidden) shown.push_back(actor.get());

    std::vector<AccessibleElement> elements;
    for (const PetActor* actor : shown)
        elements.push_back(petElement(stage, *actor, view));

    const auto& displays = stage.displays();
    const auto onDisplay = std::ranges::find(displays, display, &DisplayInfo::id);
    for (const auto& project : hooks.projects().projects()) {
        if (project.display != display || project.wrecked || project.step <= 0) continue;
        const auto frame = hooks.projects().projectFrame(project.id);
        // Both are dereferenced below. A display missing from the stage's list thus loses its
        // projects, while its pets are still listed.
        if (!frame || onDisplay == displays.end()) continue;
        const PetActor* builder = stage.actor(project.builder);
        const std::string name = builder ? builder->pet.name : content::L("a friend");
        // A kind without a display name is looked up by its raw id instead.
        const std::string kind =
            content::L(hooks.projects().projectKindName(project.kind).value_or(project.kind));
        // The press action holds this weak token rather than keeping the stage alive. Once the
        // token has expired, a press does nothing and `hooks` is not touched, so `hooks` must live
        // at least as long as the token. The project's id is copied because `project` is only a
        // loop reference.
        std::weak_ptr<int> alive = stage.lifetime();
        elements.push_back({
            .kind = AccessibleElement::Kind::project,
            .role = AccessibleElement::Role::button,
            .label = content::L("{name}'s {project}", {{"name", name}, {"project", kind}}),
            .help = content::L("Press to pack it away"),
            .frame = view.toScreen(frame->translated(-onDisplay->frame.topLeft())),
            .press = [alive, &hooks, id = project.id] {
                if (alive.lock()) hooks.projects().packAwayProject(id, true);
            },
        });
    }

    for (const PetActor* actor : shown) {
        const std::string tag = hooks.heldItems().heldTag(actor->pet.id);
        const auto grips = hooks.heldItems().heldPropFrames(*actor);
        // The emptiness check also guards `grips.front()`; a prop with several frames is listed
        // once, at its first.
        if (tag.empty() || grips.empty()) continue;
        elements.push_back({.kind = AccessibleElement::Kind::heldItem, .label = tag, .frame = view.toScreen(grips.front())});
    }
    for (const OverlayItem* target : hooks.drops().dropTargetItems()) {
        if (target->display != display) continue;
        elements.push_back(
            {.kind = AccessibleElement::Kind::dropTarget, .label = content::L("Hold this?"), .frame = view.toScreen(target->frame)});
    }
    return elements;
}

} // namespace kobble::stage
