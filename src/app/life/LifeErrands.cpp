/*
 * Keeps the pets that are away in one map, keyed by pet, from the moment they are sent until their
 * errand ends. Starting an errand picks a free pet, writes its entry with a drawn return time, and
 * lets the stage catch up a little later. The regular tick gathers what is due and passes it to
 * the same ending step that other callers use, which erases the entry and refreshes the cast.
 */
#include "app/life/LifeErrands.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/life/BusyReason.hpp"
#include "app/life/LifeGuard.hpp"
#include "app/life/LifeSurroundings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "brain/travel/Travel.hpp"
#include "content/text/Localization.hpp"
#include "core/time/ClockTexts.hpp"
#include "signals/SignalSnapshot.hpp"

#include <utility>
#include <vector>

namespace kobble::app {

namespace {

// Shortest and longest seconds away, by what is carried.
std::pair<double, double> errandSpan(ErrandKind kind) {
    switch (kind) {
    case ErrandKind::note: return {20, 32};
    case ErrandKind::treat: return {24, 36};
    case ErrandKind::delivery: return {36, 55};
    }
    return {20, 32};
}

} // namespace

LifeErrands::LifeErrands(const Doors& doors, LifeSurroundings& around, const UniformDraw& draw,
                         const LifeGuard& guard)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), timer_(doors.timer),
      voice_(doors.voice), desktop_(doors.desktop), around_(around), draw_(draw), guard_(guard) {}

std::optional<brain::Pet> LifeErrands::carrier(const std::optional<core::Uuid>& preferred) const {
    // With two entries in the map nobody more is sent, not even the preferred pet.
    if (errands_.size() >= mostErrands) return std::nullopt;
    const brain::Brain& brain = household_.brain();
    std::vector<brain::Pet> candidates;
    // The preferred pet goes in front and may turn up again in the list below. The repeat does no
    // harm, since the first pet to pass is returned and one that failed just fails again.
    if (preferred)
        if (const brain::Pet* pet = brain.household.pet(*preferred)) candidates.push_back(*pet);
    for (brain::Pet& pet : brain.household.outZida()) candidates.push_back(std::move(pet));
    for (const brain::Pet& pet : candidates) {
        // The preferred pet was looked up in the whole household, so its status has to be tested
        // here too.
        if (pet.status.is<brain::PetStatus::Out>() && !errands_.contains(pet.id) && !household_.holding(pet.id) &&
            brain::travel::canGoOnVisit(brain, pet.id))
            return pet;
    }
    return std::nullopt;
}

std::optional<core::Uuid> LifeErrands::start(ErrandKind kind, const std::optional<core::Uuid>& preferred) {
    // An errand begun during quiet would be ended by the next tick.
    if (desktop_.keepQuiet(desktop_.snapshot())) return std::nullopt;
    const auto sent = carrier(preferred);
    if (!sent) return std::nullopt;
    const core::Date now = clock_.now();
    const auto [shortest, longest] = errandSpan(kind);
    const core::Uuid id = sent->id;
    // Written before the line is spoken, so the pet counts as away at once and cannot be picked
    // twice. A treat sent at 12:00:00 with a draw of 30 is due at 12:00:30.
    errands_[id] = {.pet = id, .kind = kind, .left = now, .until = now.adding(draw_.between(shortest, longest))};
    voice_.speak(id, "nearby.send");
    // Off the stage once its line has begun.
    timer_.later(leavesAfter, guard_.guarded([this, id] {
                    // Quiet may have ended the errand during the wait, and then the cast was
                    // already refreshed.
                    if (errands_.contains(id)) changes_.refreshCast();
                }));
    return id;
}

void LifeErrands::end(const core::Uuid& id, bool sayBack) {
    // Ending an errand that is not there, or ending it twice, refreshes nothing and says nothing.
    if (errands_.erase(id) == 0) return;
    changes_.refreshCast();
    if (sayBack) timer_.later(backLineAfter, guard_.guarded([this, id] { voice_.speak(id, "errand.back"); }));
}

void LifeErrands::tick(core::Date now) {
    if (errands_.empty()) return;
    // A call or full screen brings everyone back at once, quietly.
    const bool quiet = desktop_.keepQuiet(desktop_.snapshot());
    // The ids are gathered first because ending an errand erases it from the map, which would
    // invalidate the iterator of a loop still running over it.
    std::vector<core::Uuid> due;
    for (const auto& [id, errand] : errands_)
        if (errand.until <= now || quiet) due.push_back(id);
    for (const core::Uuid& id : due) end(id, !quiet);
}

std::optional<std::string> LifeErrands::unavailableReason(const brain::Pet& pet) const {
    const core::ClockTexts texts{.calendar = clock_.calendar()};
    // Asked before the status, because an errand leaves the pet's status as it was: by that alone
    // the pet would still seem to be out.
    if (const auto errand = errands_.find(pet.id); errand != errands_.end())
        return content::L("Out delivering, back around {time}", {{"time", texts.time(errand->second.until)}});
    if (const auto* visiting = pet.status.as<brain::PetStatus::Visiting>())
        return content::L("Away until {time}", {{"time", texts.time(visiting->until)}});
    if (pet.status.is<brain::PetStatus::InBox>()) return content::L("At home in their box");
    if (pet.status.is<brain::PetStatus::Vacation>()) return content::L("Resting at home");
    if (household_.holding(pet.id)) return content::L("Busy holding something");
    return busyReason(household_.brain(), pet.id, texts);
}

} // namespace kobble::app
