#pragma once

#include "app/model/DisplayChoice.hpp"
#include "audio/names/SoundEffect.hpp"
#include "audio/names/VoiceCall.hpp"
#include "brain/mind/LineRequest.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// Why a sound is about to play. Only `ambient` is rationed.
enum class SoundReason { interaction, alert, moment, ambient };

// What many features share of the stage: the one road by which engine events and pet lines reach
// it, the sound gates, its start, bringing the pets back, the displays and the loop. Hiding,
// putting away, the settings and the pets' moods are the stage's own (`stage::StageControls`), the
// effects over pets its bubbles' (`stage::StageBubbles`), who is out is the cast's
// (`Services::cast`), and a feature's own calls go to its stage hook (`Services::stageHooks`),
// never here. Without a stage nothing is shown or said and no display is
// known.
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

    // --- the stage's life ---
    // Starts the stage; its diagnostic events go to `onEvent` from then on.
    virtual void start(std::function<void(std::string_view)> /*onEvent*/) {}
    // Forgets what the glue keeps of a pet that has left: the user's last touch and its last voice.
    virtual void forgetPet(const core::Uuid& /*pet*/) {}
    // Brings the pets put away back out and forgets when they were due back.
    virtual void bringBack() {}
    // The connected screens in the desktop's order, the primary first.
    virtual std::vector<DisplayChoice::Screen> screens() const { return {}; }

    // --- the loop ---
    // The model's second and minute: the glue calls each of its features that needs the loop
    // through the feature's own object, one line each.
    virtual void everySecond() {}
    virtual void everyMinute() {}
};

} // namespace kobble::app
