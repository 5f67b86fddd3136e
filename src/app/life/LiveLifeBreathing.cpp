/*
 * Guides one pet through a paced breathing exercise, driven by a chain of timers instead of a
 * loop. startBreathing claims the pet and shows the card, then breathIn and breathOut schedule one
 * another until enough breaths are done or finishBreathing ends the run. breathingPet_ says whose
 * run is under way, and breathingRun_ numbers it so that callbacks from an ended run can tell they
 * are stale.
 */
#include "app/life/LiveLife.hpp"

#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageStations.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

std::string styled(std::string_view prefix, const brain::Pet& pet) {
    return std::string(prefix) + std::string(core::enumId(brain::Brain::comfortStyle(pet)));
}

} // namespace

helpers::HelperAlert LiveLife::breatheCard(const brain::Pet& pet) const {
    const core::Date now = clock_.now();
    helpers::CardContent card{
        .title = content::L("breathe with me"),
        .body = content::L("In as the balloon grows, out as it shrinks. A slow minute, or stop any time."),
        .actions = {{"breathe.more", content::L("Keep going")}, {"breathe.done", content::L("Done")}}};
    // The random part of the id makes a card shown again by keepBreathing a different alert from
    // the one before it.
    helpers::HelperAlert alert = helpers::HelperAlert::make(
        std::string(comfortHelper), "comfort-breathe-" + core::Uuid::random().text(), helpers::Urgency::low,
        std::move(card), now, now.adding(cardLife), std::nullopt, {{"care", "true"}}, pet.id.text());
    alert.delivery = helpers::DeliveryStyle::walkIn;
    return alert;
}

void LiveLife::startBreathing(const core::Uuid& id) {
    if (breathingPet_) return; // one run at a time, whoever asks
    const brain::Pet* pet = household_.brain().household.pet(id);
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Out>() || desktop_.stageHidden()) return;
    breathingPet_ = id;
    breatheMinutes_ = 1;
    stage_.stations().setBreathing(id, true);
    voice_.speak(id, styled("comfort.breathe.start.", *pet));
    voice_.deliverStraight(breatheCard(*pet), true);
    // Timers still waiting from an earlier run carry a smaller number and drop out, even when the
    // same pet breathes again.
    const std::uint64_t run = ++breathingRun_;
    timer_.later(breatheLead, guarded([this, run, id] { breathIn(run, id, 0); }));
}

void LiveLife::breathIn(std::uint64_t run, core::Uuid id, int breaths) {
    if (run != breathingRun_ || breathingPet_ != id) return;
    const signals::SignalSnapshot snapshot = desktop_.snapshot();
    const brain::Pet* pet = household_.brain().household.pet(id);
    // These conditions are read when a breath in begins, so a call that starts halfway through a
    // breath ends the run at the next breath in, without the closing line.
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Out>() || desktop_.stageHidden() || snapshot.fullScreen ||
        snapshot.call)
        return finishBreathing(false);
    voice_.speak(id, "comfort.breathe.in");
    timer_.later(breatheIn, guarded([this, run, id, breaths] { breathOut(run, id, breaths); }));
}

void LiveLife::breathOut(std::uint64_t run, core::Uuid id, int breaths) {
    if (run != breathingRun_ || breathingPet_ != id) return;
    voice_.speak(id, "comfort.breathe.out");
    // breaths counts the finished ones from 0. If breathsAMinute were 6, a one-minute run would
    // end after the breath with breaths == 5, since 5 + 1 >= 6; raising breatheMinutes_ to 2
    // before then moves the end to 12.
    timer_.later(breatheOut, guarded([this, run, id, breaths] {
                    if (run != breathingRun_) return;
                    // Read now, so "Keep going" lengthens the run that is under way.
                    if (breaths + 1 >= breatheMinutes_ * breathsAMinute) return finishBreathing(true);
                    breathIn(run, id, breaths + 1);
                }));
}

void LiveLife::keepBreathing() {
    breatheMinutes_ = std::min(breatheMinutes_ + 1, mostBreatheMinutes);
    if (const brain::Pet* pet = comfortPet()) voice_.deliverStraight(breatheCard(*pet), true);
}

void LiveLife::finishBreathing(bool natural) {
    if (!breathingPet_) return;
    // The pet is cleared before anything else happens, so a second call returns at the check
    // above. Raising the run number then silences the timer that is still pending.
    const core::Uuid id = *std::exchange(breathingPet_, std::nullopt);
    ++breathingRun_;
    stage_.stations().setBreathing(id, false);
    if (voice_.showingCard()) voice_.closeCard();
    if (!natural) return;
    const brain::Pet* pet = household_.brain().household.pet(id);
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Out>()) return;
    voice_.speak(id, styled("comfort.breathe.end.", *pet));
    voice_.effect(id, brain::StageEffect::hearts);
}

} // namespace kobble::app
