/*
 * Moves single household pets between home and the desktop, at once or for a set time. Pets are
 * changed only through brain inputs, and a pet that is neither Home nor Out is left as it is.
 */
#include "app/glue/cast/StageCast.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "brain/household/Household.hpp"
#include "brain/mind/BrainInput.hpp"

namespace kobble::app {

void StageCast::toggleOut(const core::Uuid& id) {
    const auto* pet = household().pet(id);
    if (!pet) return;
    if (pet->status.is<brain::PetStatus::Home>()) {
        // Coming out for good replaces a temporary drop-in, so its entry goes first. swapOut then
        // handles a full screen; the maxOut check applies only when no swap was started.
        dropIns.erase(id);
        if (swapOut(id)) return;
        if (household().outZida().size() < maxOut) doors_.changes.act(brain::BrainInput{brain::input::BringOut{id}});
    } else if (pet->status.is<brain::PetStatus::Out>()) {
        doors_.changes.act(brain::BrainInput{brain::input::SendHome{id}});
    }
}

void StageCast::sendHomeForAWhile(const core::Uuid& id, double seconds, bool announce) {
    const auto* pet = household().pet(id);
    if (!pet || !pet->status.is<brain::PetStatus::Out>()) return;
    if (announce) doors_.voice.speak(id, "send.home");
    // The callbacks keep the id and look the pet up again, since it may have changed by then. An
    // announced absence of 60 seconds sends the pet home at 1.5 and back out at 60.
    later(announce ? announcedSendHomeDelay : 0,
          [id](StageCast& cast) { cast.doors_.changes.act(brain::BrainInput{brain::input::SendHome{id}}); });
    // Counted from now, not from the send-home; a pet brought back meanwhile is left alone.
    later(seconds, [id](StageCast& cast) {
        const auto* back = cast.household().pet(id);
        if (back && back->status.is<brain::PetStatus::Home>())
            cast.doors_.changes.act(brain::BrainInput{brain::input::BringOut{id}});
    });
}

} // namespace kobble::app
