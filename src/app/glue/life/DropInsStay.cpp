#include "app/glue/life/DropIns.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <cmath>

namespace kobble::app {

helpers::HelperAlert DropIns::stayAlert(const brain::Pet& pet, core::Date now) {
    const std::string id = pet.id.text();
    return helpers::HelperAlert{
        .id = core::Uuid::random(),
        .helper = "stay",
        // Never merged with another question.
        .dedupeKey = "stay-" + id + "-" + core::Uuid::random().text(),
        .urgency = helpers::Urgency::low,
        .card = {.title = content::L("Can {name} stay?", {{"name", pet.name}}),
                 .body = content::L("Until you send them home"),
                 .actions = {{.id = std::string(stayYes), .label = content::L("Yes, stay")},
                             {.id = std::string(stayNo), .label = content::L("Not today")}}},
        .createdAt = now,
        .validUntil = now.adding(askSeconds),
        .lineKey = "helper.stay",
        .params = {{"pet", id}, {"name", pet.name}},
        .delivery = helpers::DeliveryStyle::walkIn,
    };
}

void DropIns::askToStay(const brain::Pet& pet) {
    const auto line = around_.line(pet, "stay.ask");
    around_.deliverPetCard(stayAlert(pet, now()), pet.id, line);
    if (stage_.isHidden()) return;
    around_.voice(
        pet.id, audio::PetVoice::fromMood(pet.kind, pet.mood,
                                          std::round(audio::PetVoice::pitchFor(pet.id) * 100) / 100, false));
}

void DropIns::answerStay(const core::Uuid& pet, bool yes) {
    const auto found = cast_.dropIns.find(pet);
    if (found == cast_.dropIns.end()) return; // the drop-in already ended
    const auto* record = household().pet(pet);
    if (!record || !record->status.is<brain::PetStatus::Home>()) return;
    doors_.voice.speak(pet, yes ? "stay.yes" : "stay.no");
    if (!yes) {
        found->second.asking = true;
        found->second.until = now().adding(noSeconds);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    doors_.changes.perform(
        [pet](episodes::HouseholdEngine& engine) {
            return engine.handle(episodes::EngineInput{episodes::input::Brain{brain::BrainInput{brain::input::BringOut{pet}}}});
        },
        [this, alive, pet](const episodes::EngineEvents&) {
            if (alive.expired()) return;
            // Also when the brain refused: the pet leaves the stage without a goodbye.
            cast_.dropIns.erase(pet);
            cast_.refreshStageZida();
        });
}

void DropIns::stayCardAction(const helpers::HelperAlert& alert, const helpers::CardAction& action) {
    if (action.id != stayYes && action.id != stayNo) return;
    // A card whose pet cannot be read answers nothing.
    const auto pet = alert.params.find("pet");
    if (pet == alert.params.end()) return;
    if (const auto id = core::Uuid::parse(pet->second)) answerStay(*id, action.id == stayYes);
}

} // namespace kobble::app
