/*
 * Keeps one pet at a desk for as long as a focus or study run lasts. `tick` drives it: it compares
 * the run with the pet now seated, then begins, moves, updates or ends the desk. `pet_` is the
 * shared state, and being empty means no desk is in use, so `begin` does nothing while it is set
 * and `stop` does nothing while it is not. What the desk shows is worked out afresh from the run
 * on each tick.
 */
#include "app/life/WorkAlongside.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/life/LifeGuard.hpp"
#include "app/life/LifeSurroundings.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/time/BrainClock.hpp"
#include "stage/hooks/StageHooks.hpp"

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
    // While paused, the time left is measured from the moment of the pause, so it stands still
    // however long the pause lasts.
    const double remaining = focus.endsAt.since(focus.pausedAt.value_or(now));
    // With 600 of 1500 seconds left this gives 1 - 600 / 1500 = 0.6. A run past its end stays at
    // 1, and the lower bound of one second on the span avoids a division by zero.
    const double stretch = std::clamp(1 - std::max(remaining, 0.0) / std::max(span, 1.0), 0.0, 1.0);
    if (!focus.isStudy) return stretch;
    const double x = focus.onBreak ? 1 : stretch;
    // Finished rounds count whole: 0.6 of the way through round 2 of 4 gives (1 + 0.6) / 4 = 0.4.
    // On the break after it the round counts as complete, which gives 0.5.
    return (focus.round - 1 + x) / std::max(focus.rounds, 1);
}

} // namespace

WorkAlongside::WorkAlongside(const Doors& doors, LifeSurroundings& around, const UniformDraw& draw,
                             const LifeGuard& guard)
    : household_(doors.household), clock_(doors.clock), timer_(doors.timer), voice_(doors.voice),
      desktop_(doors.desktop), stage_(doors.stage), around_(around), draw_(draw), guard_(guard) {}

std::optional<core::Uuid> WorkAlongside::pick() const {
    const brain::Brain& brain = household_.brain();
    // When no pet is marked awake this is empty, and an empty optional differs from every id, so
    // nobody is left out on that account.
    const auto awake = around_.awakePet();
    std::vector<brain::Pet> candidates;
    for (brain::Pet& pet : brain.household.outZida())
        if (!household_.holding(pet.id) && !brain::simmers::isApart(brain, pet.id) && pet.id != awake)
            candidates.push_back(std::move(pet));
    if (candidates.empty()) return std::nullopt;
    const auto first = [&](auto test) -> std::optional<core::Uuid> {
        const auto found = std::ranges::find_if(candidates, test);
        return found == candidates.end() ? std::nullopt : std::optional(found->id);
    };
    const auto comfort = brain.household.comfortPetID;
    // The comfort pet is looked for among the candidates only. When it is holding something or is
    // apart, the choice moves on to the next rule.
    if (household_.settings().comfortStaysClose && comfort)
        if (auto chosen = first([&](const brain::Pet& p) { return p.id == *comfort; })) return chosen;
    if (auto tabs = first([](const brain::Pet& p) { return p.templateID == "tabs"; })) return tabs;
    if (auto focused = first([](const brain::Pet& p) { return p.hasLearned(brain::LearnedID::lovesFocus); }))
        return focused;
    return candidates[draw_.pick(candidates.size())].id;
}

void WorkAlongside::begin() {
    // The setting is read when a desk is about to be taken; a pet already seated is not affected
    // by it here.
    if (!household_.settings().petWorksAlongside || pet_) return;
    const auto pet = pick();
    if (!pet) return;
    pet_ = pet;
    away_ = false;
    stage_.stations().setDesk(*pet, true);
    // A hidden stage costs only the spoken line; the desk is set all the same.
    if (!desktop_.stageHidden()) voice_.speak(*pet, "work.start");
}

void WorkAlongside::tick(const signals::SignalSnapshot& snapshot) {
    const auto focus = household_.focus();
    if (!focus) {
        // The run is gone while a pet still sits, so it counts as finished. For a run broken off
        // early, stop(true) has to come before this tick; it empties `pet_`, and this branch then
        // does nothing.
        if (pet_) stop(false);
        return;
    }
    // Tried again on each tick without a pet, so a run that began with nobody free gets its pet as
    // soon as one is.
    if (!pet_) begin();
    if (!pet_) return;
    const brain::Pet* pet = household_.brain().household.pet(*pet_);
    if (pet == nullptr || !pet->status.is<brain::PetStatus::Out>()) {
        // The desk moves to the next free pet at once.
        stage_.stations().setDesk(*std::exchange(pet_, std::nullopt), false);
        begin();
        return;
    }
    const core::Date now = clock_.now();
    const bool away = snapshot.idleSeconds > awayAfter;
    // Pause and break come before absence, so a pet rests rather than waits when the user leaves
    // during a break.
    const DeskMode mode = focus->pausedAt || focus->onBreak ? DeskMode::resting
                          : away                          ? DeskMode::waiting
                                                          : DeskMode::working;
    stage_.stations().setDesk(pet->id, mode, progressOf(*focus, now));
    // Greets on the change from away to present, not on every active tick. Idle for 200 seconds at
    // one tick and 5 at the next is such a change, and a line follows if the last was more than
    // 600 seconds ago.
    if (away_ && !away && now.since(lastLine_) > welcomeEvery && !desktop_.stageHidden()) {
        lastLine_ = now;
        voice_.speak(pet->id, "work.back");
    }
    // Updated last, because the greeting above needs the value from the tick before.
    away_ = away;
}

void WorkAlongside::stop(bool early) {
    if (!pet_) return;
    const core::Uuid pet = *std::exchange(pet_, std::nullopt);
    away_ = false;
    // An early end keeps the progress the desk was showing, read before the desk turns to done; a
    // finished run fills it to 1.
    stage_.stations().setDesk(pet, DeskMode::done, early ? stage_.stations().deskProgress(pet) : 1.0);
    if (!desktop_.stageHidden()) {
        voice_.speak(pet, early ? "work.stop" : "work.done");
        if (!early) voice_.effect(pet, brain::StageEffect::sparkle);
    }
    // The pet's id is captured by value because `pet_` is already empty here and may name another
    // pet by the time this runs.
    timer_.later(clearsAfter, guard_.guarded([this, pet] {
                    // A new run that picked the same pet keeps its desk.
                    if (pet_ != pet) stage_.stations().setDesk(pet, false);
                }));
}

} // namespace kobble::app
