/*
 * Sets up the cast and answers how a pet looks and what the stage needs to know about it.
 * Household state is read through the doors at each call rather than cached, so a look reflects
 * the settings and comfort pet of that moment. Delayed work goes through later(), which the guest,
 * presence and send-home code relies on.
 */
#include "app/glue/cast/StageCast.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

StageCast::StageCast(const Doors& doors, const Services& services, stage::StageController& stage,
                     stage::StageHooks& hooks, stage::StageClock& clock,
                     std::shared_ptr<const content::ContentBundle> content)
    : doors_(doors), services_(services), stage_(stage), hooks_(hooks), clock_(clock),
      looks_(std::move(content)) {}

StageCast::~StageCast() = default;

const brain::Household& StageCast::household() const { return doors_.household.brain().household; }

// The callback holds alive_ only weakly, so destroying the cast makes lock() fail and the raw
// `this` is never touched. A strong pointer here would keep the token alive and defeat the check.
void StageCast::later(double seconds, std::function<void(StageCast&)> body) {
    clock_.after(seconds, [alive = std::weak_ptr<int>(alive_), this, body = std::move(body)] {
        if (alive.lock()) body(*this);
    });
}

render::PetLook StageCast::look(const brain::Pet& pet) const {
    // Both conditions are needed: the setting turned on, and this very pet being the comfort pet.
    const bool scarf = doors_.household.settings().comfortScarf && household().comfortPetID == pet.id;
    return looks_.look(pet, scarf);
}

std::optional<render::PetLook> StageCast::look(const core::Uuid& pet,
                                               const std::vector<episodes::EpisodeCast>* cast) const {
    // The household's own record wins over a cast member with the same id, so its current coat and
    // outfit are shown, not those in the episode's cast.
    if (const auto* own = household().pet(pet)) return look(*own);
    if (!cast) return std::nullopt;
    for (const auto& member : *cast)
        if (member.id == pet) return looks_.look(member.kind, member.coat, member.outfit);
    return std::nullopt;
}

stage::StagePet StageCast::stagePet(const brain::Pet& pet) const {
    const auto& traits = *doors_.household.brain().traits;
    return stage::StagePet{.id = pet.id,
                           .name = pet.name,
                           .kind = pet.kind,
                           .look = look(pet),
                           .mood = pet.mood,
                           .walkSpeed = looks_.walkSpeed(pet.kind),
                           .hidesInFights = traits.flag(pet, &content::TraitDefinition::hidesInFights),
                           .shy = traits.flag(pet, &content::TraitDefinition::hidesOnArrival),
                           .templateID = pet.templateID,
                           .simmer = pet.simmer,
                           .isComfort = household().comfortPetID == pet.id};
}

} // namespace kobble::app
