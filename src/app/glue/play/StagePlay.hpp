#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/glue/play/RoomRows.hpp"
#include "app/model/BrainActor.hpp"
#include "app/services/Services.hpp"
#include "app/settings/AppSettings.hpp"
#include "audio/pets/PetVoice.hpp"
#include "brain/mind/BehaviorAction.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/time/BrainClock.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "scene/views/menus/PetMenu.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/reports/StageReports.hpp"
#include "stage/types/StageSituation.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// The user's hands and the pets' own loop on the desktop: clicks, pick-ups and throws become
// brain inputs, a pet's menu is built, and the next desktop action is chosen and reacted to.
// It hears the stage's touches and behaviour reports itself. Every callback returns at once; work
// on the household goes through the model.
class StagePlay {
public:
    struct Interaction {
        core::Uuid pet;
        core::Date at;
    };
    // A whole number from 0 below the bound; a roll succeeds when it draws 0.
    using Roll = std::function<int(int bound)>;
    // Where a touched pet's voice goes: the voice gate of the speech road.
    using VoiceRoad = std::function<void(const core::Uuid& pet, const audio::PetVoice& voice)>;

    struct Options {
        VoiceRoad voice;
        Roll roll;                                 // the doors' draws when empty
        std::optional<std::uint64_t> behaviorSeed; // drawn from the doors' draws when empty
    };

    static constexpr double sendHomeSeconds = 3600;

    // Reads the household and the clock, speaks, acts on the engine and opens the pet's windows
    // through the model's doors; the services a touch, a menu or an action turns to (the life,
    // friends, held items, deliveries, the LAN courier, the helpers) through `services`, asking each
    // slot anew; the pet's room row through `rooms`.
    StagePlay(const Doors& doors, const Services& services, RoomRows rooms, stage::StageController& stage,
              stage::StageHooks& hooks, StageCast& cast, Options options = {});

    // --- the user's hands (StagePlayTouch.cpp) ---
    void stagePetClicked(const core::Uuid& pet);
    void stagePetPickedUp(const core::Uuid& pet);
    void stagePetThrown(const core::Uuid& pet);
    // The brain hears of a throw once the pet is down: its answer is the landing line.
    void stageThrownPetLanded(const core::Uuid& pet);
    const std::optional<Interaction>& lastInteraction() const { return lastInteraction_; }
    // A pet that has left is no longer the last one touched.
    void forget(const core::Uuid& pet) {
        if (lastInteraction_ && lastInteraction_->pet == pet) lastInteraction_.reset();
    }

    // --- the pet menu (StagePlayMenu.cpp) ---
    std::optional<scene::PetMenu> stagePetMenu(const core::Uuid& pet);
    std::vector<scene::PetMenuItem> coreMenuItems(const brain::Pet& pet);
    std::vector<scene::PetMenuItem> housekeepingMenuItems(const core::Uuid& pet);

    // --- behaviour (StagePlayBehavior.cpp) ---
    brain::BehaviorAction stageBehavior(const core::Uuid& pet, const stage::StageSituation& situation);
    void stageBehaviorStarted(const core::Uuid& pet, const brain::BehaviorAction& action);
    // "Miso is napping": the resident pet's line in the panel. Plain English.
    static std::string status(const std::string& name, const brain::BehaviorAction& action,
                              const std::map<core::Uuid, std::string>& names);
    const std::string& residentStatus() const { return residentStatus_; }
    // The model's generator for behaviour questions put to the brain.
    core::PCG32& behaviorRNG() { return behaviorRNG_; }

private:
    const brain::Household& household() const;
    core::Date now() const { return doors_.clock.now(); }
    // The happy or startled call of a touched pet, through the voice road.
    void touchVoice(const core::Uuid& pet, core::Mood mood, audio::VoiceCall call);
    bool rolls(int bound) { return roll_(bound) == 0; }
    // The line a pet may say as it starts the action, if any.
    std::optional<std::string> startLine(const brain::Pet& pet, const brain::BehaviorAction& action);
    // A menu row whose action holds the play weakly.
    scene::PetMenuItem row(std::string id, std::string title, std::string symbol, scene::PetMenuItem::Tone tone,
                           std::function<void(StagePlay&)> run);

    Doors doors_;
    const Services& services_;
    RoomRows rooms_;
    stage::StageController& stage_;
    stage::StageHooks& hooks_;
    StageCast& cast_;
    VoiceRoad voice_;
    Roll roll_;
    core::PCG32 behaviorRNG_;
    std::optional<Interaction> lastInteraction_;
    std::string residentStatus_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
