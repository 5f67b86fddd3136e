#pragma once

#include "app/services/shell/PetSounds.hpp"
#include "app/glue/StageFeatures.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/glue/chases/PetChases.hpp"
#include "app/glue/life/CheckInFollowUps.hpp"
#include "app/glue/life/DropIns.hpp"
#include "app/glue/play/StagePlay.hpp"
#include "app/glue/projects/WindowProjects.hpp"
#include "app/helpers/cards/HelperCards.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "audio/pets/PetVoice.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "core/Uuid.hpp"
#include "core/executors/ThreadOwner.hpp"
#include "core/time/Date.hpp"
#include "episodes/checkin/ClaimResult.hpp"
#include "episodes/record/Episode.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/StageReports.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::dialogue {
class DialogueService;
}

namespace kobble::app {

class AppModel;
struct Services;

// The glue between the household and the desktop stage. Engine events come in through `handle`
// and become stage commands, speech and sounds. The stage's reports go to the feature glue that
// hears them (play, chases, projects, drop-ins, those of `StageFeatures`); the bridge hears only speech,
// sounds and the reports that go straight to the brain through the model's `act`. Every pet line
// goes through `speak`, every sound through `soundsAllowedNow` and then `allowAmbient`. Main thread
// only; delayed follow-ups run on the stage clock and do nothing once the bridge is gone.
class StageBridge final : public StageGlue {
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
        AppModel& model;
        const Services& services; // the model's, which it keeps as long as it lives
        ScoresModel& scores; // the household's sport, held beside the model
        stage::StageController& stage;
        stage::StageHooks& hooks; // bubbles, effects, the replay and the stage's later scenes
        stage::StageClock& clock; // the delayed follow-ups
        PetSounds& sounds;
        dialogue::DialogueService& dialogue;
        std::shared_ptr<const content::ContentBundle> content;
        StagePlay::Roll roll;                      // the doors' draws when empty
        std::optional<std::uint64_t> behaviorSeed; // drawn from the doors' draws when empty
    };

    explicit StageBridge(Parts parts);
    // Makes the bridge the model's stage glue, its cast the model's `Cast`, its desk of cases the
    // model's `Cases` and its helper cards the model's `HelpersGlue`.
    static void install(const std::shared_ptr<StageBridge>& bridge);
    ~StageBridge() override;
    StageBridge(const StageBridge&) = delete;
    StageBridge& operator=(const StageBridge&) = delete;

    StageCast& cast() { return cast_; }
    StagePlay& play() { return play_; }
    DropIns& dropIns() { return dropIns_; }
    WindowProjects& projects() { return projects_; }
    HelperCards& helperCards() { return *helperCards_; }

    // --- events (StageBridgeEvents.cpp, StageBridgeBrain.cpp) ---
    void handle(const episodes::EngineEvents& events) override;
    // True when the pets on the stage may have changed.
    bool handleBrain(const brain::BrainEvent& event);

    // --- speech and sound gates (StageBridgeSpeech.cpp) ---
    using StageGlue::speak;
    void speak(const PetID& pet, const brain::LineRequest& line, double loudness,
               std::optional<audio::VoiceCall> call, SoundReason reason) override;
    bool soundsAllowedNow() const override;
    bool allowAmbient(SoundReason reason) override;
    void setQuietUntil(std::optional<core::Date> until) override { quietUntil_ = until; }
    std::optional<core::Date> quietUntil() const override { return quietUntil_; }
    void recordAndPlay(audio::SoundEffect effect, SoundReason reason) override;

    // --- the stage's life, displays and bringing back (StageBridgeStage.cpp) ---
    void start(std::function<void(std::string_view)> onEvent) override;
    void forgetPet(const PetID& pet) override;
    void bringBack() override;
    std::vector<DisplayChoice::Screen> screens() const override;

    // A memory moment on the stage (StageBridgeEpisodes.cpp).
    void showMoment(const brain::MemoryMoment& moment);

    // Visitors, kept moments, studio mode, the laser pointer, onlookers and the pets' planned
    // return (StageFeatures.cpp).
    StageFeatures& features() { return *features_; }
    // The loop's jobs (StageBridge.cpp).
    void everySecond() override;
    void everyMinute() override;

