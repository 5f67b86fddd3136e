#include "app/nearby/LiveNearby.hpp"

#include "app/glue/cast/StageCast.hpp"
#include "content/text/Localization.hpp"
#include "stage/types/StagePet.hpp"

namespace kobble::app {

using content::L;

namespace {

core::Uuid courierID(const NearbyNote& note) {
    return StageCast::guestID("nearby." + note.id.text());
}

} // namespace

std::optional<stage::StagePet> LiveNearby::nearbyCourierPet() const {
    if (!courier_ || !port_.stagePet) return std::nullopt;
    const auto& from = courier_->from;
    return port_.stagePet(courierID(*courier_),
                          L("{pet} from {name}", {{"pet", from.pet.name}, {"name", from.name}}), from.pet);
}

void LiveNearby::showNextCourier() {
    if (courier_ || (restUntil_ && port_.now() < *restUntil_) || port_.desktopBusy() || port_.stageHidden())
        return;
    const auto unread = std::ranges::find_if(notes_, [](const NearbyNote& note) { return !note.read; });
    if (unread == notes_.end()) return;
    courier_ = *unread;
    port_.refreshCast();
    changed();
    const NearbyNote note = *unread;
    const core::Uuid pet = courierID(note);
    courierStep(note.id, courierArrives, [this, note, pet] {
        port_.speak(pet, "nearby.arrive");
        port_.noteWaiting(pet, true);
        port_.ding();
        port_.announce(L("{pet} brought a note from {name}. Click the pet to read it.",
                         {{"pet", note.from.pet.name}, {"name", note.from.name}}));
    });
    for (const double at : courierReminders)
        courierStep(note.id, at, [this, pet] {
            if (port_.stageHidden()) return;
            port_.speak(pet, "nearby.prompt");
            port_.noteWaiting(pet, true);
        });
    courierStep(note.id, courierLeaves, [this] { dismissCourier(); });
}

// A step of the courier that brings `note`; one that finds another courier out, or none, does nothing.
void LiveNearby::courierStep(const core::Uuid& note, double after, std::function<void()> step) {
    port_.after(after, guarded([this, note, step = std::move(step)] {
                    if (courier_ && courier_->id == note) step();
                }));
}

void LiveNearby::dismissCourier() {
    if (courier_) port_.noteWaiting(courierID(*courier_), false);
    courier_.reset();
    port_.refreshCast();
    changed();
    // The once-a-second retry waits for this too, so the desktop gets its pause between couriers.
    restUntil_ = port_.now().adding(nextCourierAfter);
    port_.after(nextCourierAfter, guarded([this] {
                    if (lan_) showNextCourier();
                }));
}

void LiveNearby::nearbyCourierClicked() {
    if (!courier_) return;
    port_.noteWaiting(courierID(*courier_), false);
    openNearbyNote(courier_->id);
    courierStep(courier_->id, leavesAfterClick, [this] { dismissCourier(); });
}

void LiveNearby::openNearbyNote(const core::Uuid& id) {
    const auto note = std::ranges::find_if(notes_, [&](const NearbyNote& kept) { return kept.id == id; });
    if (note == notes_.end()) return;
    note->read = true;
    if (note->from.isFriend)
        if (const auto friendHome = friendOf(note->from.key)) markThreadRead(friendHome->id);
    changed();
    if (port_.openNoteWindow) port_.openNoteWindow(id);
}

} // namespace kobble::app
