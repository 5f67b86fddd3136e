#include "stage/held/HeldStage.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/held/DrawnFrame.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/menus/MenuPlaces.hpp"
#include "stage/reports/PetReports.hpp"

namespace kobble::stage {

namespace {

constexpr double hoverMargin = 6;
constexpr double steadySeconds = 10;
constexpr double visibleAlpha = 0.5;

} // namespace

HeldFrames HeldStage::heldPropFrames(const PetActor& actor) const {
    const auto held = actor.sprite->childNamed("heldItem");
    if (!held || held->hidden() || held->alpha() < 0.05) return {};
    // The item and its mount take the pointer; the arms and the tag do not.
    const QTransform toScene = held->localTransform() * actor.sprite->localTransform();
    HeldFrames frames;
    for (const auto& part : held->children()) {
        if (part->name() != "heldGrip" || part->hidden()) continue;
        if (const QRectF frame = drawnFrame(*part, toScene); !frame.isEmpty()) frames.push_back(frame);
    }
    return frames;
}

std::optional<QRectF> HeldStage::heldTagFrame(const PetActor& actor) const {
    // A tag still fading in already takes its place.
    const auto held = actor.sprite->childNamed("heldItem");
    if (!held || held->hidden()) return std::nullopt;
    const auto tag = held->childNamed("heldTag");
    if (!tag || tag->hidden()) return std::nullopt;
    const QRectF frame = drawnFrame(*tag, held->localTransform() * actor.sprite->localTransform());
    if (frame.isEmpty()) return std::nullopt;
    return frame;
}

double heldHalo(PetSize size) {
    switch (size) {
    case PetSize::small: return 14;
    case PetSize::medium: return 15.36;
    case PetSize::large: return 19.2;
    }
    return 15.36;
}

PetActor* HeldStage::heldActor(QPointF point, bool halo) {
    if (parts_.controller.isHidden()) return nullptr;
    const double margin = halo ? heldHalo(parts_.controller.settings().petSize) : 4;
    for (const auto& [id, actor] : parts_.controller.actors()) {
        if (!props_.contains(id) || actor->hidden) continue;
        const auto display =
            std::ranges::find(parts_.controller.displays(), actor->display, &DisplayInfo::id);
        if (display == parts_.controller.displays().end()) continue;
        for (const QRectF& frame : heldPropFrames(*actor)) {
            if (frame.translated(display->frame.topLeft()).adjusted(-margin, -margin, margin, margin).contains(point))
                return actor.get();
        }
    }
    return nullptr;
}

void HeldStage::rightClickedPet(PetActor& actor, bool onItem, DisplayID) {
    const core::Uuid id = actor.pet.id;
    if (!parts_.hooks.menus().rightClicked(id.text())) return;
    const auto menu = onItem ? parts_.controller.reports.ask(ask::HeldMenu{id})
                             : parts_.controller.reports.ask(ask::PetMenu{id});
    if (!menu || menu->isEmpty()) return;
    if (plainMenus && plainMenus->screenReaderActive())
        return plainMenus->popUp(*menu, parts_.controller.space().toDesktop(parts_.controller.pointer()));
    (void)openPetMenu(*menu, actor); // a pet without a display shows no card, silently
}

bool HeldStage::openPetMenu(scene::PetMenu menu, const PetActor& actor) {
    const auto display = std::ranges::find(parts_.controller.displays(), actor.display, &DisplayInfo::id);
    if (display == parts_.controller.displays().end()) return false;
    const core::Uuid id = actor.pet.id;
    MenuRequest request{.owner = id.text(),
                        .display = actor.display,
                        .anchor = menuAnchorRect(actor, heldPropFrames(actor), parts_.clock.now())};
    if (const auto bubble = parts_.hooks.bubbles().bubbleFrame(id)) request.avoiding.push_back(*bubble);
    if (display->dock) request.avoiding.push_back(display->dock->translated(-display->frame.topLeft()));
    const QPointF anchor = actor.position;
    request.subject = [this, id, anchor] {
        const PetActor* pet = parts_.controller.actor(id);
        if (!pet) return MenuSubject{};
        const auto shown = std::ranges::find(parts_.controller.displays(), pet->display, &DisplayInfo::id);
        std::optional<QRectF> hover;
        if (shown != parts_.controller.displays().end())
            hover = pet->sprite->hitRect()
                        .translated(shown->frame.topLeft())
                        .adjusted(-hoverMargin, -hoverMargin, hoverMargin, hoverMargin);
        return MenuSubject{.present = !pet->hidden && pet->sprite->alpha() > visibleAlpha,
                           .grabbed = std::holds_alternative<mode::Dragged>(pet->mode),
                           .drift = length(pet->position - anchor),
                           .hoverRect = hover};
    };
    request.whileOpen = [this, id] {
        if (PetActor* pet = parts_.controller.actor(id))
            steady(*pet, parts_.clock.now(), steadySeconds, false);
    };
    if (!parts_.hooks.menus().openMenu(std::move(menu), std::move(request))) return false;
    menuPet_ = id;
    return true;
}

} // namespace kobble::stage
