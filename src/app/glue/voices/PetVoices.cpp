#include "app/glue/voices/PetVoices.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/glue/play/StagePlay.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/services/shell/PetSounds.hpp"
#include "app/settings/AppSettings.hpp"
#include "audio/pets/PetTalk.hpp"
#include "audio/pets/PetVoice.hpp"
#include "brain/time/BrainClock.hpp"
#include "brain/mind/Brain.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"

#include <cmath>

namespace kobble::app {

namespace {
constexpr double quietLine = 0.25;
constexpr double angryLine = 0.7;
constexpr double warningLine = 0.85;
} // namespace

PetVoices::PetVoices(const Parts& parts)
    : household_(parts.doors.household), desktop_(parts.doors.desktop), clock_(parts.doors.clock),
      helpers_(parts.helpers), stage_(parts.stage), hooks_(parts.hooks), sounds_(parts.sounds), cast_(parts.cast),
      play_(parts.play) {}

core::Date PetVoices::now() const { return clock_.now(); }

bool PetVoices::soundsAllowedNow() const {
    if (!household_.settings().soundsOn) return false;
    const auto signals = desktop_.snapshot();
    if (signals.call || signals.fullScreen) return false;
    if (helpers_->inQuietHours()) return false;
    if (quietUntil_ && quietUntil_->since(now()) > 0) return false;
    return !desktop_.screenLocked();
}

bool PetVoices::allowAmbient(SoundReason reason) {
    if (reason != SoundReason::ambient) return true;
    if (!household_.settings().ambientSounds) return false;
    if (now().since(lastAmbientSound_) <= ambientGap) return false;
    lastAmbientSound_ = now();
    return true;
}

void PetVoices::recordAndPlay(audio::SoundEffect effect, SoundReason reason) {
    hooks_.moments().recordSound(effect);
    playUnrecorded(effect, reason);
}

void PetVoices::playUnrecorded(audio::SoundEffect effect, SoundReason reason) {
    if (soundsAllowedNow() && allowAmbient(reason)) sounds_.play(effect);
}

bool PetVoices::voiceTooSoon(const PetID& pet) const {
    const auto found = lastVoice_.find(pet);
    return found != lastVoice_.end() && now().since(found->second) < voiceGap;
}

bool PetVoices::touchedRecently(const PetID& pet) const {
    const auto& touch = play_.lastInteraction();
    return touch && touch->pet == pet && now().since(touch->at) < touchWindow;
}

void PetVoices::gateVoice(const PetID& pet, const audio::PetVoice& voice, float gain, SoundReason reason,
                          bool record) {
    if (voiceTooSoon(pet)) return;
    if (record) hooks_.moments().recordVoice(voice);
    if (!soundsAllowedNow() || !allowAmbient(reason)) return;
    lastVoice_[pet] = now();
    sounds_.play(voice, gain);
}

void PetVoices::voice(const PetID& pet, const std::function<audio::PetVoice(const brain::Pet&)>& make, float gain,
                      SoundReason reason) {
    if (stage_.isHidden()) return;
    const auto record = petRecord(pet);
    if (!record || voiceTooSoon(pet)) return;
    gateVoice(pet, make(*record), gain, reason);
}

void PetVoices::lineVoice(const PetID& pet, const std::string& text, bool said, double loudness,
                          std::optional<audio::VoiceCall> call, SoundReason reason) {
    const bool quiet = loudness <= quietLine;
    if (!call && quiet && household_.settings().talkingSounds) {
        if (said) talk(pet, text);
        return;
    }
    if (!said || stage_.isHidden()) return;
    // A quiet line right after the user's touch: the touch already made its sound.
    if (!call && quiet && touchedRecently(pet)) return;
    const auto record = petRecord(pet);
    if (!record || voiceTooSoon(pet)) return;

    if (call) {
        const auto voice = audio::PetVoice::fromCall(record->kind, *call, pitch(pet));
        // Alerts keep their voice out of the replay.
        gateVoice(pet, voice, *call == audio::VoiceCall::whisper ? 0.5f : 1.0f, reason,
                  reason != SoundReason::alert);
    } else if (!quiet) {
        const auto mood = loudness > angryLine ? core::Mood::angry : core::Mood::sad;
        const auto voice = audio::PetVoice::fromMood(record->kind, mood, pitch(pet), loudness > 0.9);
        gateVoice(pet, voice, static_cast<float>(1 + 0.9 * loudness), SoundReason::moment);
    } else {
        // Ordinary lines are rationed as ambient whatever the caller asked.
        const auto voice = audio::PetVoice::fromMood(record->kind, record->mood, pitch(pet), false);
        gateVoice(pet, voice, 1.0f, SoundReason::ambient);
    }
}

void PetVoices::talk(const PetID& pet, const std::string& text) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (stage_.isHidden()) return;
    const auto record = petRecord(pet);
    if (!record) return;
    const auto voice = audio::PetVoice::fromMood(record->kind, record->mood, pitch(pet), false);
    hooks_.moments().recordVoice(voice);
    // The babble is not rationed as ambient.
    if (!soundsAllowedNow() || voiceTooSoon(pet)) return;
    lastVoice_[pet] = now();
    sounds_.play(audio::PetTalk{voice, text});
}

void PetVoices::call(const PetID& pet, audio::VoiceCall call) {
    voice(
        pet, [&](const brain::Pet& record) { return audio::PetVoice::fromCall(record.kind, call, pitch(pet)); },
        call == audio::VoiceCall::whisper ? 0.5f : 1.0f, SoundReason::moment);
}

void PetVoices::warn(const PetID& pet) {
    voice(
        pet,
        [&](const brain::Pet& record) {
            return audio::PetVoice::fromMood(record.kind, core::Mood::angry, pitch(pet), true);
        },
        1.0f, SoundReason::moment);
}

void PetVoices::deliveryLine(const PetID& pet, const std::string& text, double loudness, core::Mood mood) {
    if (loudness <= quietLine && household_.settings().talkingSounds) return talk(pet, text);
    const bool loud = loudness > quietLine;
    const auto lineMood = loud && loudness > angryLine ? core::Mood::angry : mood;
    const bool warning = loud && loudness > warningLine;
    voice(
        pet,
        [&](const brain::Pet& record) {
            return audio::PetVoice::fromMood(record.kind, lineMood, pitch(pet), warning);
        },
        loud ? static_cast<float>(1 + 0.6 * loudness) : 1.0f, SoundReason::moment);
}

void PetVoices::love(const PetID& pet) {
    // Right after the user's touch the voice is part of the touch, not rationed.
    const auto reason = touchedRecently(pet) ? SoundReason::interaction : SoundReason::ambient;
    voice(
        pet,
        [&](const brain::Pet& record) {
            return audio::PetVoice{.kind = record.kind, .mood = core::Mood::love, .call = audio::VoiceCall::happy,
                                   .pitch = pitch(pet), .warning = false};
        },
        1.0f, reason);
}

std::optional<brain::Pet> PetVoices::petRecord(const PetID& pet) const {
    if (const auto* own = household_.brain().household.pet(pet)) return *own;
    return cast_.guestPet(pet);
}

double PetVoices::pitch(const PetID& pet) { return std::round(audio::PetVoice::pitchFor(pet) * 100) / 100; }

} // namespace kobble::app
