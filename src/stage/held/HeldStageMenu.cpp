/*
 * Finds where held things are drawn, which pet the pointer is on, and opens that pet's menu.
 * rightClickedPet asks for the menu's content and shows it as a plain menu or, through
 * openPetMenu, as a card whose PetMenuOwner reports on the pet while it is open. heldPropFrames
 * serves both the pointer test and the card's anchor. Its frames are relative to the pet's
 * display, so they are shifted by the display's corner before being compared with desktop points.
 */
#include "stage/held/HeldStage.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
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

// A pet's card, which goes with the pet when it leaves, hides, is grabbed or drifts away; the pet
// holds still while the card is open.
class PetMenuOwner final : public MenuOwner {
public:
    // Keeps the pet's id and looks the actor up on each call, so a pet that has left gives an
    // empty subject instead of a dangling pointer. The anchor is where the pet stood when the card
    // opened; drift is the distance from it.
    PetMenuOwner(StageController& stage, StageClock& clock, const core::Uuid& pet, QPointF anchor)
        : stage_(stage), clock_(clock), pet_(pet), anchor_(anchor) {}

    MenuSubject now() const override {
        const PetActor* pet = stage_.actor(pet_);
        if (!pet) return MenuSubject{};
        const auto shown = std::ranges::find(stage_.displays(), pet->display, &DisplayInfo::id);
        std::optional<QRectF> hover;
        // Without a display the hover area stays empty, while the rest of the subject is still
        // reported.
        if (shown != stage_.displays().end())
            hover = pet->sprite->hitRect()
                        .translated(shown->frame.topLeft())
                        .adjusted(-hoverMargin, -hoverMargin, hoverMargin, hoverMargin);
        return MenuSubject{.present = !pet->hidden && pet->sprite->alpha() > visibleAlpha,
                           .grabbed = std::holds_alternative<mode::Dragged>(pet->mode),
                           .drift = length(pet->position - anchor_),
                           .hoverRect = hover};
    }
    void whileOpen() override {
        if (PetActor* pet = stage_.actor(pet_)) steady(*pet, clock_.now(), steadySeconds, false);
    }

private:
    StageController& stage_;
    StageClock& clock_;
    core::Uuid pet_;
    QPointF anchor_;
};

} // namespace

HeldFrames HeldStage::heldPropFrames(const PetActor& actor) const {
    const auto held = actor.sprite->childNamed("heldItem");
    if (!held || held->hidden() || held->alpha() < 0.05) return {};
    // The item and its mount take the pointer; the arms and the tag do not.
    const QTransform toScene = held->localTransform() * actor.sprite->localTransform();
    HeldFrames frames;
    for (const auto& part : held->children()) {
        // The rig gives this name to both the item's layer and the mount's front, so a pad, basket
        // or pole can yield two frames. A palm or balance has an empty front and yields one.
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
    // A value outside the enum gets the medium halo.
    return 15.36;
}

// Each frame is widened by itself, so a gap between item and mount can stay uncovered. Where two
// pets' things overlap, the first in the controller's order wins.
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
    // The menus decide first whether this click opens anything; on false, no content is asked for.
    if (!parts_.hooks.menus().rightClicked(id.text())) return;
    const auto menu = onItem ? parts_.controller.reports.ask(ask::HeldMenu{id})
                             : parts_.controller.reports.ask(ask::PetMenu{id});
    if (!menu || menu->isEmpty()) return;
    // A plain menu opens at the pointer, which has to be converted to desktop coordinates; the
    // card is placed by the pet instead.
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
    // The dock is in desktop coordinates and the request in the display's own: on a display
    // starting at x 1440, a dock at 1500 becomes 60.
    if (display->dock) request.avoiding.push_back(display->dock->translated(-display->frame.topLeft()));
    request.subject = std::make_unique<PetMenuOwner>(parts_.controller, parts_.clock, id, actor.position);
    if (!parts_.hooks.menus().openMenu(std::move(menu), std::move(request))) return false;
    // Set after the card has opened, so a refused request keeps the previous pet. It is not
    // cleared on closing; a reader must also check that a card is open.
    menuPet_ = id;
    return true;
}

} // namespace kobble::stage
