/*
 * Runs the visit of a courier pet that brings one unread LAN note to the stage. showNextCourier
 * picks the note, keeps a copy in courier_ and puts the whole visit on the timer at once: arrival,
 * reminders and leaving. A click opens the note and brings the leaving forward. dismissCourier
 * ends the visit, starts a short rest and then tries for the next note, so the visits chain
 * themselves while LAN Mode is on.
 */
#include "app/nearby/LiveNearby.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/services/household/NearbyNoteWindow.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/types/StagePet.hpp"

namespace kobble::app {

using content::L;

namespace {

// The id is worked out anew wherever it is needed, so the pet on the stage, its lines and its
// waiting mark meet only while all of them go through here.
core::Uuid courierID(const NearbyNote& note) {
    return StageCast::guestID("nearby." + note.id.text());
}

} // namespace

std::optional<stage::StagePet> LiveNearby::nearbyCourierPet() const {
    if (!courier_) return std::nullopt;
    const auto& from = courier_->from;
    return surroundings_->stagePet(courierID(*courier_),
                                   L("{pet} from {name}", {{"pet", from.pet.name}, {"name", from.name}}), from.pet);
}

bool LiveNearby::desktopBusy() const {
    return desktop_.keepQuiet(desktop_.snapshot()) || stage_.extras().studioRunning();
}

void LiveNearby::noteWaiting(const core::Uuid& pet, bool shown) {
    auto& reactions = stage_.alertReactions();
    if (shown)
        reactions.showNoteWaiting(pet);
    else
        reactions.clearNoteWaiting(pet);
}

void LiveNearby::showNextCourier() {
    // One courier at a time. When this turns back, the note simply stays unread in notes_ for a
    // later call.
    if (courier_ || (restUntil_ && clock_.now() < *restUntil_) || desktopBusy() || desktop_.stageHidden())
        return;
    // New notes go in at the front, so the newest unread one is brought first.
    const auto unread = std::ranges::find_if(notes_, [](const NearbyNote& note) { return !note.read; });
    if (unread == notes_.end()) return;
    // A copy, so the visit goes on even if the note is pushed out of notes_. It is set before the
    // cast refresh because nearbyCourierPet answers from it.
    courier_ = *unread;
    changes_.refreshCast();
    changed();
    const NearbyNote note = *unread;
    const core::Uuid pet = courierID(note);
    courierStep(note.id, courierArrives, [this, note, pet] {
        voice_.speakLine(pet, brain::LineRequest{"nearby.arrive", {}});
        noteWaiting(pet, true);
        voice_.ding();
        voice_.announce(L("{pet} brought a note from {name}. Click the pet to read it.",
                         {{"pet", note.from.pet.name}, {"name", note.from.name}}));
    });
    for (const double at : courierReminders)
        courierStep(note.id, at, [this, pet] {
            // A reminder that falls while the stage is hidden is dropped, not put off.
            if (desktop_.stageHidden()) return;
            voice_.speakLine(pet, brain::LineRequest{"nearby.prompt", {}});
            noteWaiting(pet, true);
        });
    courierStep(note.id, courierLeaves, [this] { dismissCourier(); });
}

// A step of the courier that brings `note`; one that finds another courier out, or none, does nothing.
void LiveNearby::courierStep(const core::Uuid& note, double after, std::function<void()> step) {
    // The timer may fire after this object is gone, hence guarded.
    timer_.later(after, guarded([this, note, step = std::move(step)] {
                    if (courier_ && courier_->id == note) step();
                }));
}

void LiveNearby::dismissCourier() {
    // The mark is cleared first, as its pet id comes from courier_. A courier nobody clicked
    // leaves its note unread, so the same note can be brought again after the rest.
    if (courier_) noteWaiting(courierID(*courier_), false);
    courier_.reset();
    changes_.refreshCast();
    changed();
    // The once-a-second retry waits for this too, so the desktop gets its pause between couriers.
    restUntil_ = clock_.now().adding(nextCourierAfter);
    timer_.later(nextCourierAfter, guarded([this] {
                    if (lan_) showNextCourier();
                }));
}

void LiveNearby::nearbyCourierClicked() {
    if (!courier_) return;
    noteWaiting(courierID(*courier_), false);
    openNearbyNote(courier_->id);
    // A click at second 30 sends the pet off at 34; the steps set for 44, 66 and 90 then find no
    // courier with this note.
    courierStep(courier_->id, leavesAfterClick, [this] { dismissCourier(); });
}

void LiveNearby::openNearbyNote(const core::Uuid& id) {
    const auto note = std::ranges::find_if(notes_, [&](const NearbyNote& kept) { return kept.id == id; });
    // The courier's copy can outlive the kept note; then no window opens.
    if (note == notes_.end()) return;
    note->read = true;
    if (note->from.isFriend)
        if (const auto friendHome = friendOf(note->from.key)) markThreadRead(friendHome->id);
    changed();
    windows_.open(windows::NearbyNote{id});
}

} // namespace kobble::app
