/*
 * Keeps one pet at a desk while a focus run lasts. deskTick is the driver: it seats a pet through
 * beginDesk, updates the desk's mode and progress, replaces a pet that is no longer out, and calls
 * stopDesk once the focus is gone. deskPet_ holds the seated pet and is empty between runs, while
 * deskAway_ remembers from one tick to the next whether the user was idle.
 */
#include "app/life/LiveLife.hpp"

#include "brain/mind/Brain.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageStations.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

using DeskMode = stage::StageStations::DeskMode;

// How far the run has got: the current stretch, or all rounds of a study run. A paused run keeps
// its progress.
double progressOf(const helpers::HelperState::Focus& focus, core::Date now) {
    const double span = focus.endsAt.since(focus.startedAt);
    const double remaining = focus.endsAt.since(focus.pausedAt.value_or(now));
    // The lower bounds keep an overdue run at 1 and a zero-length span from dividing by zero. With
    // a span of 1500 and 600 remaining, the result is 1 - 600 / 1500 = 0.6.
    const double stretch = std::clamp(1 - std::max(remaining, 0.0) / std::max(span, 1.0), 0.0, 1.0);
    if (!focus.isStudy) return stretch;
    // A break counts its round as complete. Halfway through round 2 of 4 gives (1 + 0.5) / 4 =
    // 0.375, and the break that follows holds steady at (1 + 1) / 4 = 0.5.
    const double x = focus.onBreak ? 1 : stretch;
    return (focus.round - 1 + x) / std::max(focus.rounds, 1);
}

} // namespace

// Narrows the pets that are out to the free ones, then takes the first match in order of
// preference: the comfort pet if the setting asks for it, the "tabs" template, a pet that has
// learned lovesFocus, and finally a random draw. An empty result leaves deskPet_ unset, so
// deskTick tries again on its next call.
std::optional<core::Uuid> LiveLife::pickDeskPet() const {
    const brain::Brain& brain = household_.brain();
    const auto awake = around_->awakePet();
    std::vector<brain::Pet> candidates;
    for (brain::Pet& pet : brain.household.outZida())
        if (!around_->holding(pet.id) && !brain.isApart(pet.id) && pet.id != awake) candidates.push_back(std::move(pet));
    if (candidates.empty()) return std::nullopt;
    const auto first = [&](auto test) -> std::optional<core::Uuid> {
        const auto found = std::ranges::find_if(candidates, test);
        return found == candidates.end() ? std::nullopt : std::optional(found->id);
    };
    const auto comfort = brain.household.comfortPetID;
    if (household_.settings().comfortStaysClose && comfort)
        if (auto chosen = first([&](const brain::Pet& p) { return p.id == *comfort; })) return chosen;
    if (auto tabs = first([](const brain::Pet& p) { return p.templateID == "tabs"; })) return tabs;
    if (auto focused = first([](const brain::Pet& p) { return p.hasLearned(brain::LearnedID::lovesFocus); }))
        return focused;
    return candidates[draw_.pick(candidates.size())].id;
}

void LiveLife::beginDesk() {
    if (!household_.settings().petWorksAlongside || deskPet_) return;
    const auto pet = pickDeskPet();
    if (!pet) return;
    deskPet_ = pet;
    deskAway_ = false;
    stage_.stations().setDesk(*pet, true);
    if (!desktop_.stageHidden()) voice_.speak(*pet, "work.start");
}

void LiveLife::deskTick(const signals::SignalSnapshot& snapshot) {
    const auto focus = around_->focus();
    if (!focus) {
        if (deskPet_) stopDesk(false);
        return;
    }
    if (!deskPet_) beginDesk();
    if (!deskPet_) return;
    const brain::Pet* pet = household_.brain().household.pet(*deskPet_);
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Out>()) {
        // The desk moves to the next free pet at once.
        stage_.stations().setDesk(*std::exchange(deskPet_, std::nullopt), false);
        // beginDesk returns at once while deskPet_ is set, which is why the exchange above has to
        // empty it first.
        beginDesk();
        return;
    }
    const core::Date now = clock_.now();
    const bool away = snapshot.idleSeconds > deskAwayAfter;
    // A pause or a break wins over idleness, so an idle user during a break sees a resting pet and
    // not a waiting one.
    const DeskMode mode = focus->pausedAt || focus->onBreak ? DeskMode::resting
                          : away                          ? DeskMode::waiting
                                                          : DeskMode::working;
    stage_.stations().setDesk(pet->id, mode, progressOf(*focus, now));
    // The welcome line needs a change from away to present, so deskAway_ must still hold the
    // previous tick's value here and is updated afterwards.
    if (deskAway_ && !away && now.since(lastDeskLine_) > deskWelcomeEvery && !desktop_.stageHidden()) {
        lastDeskLine_ = now;
        voice_.speak(pet->id, "work.back");
    }
    deskAway_ = away;
}

void LiveLife::stopDesk(bool early) {
    if (!deskPet_) return;
    const core::Uuid pet = *std::exchange(deskPet_, std::nullopt);
    deskAway_ = false;
    // An early stop freezes the bar where it stood; a run that ended by itself shows it full.
    stage_.stations().setDesk(pet, DeskMode::done, early ? stage_.stations().deskProgress(pet) : 1.0);
    if (!desktop_.stageHidden()) {
        voice_.speak(pet, early ? "work.stop" : "work.done");
        if (!early) voice_.effect(pet, brain::StageEffect::sparkle);
    }
    timer_.later(deskClearsAfter, guarded([this, pet] {
                    // A new run that picked the same pet keeps its desk.
                    if (deskPet_ != pet) stage_.stations().setDesk(pet, false);
                }));
}

} // namespace kobble::app
