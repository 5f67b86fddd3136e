/*
 * Connects the play to the stage: the constructor settles where chance comes from, then subscribes
 * to touches, behaviour and menu requests. Reports are only heard, while the behaviour and menu
 * questions return an answer to the stage.
 */
#include "app/glue/play/StagePlay.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "core/PCG32.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/reports/PetReports.hpp"

namespace kobble::app {

namespace {

// Holds the generator by reference, so it must outlive the roll. The bound must be at least 1: 9
// draws from 0 to 8, and 1 gives 0 every time.
StagePlay::Roll rollOn(core::PCG32& draws) {
    return [&draws](int bound) { return draws.intIn(0, bound - 1); };
}

} // namespace

const brain::Household& StagePlay::household() const { return doors_.household.brain().household; }

// Without a seed, one number is taken from the doors' draws to start the behaviour generator; with
// one, those draws are left untouched.
StagePlay::StagePlay(const Doors& doors, const Services& services, RoomRows rooms, stage::StageController& stage,
                     stage::StageHooks& hooks, StageCast& cast, Options options)
    : doors_(doors), services_(services), rooms_(rooms), stage_(stage), hooks_(hooks), cast_(cast),
      voice_(std::move(options.voice)), roll_(options.roll ? std::move(options.roll) : rollOn(doors.draws)),
      behaviorRNG_(core::PCG32::seeded(options.behaviorSeed ? *options.behaviorSeed : doors.draws.next(), 0)) {
    auto& reports = stage.reports;
    hearings_.push_back(reports.on<stage::report::PetClicked>([this](const auto& r) { stagePetClicked(r.pet); }));
    hearings_.push_back(reports.on<stage::report::PetPickedUp>([this](const auto& r) { stagePetPickedUp(r.pet); }));
    hearings_.push_back(reports.on<stage::report::PetThrown>([this](const auto& r) { stagePetThrown(r.pet); }));
    hearings_.push_back(
        reports.on<stage::report::ThrownPetLanded>([this](const auto& r) { stageThrownPetLanded(r.pet); }));
    // The return type is spelled out so that the chosen action converts to the answer the question
    // expects.
    hearings_.push_back(reports.answer<stage::ask::Behavior>(
        [this](const auto& q) -> stage::ask::Behavior::Answer { return stageBehavior(q.pet, q.situation); }));
    hearings_.push_back(reports.on<stage::report::BehaviorStarted>(
        [this](const auto& r) { stageBehaviorStarted(r.pet, r.action); }));
    hearings_.push_back(
        reports.answer<stage::ask::PetMenu>([this](const auto& q) { return stagePetMenu(q.pet); }));
}

} // namespace kobble::app
