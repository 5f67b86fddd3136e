/*
 * Assembles the full list of pets for the stage and hands it over. Household pets on the stage
 * come first, then the stray, visiting friends, the nearby courier, the delivery guest and the
 * boxed pet. The list is rebuilt from current state on each refresh, so code that changes who is
 * present calls refreshStageZida instead of editing the stage.
 */
#include "app/glue/cast/StageCast.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/household/LanMode.hpp"
#include "brain/household/Household.hpp"
#include "content/text/Localization.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/marks/VisitorMarkLayout.hpp"

namespace kobble::app {

namespace {

// Fills only what all guests share; the other StagePet fields keep their defaults, and the caller
// adds the visitor mark.
stage::StagePet guestBase(const core::Uuid& id, std::string name, core::Kind kind, render::PetLook look,
                          core::Mood mood, double walkSpeed) {
    return stage::StagePet{.id = id, .name = std::move(name), .kind = kind, .look = std::move(look), .mood = mood,
                           .walkSpeed = walkSpeed};
}

} // namespace

std::vector<stage::StagePet> StageCast::stagePetList() const {
    auto& friends = *services_.friends;
    friends.refreshBadgeSlots(); // the badges below read the slots it settles
    std::vector<stage::StagePet> list;
    for (const auto& pet : onStageZida()) list.push_back(stagePet(pet));

    if (const auto guest = strayGuest()) {
        const auto& stray = guest->stray;
        const core::Kind kind = PetLooks::kindNamed(stray.kind);
        // The stray's look is built by hand, not by PetLooks, so that its catalog fur can be
        // faded; it wears no outfit.
        auto pet = guestBase(guest->id, stray.name, kind,
                             render::PetLook{.kind = kind, .fur = stage::VisitorMarkLayout::fadedFur(stray.fur)},
                             core::Mood::neutral, looks_.walkSpeed(kind));
        pet.templateID = stray.id;
        pet.visitor = stage::VisitorInfo{.role = stage::VisitorInfo::Role::stray};
        list.push_back(std::move(pet));
    }
    for (const auto& guest : visitorGuests()) {
        const auto& visit = guest.visit;
        const core::Kind kind = PetLooks::kindNamed(visit.pet.kind);
        // The household is part of the shown name, so a pet "Pip" from "Oak" reads "Pip from
        // Oak's" in English. allNames uses the plain pet name instead.
        const std::string name =
            content::L("{name} from {household}'s", {{"name", visit.pet.name}, {"household", visit.fromName}});
        auto pet = guestBase(guest.id, name, kind, looks_.visitorLook(kind, visit.pet.coat, visit.pet.outfit),
                             core::Mood::happy, looks_.walkSpeed(kind));
        const HouseholdMark badge = friends.badge(visit.from, visit.fromName);
        pet.visitor = stage::VisitorInfo{.role = stage::VisitorInfo::Role::guest,
                                         .initial = badge.initial,
                                         .colorHex = badge.hex,
                                         .inkHex = badge.inkHex};
        list.push_back(std::move(pet));
    }
    if (auto courier = services_.lanMode->nearbyCourierPet()) list.push_back(std::move(*courier));
    if (auto delivery = services_.deliveries->deliveryGuestPet()) list.push_back(std::move(*delivery));
    if (const auto* boxed = household().petInBox()) list.push_back(stagePet(*boxed));
    return list;
}

void StageCast::refreshStageZida() {
    // Before the household has started nothing is sent, and the stage keeps what it has.
    if (!doors_.household.started()) return;
    // The stage receives the new list before the borrowed state is synced and the box is shown, so
    // both follow the current pets. showBox runs on each refresh while a pet is in the box, not
    // just the first time.
    stage_.setZida(stagePetList());
    services_.life->syncBorrowed();
    if (const auto* boxed = household().petInBox()) hooks_.moments().showBox(stagePet(*boxed));
}

} // namespace kobble::app
