#pragma once

#include "app/glue/PetSounds.hpp"
#include "app/services/StageGlue.hpp"
#include "audio/pets/PetVoice.hpp"
#include "brain/mind/BrainEvent.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "core/Date.hpp"
#include "core/Uuid.hpp"
#include "episodes/Episode.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/types/StageDelegate.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

class AppModel;

// The glue between the household and the desktop stage. Engine events come in through `handle`
// and become stage commands, speech and sounds; the stage's reports come in as its delegate and
// go to the brain through the model's `act`. Every pet line goes through `speak`, every sound
// through `soundsAllowedNow` and `allowAmbient`. Main thread only; delayed follow-ups hold the
// bridge weakly and do nothing once it is gone.
class StageBridge final : public StageGlue, public stage::StageDelegate {
public:
    using PetID = core::Uuid;

    // Least time between two voices of one pet.
    static constexpr double voiceGap = 0.4;
    // Least time between two admitted ambient sounds (exactly this much is too soon).
    static constexpr double ambientGap = 120;
    // After a click or throw, the pet's own sounds count as part of the touch for this long.
    static constexpr double touchWindow = 2.0;
    static constexpr double refreshDelay = 3.0;
    // Key prefixes that still speak at the low speech level.
    static constexpr std::string_view lowSpeechKeys[] = {"chase.", "fight.", "imposter.", "laser.",
                                                         "bystander.callout", "bystander.dial"};

    struct Parts {
        stage::StageController& stage;
        stage::StageMoments& moments; // bubbles and effects
        stage::StageClock& clock;     // now, and the delayed follow-ups
        PetSounds& sounds;
    };

    explicit StageBridge(Parts parts);
    ~StageBridge() override;
    StageBridge(const StageBridge&) = delete;
    StageBridge& operator=(const StageBridge&) = delete;

    // The model is made with the bridge among its services; it is attached right after.
    void attach(AppModel& model);

    // --- events (StageBridgeEvents.cpp) ---
    void handle(const episodes::EngineEvents& events) override;
    // True when the pets on the stage may have changed.
    bool handleBrain(const brain::BrainEvent& event);
    // The stage's pets once more, three seconds from now.
    void refreshLater();

    // --- speech and sound gates (StageBridgeSpeech.cpp) ---
    using StageGlue::speak;
    void speak(const PetID& pet, const brain::LineRequest& line, double loudness,
               std::optional<audio::VoiceCall> call, SoundReason reason) override;
    // The pet's babble of a text.
    void talk(const PetID& pet, const std::string& text);
    bool stageHidden() const override;
    bool soundsAllowedNow() const override;
    bool allowAmbient(SoundReason reason) override;
    // The user just clicked or threw the pet.
    void noteInteraction(const PetID& pet);
    void setQuietUntil(std::optional<core::Date> until) { quietUntil_ = until; }

    // --- episodes and memory moments (StageBridgeEpisodes.cpp) ---
    void presentEpisode(const episodes::Episode& episode);
    void showMoment(const brain::MemoryMoment& moment);

    // --- the stage's reports and questions (StageBridgeDelegate.cpp, StageBridgeCallbacks.cpp) ---
    void stagePetClicked(const PetID& pet) override;
    void stagePetPickedUp(const PetID& pet) override;
    void stagePetThrown(const PetID& pet) override;
    bool stageCanHold(const PetID& pet) override;
    void stageHeldOpen(const PetID& pet) override;
    std::optional<brain::BehaviorAction> stageBehavior(const PetID& pet,
                                                       const stage::StageSituation& situation) override;
    void stageBehaviorStarted(const PetID& pet, const brain::BehaviorAction& action) override;
    void stageSpeak(const PetID& pet, const brain::LineRequest& line) override;
    void stageVoice(const PetID& pet, audio::VoiceCall call) override;
    void stageWhisper(const PetID& pet, const brain::LineRequest& line) override;
    void stageDeliveryLine(const PetID& pet, const std::string& text, double loudness, core::Mood mood) override;
    void stageSurpriseChoice(const core::Uuid& surprise, const std::string& choice) override;
    void stageSurpriseEnded(const core::Uuid& surprise) override;
    void stageFightIntervened(const core::Uuid& fight) override;
    void stageWarning(const PetID& pet) override;
    void stageSound(audio::SoundEffect effect) override;
    void stageDraggedOffWork(const PetID& pet) override;
    void stageLetOut(const PetID& pet) override;
    void stageMomentChoice(const brain::MemoryMoment& moment, brain::MemoryMomentChoice choice) override;
    void stageBoxClicked(const PetID& pet) override;
    void stageNearbyChanged(const std::map<PetID, std::set<PetID>>& nearby) override;
    void stagePetWentHome(const PetID& pet) override;
    void stageOppRevealed(brain::OppKind kind) override;
    void stageCallOut(const PetID& pet, const brain::LineRequest& line) override;
    void stageFarewellCall(const PetID& pet, audio::VoiceCall call) override;

    // --- state the gates keep ---
    const std::map<PetID, core::Date>& lastVoice() const { return lastVoice_; }
    core::Date lastAmbientSound() const { return lastAmbientSound_; }
    const std::optional<brain::OppKind>& oppHere() const { return oppHere_; }

private:
    // The household's pet, else a guest on the stage.
    struct Voiced {
        core::Kind kind;
        core::Mood mood;
    };
    std::optional<Voiced> voiced(const PetID& pet) const;
    // Records the voice and plays it when the gates let it (reason `moment`), unless the stage
    // is hidden, the pet unknown or its last voice too recent.
    void voice(const PetID& pet, const std::function<audio::PetVoice(core::Kind, double)>& make, float gain);
    bool voiceTooSoon(const PetID& pet) const;
    void playVoice(const PetID& pet, const audio::PetVoice& voice, float gain);
    bool touchedRecently(const PetID& pet) const;
    // Runs `body` after `seconds` while the bridge lives.
    void later(double seconds, std::function<void(StageBridge&)> body);
    core::Date now() const { return clock_.now(); }

    stage::StageController& stage_;
    stage::StageMoments& moments_;
    stage::StageClock& clock_;
    PetSounds& sounds_;
    AppModel* model_ = nullptr;

    std::map<PetID, core::Date> lastVoice_;
    core::Date lastAmbientSound_ = core::Date::fromSeconds(-1e12);
    std::optional<std::pair<PetID, core::Date>> lastInteraction_;
    std::optional<core::Date> quietUntil_;
    std::optional<brain::OppKind> oppHere_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
