#pragma once

#include "app/model/DisplayChoice.hpp"
#include "audio/names/SoundEffect.hpp"
#include "audio/names/VoiceCall.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/mind/StageEffect.hpp"
#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "episodes/engine/EngineFwd.hpp"
#include "stage/types/HideReason.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::render {
struct PetLook;
}
namespace kobble::stage {
struct StageSettings;
}

namespace kobble::app {

// Why a sound is about to play. Only `ambient` is rationed.
enum class SoundReason { interaction, alert, moment, ambient };

// What many features share of the stage: the one road by which engine events and pet lines reach
// it, the sound gates, emotes and effects, the cast's names and looks, the stage's settings,
// hiding, putting away, the displays and the loop. A feature's own calls go to its stage hook
// (`Services::stageHooks`), never here. Without a stage nothing is shown or said, no display is
// known and no pet stands anywhere.
class StageGlue {
public:
    virtual ~StageGlue();

    // --- events and speech ---
    virtual void handle(const episodes::EngineEvents& /*events*/) {}
    // Returns at once; the line shows (and sounds) when the dialogue has it and the pet is on the
    // stage.
    virtual void speak(const core::Uuid& /*pet*/, const brain::LineRequest& /*line*/, double /*loudness*/,
                       std::optional<audio::VoiceCall> /*call*/, SoundReason /*reason*/) {}
    // An ordinary line: no parameters, quiet, no call, rationed as ambient.
    void speak(const core::Uuid& pet, std::string_view key) {
        speak(pet, brain::LineRequest{std::string(key), {}}, 0, std::nullopt, SoundReason::ambient);
    }
    // The gates every sound passes: first whether any sound may play now, then, right before
    // playing, whether this one may (only ambient sounds are rationed; admitting one stamps it).
    virtual bool soundsAllowedNow() const { return false; }
    // The pets keep quiet until then; none lifts it.
    virtual void setQuietUntil(std::optional<core::Date> /*until*/) {}
    virtual std::optional<core::Date> quietUntil() const { return std::nullopt; }
    virtual bool allowAmbient(SoundReason /*reason*/) { return false; }
    // A sound effect kept in the replay, heard when the gates admit `reason`.
    virtual void recordAndPlay(audio::SoundEffect /*effect*/, SoundReason /*reason*/) {}
    // The pet shows `mood` for `seconds`, then its own mood again.
    virtual void emote(const core::Uuid& /*pet*/, core::Mood /*mood*/, double /*seconds*/) {}
    // An effect over the pet, such as hearts.
    virtual void effect(const core::Uuid& /*pet*/, brain::StageEffect /*effect*/) {}

    // --- the stage's life ---
    // Starts the stage; its diagnostic events go to `onEvent` from then on.
    virtual void start(std::function<void(std::string_view)> /*onEvent*/) {}
    // Rebuilds the stage's pets from the household.
    virtual void refreshStageZida() {}
    // Where the pet stands on the stage, in stage points; none when it is not there.
    virtual std::optional<QPointF> petPosition(const core::Uuid& /*pet*/) const { return std::nullopt; }
    // The names by id of the household's pets and of every other pet that may be on the desktop.
    virtual std::map<core::Uuid, std::string> allNames() const { return {}; }
    // Forgets the user's last touch of a pet that has left.
    virtual void forgetPet(const core::Uuid& /*pet*/) {}
    virtual bool stageHidden() const { return false; }
    // How the stage draws this pet of the household; none without a stage.
    virtual std::optional<render::PetLook> look(const core::Uuid& /*pet*/) const;
    virtual void setHidden(bool /*hidden*/, stage::HideReason /*reason*/) {}

    // --- the stage's settings ---
    // Every setting the stage acts on, handed over at the start and whenever one of them changes.
    virtual void applySettings(const stage::StageSettings& /*settings*/) {}
    // Keeps the number of pets out within the settings' limit.
    virtual void applyOnScreenLimit() {}

    // --- displays ---
    // The connected screens in the desktop's order, the primary first.
    virtual std::vector<DisplayChoice::Screen> screens() const { return {}; }
    // The display the pet stands on now, by its UUID text; none when the stage does not know.
    virtual std::optional<std::string> displayUUID(const core::Uuid& /*pet*/) const { return std::nullopt; }

    // --- putting away and trips home ---
    // Pets put away (the pause hot key, the tray, a request): none are on the desktop.
    virtual bool isPutAway() const { return false; }
    virtual void putAway() {}
    // Brings the pets back out and forgets when they were due back.
    virtual void bringBack() {}
    // The pet says goodbye (when `announce`), goes home, and comes back out after `seconds` if it is
    // still at home then.
    virtual void sendHomeForAWhile(const core::Uuid& /*pet*/, double /*seconds*/, bool /*announce*/) {}
    // Ends the pet's time-out in its box early.
    virtual void letOut(const core::Uuid& /*pet*/) {}

    // --- the loop ---
    // The model's second and minute: the glue calls each of its features that needs the loop
    // through the feature's own object, one line each.
    virtual void everySecond() {}
    virtual void everyMinute() {}
};

} // namespace kobble::app
