/*
 * Leads a breathing exercise as a chain of timer steps: `start` shows the card and waits, then
 * `in` and `out` schedule each other until the breaths are used up. `pet_` marks a run as under
 * way, and `run_` numbers it, so steps left over from an earlier run do nothing. Every ending
 * passes through `finish`, which frees both for the next run.
 */
#include "app/life/BreathingTogether.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/life/ComfortCards.hpp"
#include "app/life/LifeGuard.hpp"
#include "brain/mind/moods/ComfortStyle.hpp"
#include "brain/time/BrainClock.hpp"
#include "stage/hooks/StageHooks.hpp"

#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageStations.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// Completes a line id with the comfort style that the pet's traits give, so the opening and
// closing words suit its character.
std::string styled(std::string_view prefix, const brain::Pet& pet) {
    return std::string(prefix) + std::string(core::enumId(brain::comfortStyleOf(pet.traits)));
}

} // namespace

BreathingTogether::BreathingTogether(const Doors& doors, const LifeGuard& guard)
    : household_(doors.household), clock_(doors.clock), timer_(doors.timer), voice_(doors.voice),
      desktop_(doors.desktop), stage_(doors.stage), guard_(guard) {}

helpers::HelperAlert BreathingTogether::card(const brain::Pet& pet) const {
    const core::Date now = clock_.now();
    helpers::CardContent card{
        .title = content::L("breathe with me"),
        .body = content::L("In as the balloon grows, out as it shrinks. A slow minute, or stop any time."),
        .actions = {{"breathe.more", content::L("Keep going")}, {"breathe.done", content::L("Done")}}};
    // Each card gets a fresh random id, so the one `keep` shows is distinct from the one before.
    helpers::HelperAlert alert = helpers::HelperAlert::make(
        std::string(comfortHelper), std::string(breatheCardPrefix) + "-" + core::Uuid::random().text(), helpers::Urgency::low,
        std::move(card), now, now.adding(comfortCardLife), std::nullopt, {{"care", "true"}}, pet.id.text());
    alert.delivery = helpers::DeliveryStyle::walkIn;
    return alert;
}

void BreathingTogether::start(const core::Uuid& id) {
    if (pet_) return; // one run at a time, whoever asks
    const brain::Pet* pet = household_.brain().household.pet(id);
    // Nothing has been changed yet, so a refusal leaves no state to undo.
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Out>() || desktop_.stageHidden()) return;
    pet_ = id;
    minutes_ = 1;
    stage_.stations().setBreathing(id, true);
    voice_.speak(id, styled("comfort.breathe.start.", *pet));
    voice_.deliverStraight(card(*pet), true);
    // Timers are not cancelled, so each step carries this number. The pet's id alone would not do:
    // a second run with the same pet would let old steps in.
    const std::uint64_t run = ++run_;
    timer_.later(lead, guard_.guarded([this, run, id] { in(run, id, 0); }));
}

void BreathingTogether::in(std::uint64_t run, core::Uuid id, int breaths) {
    if (run != run_ || pet_ != id) return;
    const signals::SignalSnapshot snapshot = desktop_.snapshot();
    const brain::Pet* pet = household_.brain().household.pet(id);
    // Checked again before each breath in, as the desktop may have changed since. A call that
    // begins just after this check is noticed about ten seconds later, at the next breath.
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Out>() || desktop_.stageHidden() || snapshot.fullScreen ||
        snapshot.call)
        return finish(false);
    voice_.speak(id, "comfort.breathe.in");
    timer_.later(breathIn, guard_.guarded([this, run, id, breaths] { out(run, id, breaths); }));
}

void BreathingTogether::out(std::uint64_t run, core::Uuid id, int breaths) {
    if (run != run_ || pet_ != id) return;
    voice_.speak(id, "comfort.breathe.out");
    timer_.later(breathOut, guard_.guarded([this, run, id, breaths] {
                    // The number is enough here, since `finish` changes it whenever it clears the
                    // pet.
                    if (run != run_) return;
                    // Read now, so "Keep going" lengthens the run that is under way.
                    if (breaths + 1 >= minutes_ * breathsAMinute) return finish(true);
                    // A breath takes 4 + 6 = 10 seconds, so six fill a minute. With one minute the
                    // run ends when `breaths` is 5; after one "Keep going" it ends at 11.
                    in(run, id, breaths + 1);
                }));
}

void BreathingTogether::keep() {
    // Schedules nothing: the chain under way reads the higher limit after its next breath out.
    // `start` sets it back to 1, so extra minutes don't carry over.
    minutes_ = std::min(minutes_ + 1, mostMinutes);
    const brain::Household& household = household_.brain().household;
    const brain::Pet* pet = household.comfortPetID ? household.pet(*household.comfortPetID) : nullptr;
    if (pet != nullptr) voice_.deliverStraight(card(*pet), true);
}

void BreathingTogether::finish(bool natural) {
    if (!pet_) return;
    // Cleared before anything else is called, so a call that led back here would return at once.
    // The id is copied out for the steps below.
    const core::Uuid id = *std::exchange(pet_, std::nullopt);
    // Turns away the timer step still waiting.
    ++run_;
    stage_.stations().setBreathing(id, false);
    if (voice_.showingCard()) voice_.closeCard();
    // An early end stops here, without closing words or hearts; the breathing pose and the card
    // are already gone.
    if (!natural) return;
    const brain::Pet* pet = household_.brain().household.pet(id);
    // The pet may have left since the last breath in, and then there is nobody to speak.
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Out>()) return;
    voice_.speak(id, styled("comfort.breathe.end.", *pet));
    voice_.effect(id, brain::StageEffect::hearts);
}

} // namespace kobble::app
