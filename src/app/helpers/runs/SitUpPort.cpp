/*
 * Builds a port of callbacks that read the clock, signals, settings and household and act on the
 * stage, all through the running model. The callbacks that use the model hold it by reference, so
 * it must outlive the port, while the blocker and the agent count are moved in. The choice of pet
 * and the one-in-three chance share one random source.
 */
#include "app/helpers/runs/SitUp.hpp"

#include "app/model/AppModel.hpp"
#include "app/held/HeldItems.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageStations.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "core/time/ClockTexts.hpp"

#include <random>

namespace kobble::app {

namespace {

// Gives an index from 0 to count - 1, so 3 yields 0, 1 or 2. The count must be at least 1, since 0
// - 1 wraps round to the largest size. The device is made once and used again for later draws.
std::size_t systemDraw(std::size_t count) {
    static std::random_device device;
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(device);
}

// Out, not apart and without a desk; those holding nothing first, and among them the night owls.
std::optional<core::Uuid> sitUpPet(AppModel& model) {
    const auto& brain = model.engine()->brain;
    std::vector<brain::Pet> candidates;
    for (const auto& pet : brain.household.outZida()) {
        if (!brain.isApart(pet.id) && !model.services().stageHooks->stations().hasDesk(pet.id)) candidates.push_back(pet);
    }
    std::vector<brain::Pet> free;
    for (const auto& pet : candidates) {
        if (!model.services().heldItems->holds(pet.id)) free.push_back(pet);
    }
    // Moved over only when some pet is free; otherwise all would be lost, and a pet holding
    // something may still sit up.
    if (!free.empty()) candidates = std::move(free);
    std::vector<brain::Pet> owls;
    for (const auto& pet : candidates) {
        if (pet.hasLearned(brain::LearnedID::nightOwl)) owls.push_back(pet);
    }
    // Owls narrow the pool rather than win outright: with two owls among four candidates, the draw
    // is between those two.
    const auto& pool = owls.empty() ? candidates : owls;
    // Keeps systemDraw from being called with a count of 0.
    if (pool.empty()) return std::nullopt;
    return pool[systemDraw(pool.size())].id;
}

} // namespace

SitUp::Port SitUp::portOf(AppModel& model, std::function<int(core::Date)> liveAgents,
                          std::shared_ptr<signals::SleepBlocking> blocker) {
    return {.now = [&model] { return model.clock()->now(); },
            .snapshot = [&model] { return model.services().hub->snapshot(); },
            .blocker = std::move(blocker),
            .automatic = [&model] { return model.settings().sitUp; },
            .liveAgents = std::move(liveAgents),
            .pickPet = [&model] { return sitUpPet(model); },
            .isOut =
                [&model](const core::Uuid& id) {
                    const auto* pet = model.engine()->brain.household.pet(id);
                    // A pet the household no longer knows comes back as null and counts as not
                    // out.
                    return pet != nullptr && pet->status.is<brain::PetStatus::Out>();
                },
            .setSittingUp = [&model](const core::Uuid& id, bool sitting) {
                model.services().stageHooks->stations().setSittingUp(id, sitting);
            },
            .quiet = [&model](const signals::SignalSnapshot& snapshot) {
                // Either reason is enough for quiet: the model blocks on this snapshot, or the
                // stage is hidden.
                return model.blocked(snapshot) || model.services().stageHooks->controls().isHidden();
            },
            .speak = [&model](const core::Uuid& id, std::string_view key) {
                // The key arrives as a view, so it is copied into a string for the request; the
                // line takes no values to fill in.
                model.services().stage->speak(id, brain::LineRequest{std::string(key), {}}, 0, std::nullopt,
                                              SoundReason::ambient);
            },
            .yawn = [&model](const core::Uuid& id) { model.services().stageHooks->bubbles().effect(id, brain::StageEffect::zzz); },
            .oneInThree = [] { return systemDraw(3) == 0; },
            .shortTime = [&model](core::Date at) {
                return core::ClockTexts{.calendar = model.clock()->calendar()}.time(at);
            }};
}

} // namespace kobble::app
