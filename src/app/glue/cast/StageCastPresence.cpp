/*
 * Decides which household pets are on the stage and keeps their number within the on-screen
 * setting. Pets called in stay Home in the household and are merely shown until calledInUntil
 * passes, while the limit and the swap really change their status through the engine. The call-in
 * timers don't cancel one another; each checks the shared deadline when it fires and does nothing
 * if that was moved or cleared.
 */
#include "app/glue/cast/StageCast.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/settings/AppSettings.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <algorithm>

namespace kobble::app {

std::vector<brain::Pet> StageCast::visitingHomeZida() const {
    const bool calledIn = calledInUntil && *calledInUntil > now();
    std::vector<brain::Pet> home;
    // A drop-in counts as long as its entry exists; its `until` isn't checked here, so the entry
    // has to be erased to end the stay.
    for (const auto& pet : household().zida)
        if (pet.status.is<brain::PetStatus::Home>() && !pet.isStray && (calledIn || dropIns.contains(pet.id)))
            home.push_back(pet);
    return home;
}

std::vector<brain::Pet> StageCast::onStageZida() const {
    std::vector<brain::Pet> pets = household().outZida();
    std::ranges::move(visitingHomeZida(), std::back_inserter(pets));
    const auto& life = *services_.life;
    // The errand filter comes last so that it covers both the pets that are out and those visiting
    // from home.
    std::erase_if(pets, [&](const brain::Pet& pet) { return life.onErrand(pet.id); });
    return pets;
}

void StageCast::callEveryoneIn(double seconds) {
    const auto& zida = household().zida;
    const bool anyoneHome = std::ranges::any_of(
        zida, [](const brain::Pet& pet) { return pet.status.is<brain::PetStatus::Home>() && !pet.isStray; });
    if (!anyoneHome) return;
    const core::Date until = now().adding(seconds);
    // A shorter call never cuts a running longer one short.
    if (!calledInUntil || *calledInUntil < until) calledInUntil = until;
    refreshStageZida();
    // Called for 10 seconds at 0 and for 20 at 5, the deadline moves from 10 to 25: the check at
    // 10.5 returns early and the one at 25.5 clears it. The extra half second lets the deadline
    // pass before the check.
    later(seconds + callInGrace, [](StageCast& cast) {
        if (!cast.calledInUntil || *cast.calledInUntil > cast.now()) return; // a later call ends it
        cast.calledInUntil.reset();
        cast.refreshStageZida();
    });
}

void StageCast::endCallIn() {
    if (!calledInUntil || *calledInUntil <= now()) return;
    // min only ever shortens the stay: 30 seconds left become 2, but 1 second left stays 1.
    calledInUntil = std::min(*calledInUntil, now().adding(calledInLinger));
    later(calledInLinger + callInGrace, [](StageCast& cast) {
        if (!cast.calledInUntil || *cast.calledInUntil > cast.now()) return; // a later call keeps them
        cast.calledInUntil.reset();
        cast.refreshStageZida();
    });
}

void StageCast::applyOnScreenLimit() {
    const auto cap = doors_.household.settings().onScreenAtOnce;
    const auto out = household().outZida();
    // A cap of zero or less means no limit. Past this line cap is below out.size(), and order
    // receives each pet once, so order.begin() + cap stays in range.
    if (cap <= 0 || static_cast<std::size_t>(cap) >= out.size()) return;
    // The resident pet keeps its place before all others.
    std::vector<core::Uuid> order;
    const auto resident = household().residentPetID;
    for (const auto& pet : out)
        if (pet.id == resident) order.push_back(pet.id);
    for (const auto& pet : out)
        if (pet.id != resident) order.push_back(pet.id);
    sendHomeAndBringOut({order.begin() + cap, order.end()}, std::nullopt);
}

bool StageCast::swapOut(const core::Uuid& comingOut) {
    const auto cap = doors_.household.settings().onScreenAtOnce;
    const auto out = household().outZida();
    if (cap <= 0 || out.size() < static_cast<std::size_t>(cap)) return false;
    const auto resident = household().residentPetID;
    // Searches from the back for a pet that isn't the resident. With a cap of 3 and A, B and the
    // resident out, B leaves; the resident goes only when no other pet is out.
    const auto last = std::ranges::find_if(out.rbegin(), out.rend(), [&](const brain::Pet& pet) { return pet.id != resident; });
    const core::Uuid leaving = last != out.rend() ? last->id : out.back().id;
    sendHomeAndBringOut({leaving}, comingOut);
    return true;
}

void StageCast::sendHomeAndBringOut(std::vector<core::Uuid> home, std::optional<core::Uuid> out) {
    doors_.changes.perform(
        [home = std::move(home), out](episodes::HouseholdEngine& engine) {
            episodes::EngineEvents events;
            const auto run = [&](brain::BrainInput input) {
                auto more = engine.handle(episodes::EngineInput{episodes::input::Brain{std::move(input)}});
                std::ranges::move(more, std::back_inserter(events));
            };
            // The pets go home before the newcomer comes out, so the brain doesn't see one pet too
            // many in between. The events of all steps are gathered in that order and returned
            // together.
            for (const auto& pet : home) run(brain::BrainInput{brain::input::SendHome{pet}});
            if (out) run(brain::BrainInput{brain::input::BringOut{*out}});
            return events;
        },
        {});
}

} // namespace kobble::app
