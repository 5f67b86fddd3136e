#include "app/vacations/LiveVacations.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/travel/Travel.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {
namespace {

std::string nobodyFree() { return content::L("No pet is free to go right now."); }

} // namespace

LiveVacations::LiveVacations(const Doors& doors)
    : household_(doors.household), changes_(doors.changes), voice_(doors.voice), timer_(doors.timer) {}

void LiveVacations::actThen(brain::BrainInput input, std::function<void()> done) {
    changes_.perform(
        [input = std::move(input)](episodes::HouseholdEngine& engine) {
            return engine.handle(episodes::EngineInput(episodes::input::Brain{input}));
        },
        [done = std::move(done)](const episodes::EngineEvents&) { done(); });
}

std::vector<brain::Pet> LiveVacations::vacationReady() const {
    const brain::Brain& brain = household_.brain();
    std::vector<brain::Pet> ready;
    for (const brain::Pet& pet : brain.household.zida)
        if (!pending_.contains(pet.id) && brain::travel::canGoOnVacation(brain, pet.id)) ready.push_back(pet);
    return ready;
}

std::optional<std::string> LiveVacations::refusal(const core::Uuid& petID) const {
    const brain::Brain& brain = household_.brain();
    const brain::Pet* pet = brain.household.pet(petID);
    if (pet == nullptr) return nobodyFree();
    if (brain::travel::awayZida(brain).size() >= static_cast<std::size_t>(brain::Household::awayLimit))
        return content::L("There's no room for another pet to be away right now.");
    if (pending_.contains(petID) || !brain::travel::canGoOnVacation(brain, petID))
        return content::L("{name} is busy right now. Try again in a little while.", {{"name", pet->name}});
    return std::nullopt;
}

void LiveVacations::sendOnVacation(const core::Uuid& pet, const content::atlas::Place& place,
                                   brain::VacationLength length, std::function<void(std::optional<std::string>)> done) {
    if (auto refused = refusal(pet)) return done(std::move(refused));
    pending_.insert(pet);
    const brain::Pet* stored = household_.brain().household.pet(pet);
    if (!stored->status.is<brain::PetStatus::Out>()) return leave(pet, place, length, std::move(done));
    voice_.speakLine(pet, brain::LineRequest{"atlas.leave", {{"place", place.name()}}});
    timer_.later(goodbyeSeconds, [weak = weak_from_this(), pet, place, length, done = std::move(done)]() mutable {
        // Gone with the model: the sending was cancelled.
        if (const auto self = weak.lock()) self->leave(pet, place, length, std::move(done));
    });
}

void LiveVacations::leave(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
                          std::function<void(std::optional<std::string>)> done) {
    pending_.erase(pet);
    if (auto refused = refusal(pet)) return done(std::move(refused));
    pending_.insert(pet);
    const brain::BrainInput input(brain::input::BeginVacation{pet, std::string(place.id), brain::hours(length)});
    actThen(input, [weak = weak_from_this(), pet, place, done = std::move(done)] {
        const auto self = weak.lock();
        if (!self) return;
        self->pending_.erase(pet);
        const auto away = brain::travel::vacation(self->household_.brain(), pet);
        done(away && away->place == place.id ? std::nullopt : std::optional(nobodyFree()));
    });
}

std::expected<void, std::string> LiveVacations::callBack(const core::Uuid& pet) {
    if (!brain::travel::isAwayOnVisit(household_.brain(), pet)) return std::unexpected(content::L("That pet isn't away."));
    changes_.act(brain::BrainInput(brain::input::CallBack{pet}));
    return {};
}

} // namespace kobble::app
