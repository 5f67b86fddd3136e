#pragma once

#include "app/services/Service.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "audio/names/SoundEffect.hpp"
#include "audio/names/VoiceCall.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "core/executors/ThreadOwner.hpp"
#include "core/time/Date.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kobble::audio {
struct PetVoice;
}
namespace kobble::brain {
class BrainClock;
}
namespace kobble::stage {
class StageController;
class StageHooks;
}

namespace kobble::app {

class DesktopSituation;
class Helpers;
class HouseholdReads;
class PetSounds;
class StageCast;
class StagePlay;
struct Doors;

// The pets' voices and the stage's sounds, through the gates every sound passes: the settings, a
// call, full screen, the quiet hours, a quiet-until, the screen lock; then only ambient sounds are
// rationed, one per `ambientGap`, and each pet keeps `voiceGap` between two voices. What is heard
// is kept in the replay unless said otherwise; a voice the gates drop leaves no stamp. Main thread.
class PetVoices {
public:
    using PetID = core::Uuid;

    // Least time between two voices of one pet.
    static constexpr double voiceGap = 0.4;
    // Least time between two admitted ambient sounds (exactly this much is too soon).
    static constexpr double ambientGap = 120;
    // After a click or throw, the pet's own sounds count as part of the touch for this long.
    static constexpr double touchWindow = 2.0;

    struct Parts {
        const Doors& doors;                  // the settings, the desktop, the clock, the household's pets
        const Service<Helpers>& helpers;     // the quiet hours
        const stage::StageController& stage; // hidden or shown
        stage::StageHooks& hooks;            // the replay keeps what is heard
        PetSounds& sounds;
        const StageCast& cast; // the guests on the stage
        const StagePlay& play; // the user's last touch
    };

    explicit PetVoices(const Parts& parts);

    bool soundsAllowedNow() const;
    // Right before playing: whether a sound for `reason` may; admitting an ambient one stamps it.
    bool allowAmbient(SoundReason reason);
    void setQuietUntil(std::optional<core::Date> until) { quietUntil_ = until; }
    std::optional<core::Date> quietUntil() const { return quietUntil_; }

    // An effect kept in the replay, heard when the gates admit `reason`.
    void recordAndPlay(audio::SoundEffect effect, SoundReason reason);
    // An effect the replay does not keep.
    void playUnrecorded(audio::SoundEffect effect, SoundReason reason);

    // Hidden stage, unknown pet or a voice too recent: nothing. Otherwise the voice is recorded in
    // the replay and plays when the gates let it.
    void voice(const PetID& pet, const std::function<audio::PetVoice(const brain::Pet&)>& make, float gain,
               SoundReason reason);
    // The last steps of every voice: not within the voice gap; recorded unless `record` is off;
    // played and stamped when the gates let it.
    void gateVoice(const PetID& pet, const audio::PetVoice& voice, float gain, SoundReason reason,
                   bool record = true);
    // The voice of a line the pet says (`said`: its bubble showed) at `loudness`.
    void lineVoice(const PetID& pet, const std::string& text, bool said, double loudness,
                   std::optional<audio::VoiceCall> call, SoundReason reason);
    // The pet's babble of a text: not rationed as ambient.
    void talk(const PetID& pet, const std::string& text);

    // The voices the stage's reports ask for.
    void call(const PetID& pet, audio::VoiceCall call);
    void warn(const PetID& pet);
    void deliveryLine(const PetID& pet, const std::string& text, double loudness, core::Mood mood);
    // Part of the touch right after the user's, else rationed as ambient.
    void love(const PetID& pet);

    // The household's pet with this id, else a guest on the stage.
    std::optional<brain::Pet> petRecord(const PetID& pet) const;
    // A pet that has left speaks again at once when it comes back.
    void forget(const PetID& pet) { lastVoice_.erase(pet); }
    static double pitch(const PetID& pet);

    const std::map<PetID, core::Date>& lastVoice() const { return lastVoice_; }

private:
    bool voiceTooSoon(const PetID& pet) const;
    bool touchedRecently(const PetID& pet) const;
    core::Date now() const;

    const HouseholdReads& household_;
    const DesktopSituation& desktop_;
    const brain::BrainClock& clock_;
    const Service<Helpers>& helpers_;
    const stage::StageController& stage_;
    stage::StageHooks& hooks_;
    PetSounds& sounds_;
    const StageCast& cast_;
    const StagePlay& play_;

    std::map<PetID, core::Date> lastVoice_;
    core::Date lastAmbientSound_ = core::Date::fromSeconds(-1e12);
    std::optional<core::Date> quietUntil_;
    core::ThreadOwner thread_{"PetVoices"}; // the main thread
};

} // namespace kobble::app
