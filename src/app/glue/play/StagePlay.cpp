#include "app/glue/play/StagePlay.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/reports/PetReports.hpp"

#include <random>

namespace kobble::app {

namespace {

int systemRoll(int bound) {
    static thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

std::uint64_t systemSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

} // namespace

const brain::Household& StagePlay::household() const { return doors_.household.brain().household; }

StagePlay::StagePlay(const Doors& doors, std::unique_ptr<PlaySurroundings> around, stage::StageController& stage,
                     stage::StageHooks& hooks, StageCast& cast, Options options)
    : doors_(doors), around_(std::move(around)), stage_(stage), hooks_(hooks), cast_(cast),
      voice_(std::move(options.voice)), roll_(options.roll ? std::move(options.roll) : Roll(&systemRoll)),
      behaviorRNG_(core::PCG32::seeded(options.behaviorSeed.value_or(systemSeed()), 0)) {
    auto& reports = stage.reports;
    hearings_.push_back(reports.on<stage::report::PetClicked>([this](const auto& r) { stagePetClicked(r.pet); }));
    hearings_.push_back(reports.on<stage::report::PetPickedUp>([this](const auto& r) { stagePetPickedUp(r.pet); }));
    hearings_.push_back(reports.on<stage::report::PetThrown>([this](const auto& r) { stagePetThrown(r.pet); }));
    hearings_.push_back(
        reports.on<stage::report::ThrownPetLanded>([this](const auto& r) { stageThrownPetLanded(r.pet); }));
    hearings_.push_back(reports.answer<stage::ask::Behavior>(
        [this](const auto& q) -> stage::ask::Behavior::Answer { return stageBehavior(q.pet, q.situation); }));
    hearings_.push_back(reports.on<stage::report::BehaviorStarted>(
        [this](const auto& r) { stageBehaviorStarted(r.pet, r.action); }));
    hearings_.push_back(
        reports.answer<stage::ask::PetMenu>([this](const auto& q) { return stagePetMenu(q.pet); }));
}

} // namespace kobble::app
