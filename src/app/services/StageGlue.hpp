#pragma once

#include "audio/names/VoiceCall.hpp"
#include "brain/mind/LineRequest.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/EngineEvent.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

// Why a sound is about to play. Only `ambient` is rationed.
enum class SoundReason { interaction, alert, moment, ambient };

// Between the household engine and the desktop: turns engine events into speech, effects and
// windows, and is the one road by which a pet line reaches the stage. Without a stage nothing is
// shown, said or heard.
class StageGlue {
public:
    virtual ~StageGlue() = default;
    virtual void handle(const episodes::EngineEvents& /*events*/) {}
    // Returns at once; the line shows (and sounds) when the dialogue has it and the pet is on the
    // stage.
    virtual void speak(const core::Uuid& /*pet*/, const brain::LineRequest& /*line*/, double /*loudness*/,
                       std::optional<audio::VoiceCall> /*call*/, SoundReason /*reason*/) {}
    // An ordinary line: no parameters, quiet, no call, rationed as ambient.
    virtual void speak(const core::Uuid& pet, std::string_view key) {
        speak(pet, brain::LineRequest{std::string(key), {}}, 0, std::nullopt, SoundReason::ambient);
    }
    virtual bool stageHidden() const { return false; }
    // The gates every sound passes: first whether any sound may play now, then, right before
    // playing, whether this one may (only ambient sounds are rationed; admitting one stamps it).
    virtual bool soundsAllowedNow() const { return false; }
    virtual bool allowAmbient(SoundReason /*reason*/) { return false; }
};

} // namespace kobble::app
