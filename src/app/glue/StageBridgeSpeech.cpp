/*
 * Decides whether a line is shown and whether it is heard. speak applies the speech settings, gets
 * the text from dialogue_ and puts it in a bubble; voiceLine then chooses between babble, a given
 * call and a voice made from mood and loudness. Voices pass through gateVoice, babble through
 * talk, and both stamp lastVoice_, so they share one gap per pet. Replay recording is kept apart
 * from playback, so a muted voice can still be recorded.
 */
#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"
#include "audio/pets/PetTalk.hpp"
#include "dialogue/DialogueService.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StagePointer.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// Matches by prefix, so one entry in lowSpeechKeys covers a whole family of keys.
bool speaksWhenLow(std::string_view key) {
    return std::ranges::any_of(StageBridge::lowSpeechKeys,
                               [key](std::string_view prefix) { return key.starts_with(prefix); });
}

} // namespace

std::optional<std::string> StageBridge::lineFor(const brain::Pet& pet, std::string_view key) {
    return lineFor(pet, brain::LineRequest{std::string(key), {}});
}

std::optional<std::string> StageBridge::lineFor(const brain::Pet& pet, const brain::LineRequest& request) {
    const int hour = model_.clock()->calendar().hour(now());
    return dialogue_.line(request, &pet, cast_.allNames(), hour);
}

// The null pet tells the dialogue that nobody in particular is speaking.
std::optional<std::string> StageBridge::saidByNoPet(const brain::LineRequest& request) {
    return dialogue_.line(request, nullptr, cast_.allNames(), model_.clock()->calendar().hour(now()));
}

bool StageBridge::soundsAllowedNow() const {
    if (!model_.settings().soundsOn) return false;
    const auto signals = services_.hub->snapshot();
    if (signals.call || signals.fullScreen) return false;
    if (services_.helpers->inQuietHours()) return false;
    // since gives the time left until quietUntil_; a positive value means the quiet spell is still
    // running, and once it has passed the value no longer blocks.
    if (quietUntil_ && quietUntil_->since(now()) > 0) return false;
    return !model_.screenLocked();
}

// Not a plain check: a true result for an ambient sound also claims the slot, so call it last,
// when the sound is about to play. Other reasons pass without touching lastAmbientSound_.
bool StageBridge::allowAmbient(SoundReason reason) {
    if (reason != SoundReason::ambient) return true;
    if (!model_.settings().ambientSounds) return false;
    if (now().since(lastAmbientSound_) <= ambientGap) return false;
    lastAmbientSound_ = now();
    return true;
}

// Measured per pet, so one pet's voice never holds back another's. A pet that has not spoken yet
// is never too soon.
bool StageBridge::voiceTooSoon(const PetID& pet) const {
    const auto found = lastVoice_.find(pet);
    return found != lastVoice_.end() && now().since(found->second) < voiceGap;
}

bool StageBridge::touchedRecently(const PetID& pet) const {
    const auto& touch = play_.lastInteraction();
    return touch && touch->pet == pet && now().since(touch->at) < touchWindow;
}

void StageBridge::gateVoice(const PetID& pet, const audio::PetVoice& voice, float gain, SoundReason reason,
                            bool record) {
    if (voiceTooSoon(pet)) return;
    // Recording comes before the sound checks, so the replay gets voices that settings or quiet
    // hours keep silent.
    if (record) hooks_.moments().recordVoice(voice);
    // The order matters: soundsAllowedNow goes first, so a muted voice does not use up the ambient
    // slot.
    if (!soundsAllowedNow() || !allowAmbient(reason)) return;
    lastVoice_[pet] = now();
    sounds_.play(voice, gain);
}

void StageBridge::voice(const PetID& pet, const std::function<audio::PetVoice(const brain::Pet&)>& make,
                        float gain, SoundReason reason) {
    if (stage_.isHidden()) return;
    const auto record = petRecord(pet);
    if (!record || voiceTooSoon(pet)) return;
    gateVoice(pet, make(*record), gain, reason);
}

void StageBridge::speak(const PetID& pet, const brain::LineRequest& line, double loudness,
                        std::optional<audio::VoiceCall> call, SoundReason reason) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (model_.headless() || model_.storageRecoveryRequired() || model_.suppressSaves()) return;
    const auto& settings = model_.settings();
    if (settings.speechLevel == stage::SpeechLevel::none) return;
    if (settings.speechLevel == stage::SpeechLevel::low && !speaksWhenLow(line.key)) return;

    // Scripted lines answer at once, so the line is shown before this returns.
    const auto record = petRecord(pet);
    const int hour = model_.clock()->calendar().hour(now());
    // A missing record still allows a line without a speaker. The bubble may then appear, but
    // voiceLine and talk both stop without a record, so it stays silent.
    const auto text = dialogue_.line(line, record ? &*record : nullptr, cast_.allNames(), hour);
    if (!text) return;
    const bool said = hooks_.bubbles().say(pet, *text, std::nullopt, true, loudness);
    voiceLine(pet, *text, said, loudness, call, reason);
}

void StageBridge::voiceLine(const PetID& pet, const std::string& text, bool said, double loudness,
                            std::optional<audio::VoiceCall> call, SoundReason reason) {
    const bool quiet = loudness <= 0.25;
    // Babble replaces the ordinary voice for quiet lines without a call. The return stands outside
    // the inner check, so a line that was not shown does not fall through to the voices below.
    if (!call && quiet && model_.settings().talkingSounds) {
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
        // Louder lines ignore the pet's own mood. A loudness of 0.5 sounds sad at gain 1.45, 0.8
        // sounds angry at 1.72, and above 0.9 the last flag is set as well.
        const auto mood = loudness > 0.7 ? core::Mood::angry : core::Mood::sad;
        const auto voice = audio::PetVoice::fromMood(record->kind, mood, pitch(pet), loudness > 0.9);
        gateVoice(pet, voice, static_cast<float>(1 + 0.9 * loudness), SoundReason::moment);
    } else {
        // Ordinary lines are rationed as ambient whatever the caller asked.
        const auto voice = audio::PetVoice::fromMood(record->kind, record->mood, pitch(pet), false);
        gateVoice(pet, voice, 1.0f, SoundReason::ambient);
    }
}

void StageBridge::talk(const PetID& pet, const std::string& text) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (stage_.isHidden()) return;
    const auto record = petRecord(pet);
    if (!record) return;
    const auto voice = audio::PetVoice::fromMood(record->kind, record->mood, pitch(pet), false);
    // Recorded before the gap check, unlike in gateVoice, so babble that comes too soon to be
    // played still reaches the replay.
    hooks_.moments().recordVoice(voice);
    // The babble is not rationed as ambient.
    if (!soundsAllowedNow() || voiceTooSoon(pet)) return;
    // Stamping here makes babble count toward the gap, so a call or mood voice right after it is
    // dropped.
    lastVoice_[pet] = now();
    sounds_.play(audio::PetTalk{voice, text});
}

} // namespace kobble::app