    // --- state the gates keep ---
    const std::map<PetID, core::Date>& lastVoice() const { return lastVoice_; }

private:
    // The helper cards' side of the stage, played by the bridge (StageBridge.cpp).
    class CardSide;
    // The drop-ins' side of the stage, played by the bridge (StageBridge.cpp).
    class DropInSide;

    // The stage's pets once more, three seconds from now.
    void refreshLater();
    // The pet's babble of a text.
    void talk(const PetID& pet, const std::string& text);
    // --- episodes (StageBridgeEpisodes.cpp) ---
    void presentEpisode(const episodes::Episode& episode);
    // "warm" for tension, "hot" for beef, "cool" otherwise.
    static std::string heat(brain::RelationshipLabel label);
    // --- the stage's reports the bridge hears itself (StageBridgeCallbacks.cpp) ---
    void listen();
    void voiceCall(const PetID& pet, audio::VoiceCall call);
    void warn(const PetID& pet);
    void deliveryLine(const PetID& pet, const std::string& text, double loudness, core::Mood mood);
    void surpriseChoice(const core::Uuid& surprise, const std::string& choice);
    // The household's pet with this id, else a guest on the stage.
    std::optional<brain::Pet> petRecord(const PetID& pet) const;
    static double pitch(const PetID& pet);
    // Hidden stage, unknown pet or a voice too recent: nothing. Otherwise the voice is recorded in
    // the replay and plays when the gates let it.
    void voice(const PetID& pet, const std::function<audio::PetVoice(const brain::Pet&)>& make, float gain,
               SoundReason reason);
    // The last steps of every voice: not within the voice gap; recorded unless `record` is off;
    // played and stamped when the gates let it.
    void gateVoice(const PetID& pet, const audio::PetVoice& voice, float gain, SoundReason reason,
                   bool record = true);
    bool voiceTooSoon(const PetID& pet) const;
    bool touchedRecently(const PetID& pet) const;
    // Plays an effect that the replay does not keep.
    void playUnrecorded(audio::SoundEffect effect, SoundReason reason);
    // The dialogue's line for the pet and key, without saying it.
    std::optional<std::string> lineFor(const brain::Pet& pet, std::string_view key);
    std::optional<std::string> lineFor(const brain::Pet& pet, const brain::LineRequest& request);
    // A line no pet says (the control tower's).
    std::optional<std::string> saidByNoPet(const brain::LineRequest& request);
    void voiceLine(const PetID& pet, const std::string& text, bool said, double loudness,
                   std::optional<audio::VoiceCall> call, SoundReason reason);
    void emote(const PetID& pet, core::Mood mood);
    void loveVoice(const PetID& pet);
    void surprise(const brain::SurpriseInstance& instance);
    void movedOut(const PetID& pet, core::Date since);
    void strayArrived(const content::StrayDefinition& stray);
    void handleCheckIn(const episodes::ClaimResult& result);
    // Runs `body` after `seconds` while the bridge lives.
    void later(double seconds, std::function<void(StageBridge&)> body);
    const brain::Household& household() const;
    core::Date now() const;

    AppModel& model_;
    const Services& services_;
    stage::StageController& stage_;
    stage::StageHooks& hooks_;
    stage::StageClock& clock_;
    PetSounds& sounds_;
    dialogue::DialogueService& dialogue_;
    std::shared_ptr<const content::ContentBundle> content_;
    StageCast cast_;
    StagePlay play_;
    CheckInFollowUps checkIns_;
    DropIns dropIns_;
    WindowProjects projects_;
    PetChases chases_;

    std::map<PetID, core::Date> lastVoice_;
    core::Date lastAmbientSound_ = core::Date::fromSeconds(-1e12);
    std::optional<core::Date> quietUntil_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    core::ThreadOwner thread_{"StageBridge"}; // the main thread: entry points and delayed calls check it
    std::unique_ptr<StageFeatures> features_;
    // Shared with the model, whose helper centre hands it alerts as its `HelpersGlue`.
    std::shared_ptr<HelperCards> helperCards_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
