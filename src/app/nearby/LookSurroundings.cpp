/*
 * Answers look around's questions from the running model and the service slots, reading them
 * afresh on each call. Nothing is cached here, so a swapped service or a changed household shows
 * at the next call.
 */
#include "app/nearby/LookSurroundings.hpp"

#include "app/model/AppModel.hpp"
#include "app/nearby/ShownPet.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/version/ServiceVerdicts.hpp"
#include "brain/household/Household.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

LookSurroundings::~LookSurroundings() = default;

std::optional<LookPet> ModelLookSurroundings::carrierPet() const {
    const auto pet = shownPet(model_.engine()->brain.household, *life_);
    if (!pet) return std::nullopt;
    return LookPet{.kind = std::string(core::enumId(pet->kind)), .coat = pet->coat, .outfit = pet->outfit};
}

std::optional<std::string> ModelLookSurroundings::firstPetName() const {
    const brain::Household& household = model_.engine()->brain.household;
    // A pet that is out wins over the household's order; only with none out does the first pet of
    // all give the name.
    if (const auto out = household.outZida(); !out.empty()) return out.front().name;
    if (!household.zida.empty()) return household.zida.front().name;
    return std::nullopt;
}

void ModelLookSurroundings::checkVersion(std::function<void()> done) {
    // The verdict itself is dropped, so done runs whatever it says.
    verdicts_->check([done = std::move(done)](VersionVerdict) { done(); });
}

bool ModelLookSurroundings::lookRevoked(std::span<const std::uint8_t> weekly) const {
    return verdicts_->cachedLookRevoked().contains(weekly);
}

} // namespace kobble::app
