#pragma once

#include "app/services/shell/PetSounds.hpp"
#include "app/glue/StageFeatures.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/glue/chases/PetChases.hpp"
#include "app/glue/life/CheckInFollowUps.hpp"
#include "app/glue/life/DropIns.hpp"
#include "app/glue/play/StagePlay.hpp"
#include "app/glue/projects/WindowProjects.hpp"
#include "app/glue/voices/PetVoices.hpp"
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
// goes through `speak`, every voice and sound through the gates of its `voices()`. Main thread
// only; delayed follow-ups run on the stage clock and do nothing once the bridge is gone.
class StageBridge final : public StageGlue {
public:
    using PetID = core::Uuid;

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
    PetVoices& voices() { return voices_; }

    // --- events (StageBridgeEvents.cpp, StageBridgeBrain.cpp) ---
    void handle(const episodes::EngineEvents& events) override;
    // True when the pets on the stage may have changed.
    bool handleBrain(const brain::BrainEvent& event);

    // --- speech (StageBridge.cpp) and the sound gates, which are the voices' ---
    using StageGlue::speak;
    void speak(const PetID& pet, const brain::LineRequest& line, double loudness,
               std::optional<audio::VoiceCall> call, SoundReason reason) override;
    bool soundsAllowedNow() const override { return voices_.soundsAllowedNow(); }
    bool allowAmbient(SoundReason reason) override { return voices_.allowAmbient(reason); }
    void setQuietUntil(std::optional<core::Date> until) override { voices_.setQuietUntil(until); }
    std::optional<core::Date> quietUntil() const override { return voices_.quietUntil(); }
    void recordAndPlay(audio::SoundEffect effect, SoundReason reason) override {
        voices_.recordAndPlay(effect, reason);
    }

    // --- the stage's life, displays and bringing back (StageBridge.cpp) ---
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

private:
    // The helper cards' side of the stage, played by the bridge (StageBridge.cpp).
    class CardSide;
    // What the stage's features reach of one another and of the stage, answered by the bridge
    // (StageBridge.cpp).
    class FeatureSide;

    // The stage's pets once more, three seconds from now.
    void refreshLater();
    // --- episodes (StageBridgeEpisodes.cpp) ---
    void presentEpisode(const episodes::Episode& episode);
    // "warm" for tension, "hot" for beef, "cool" otherwise.
    static std::string heat(brain::RelationshipLabel label);
    // --- the stage's reports the bridge hears itself (StageBridgeCallbacks.cpp) ---
    void listen();
    void surpriseChoice(const core::Uuid& surprise, const std::string& choice);
    // --- speech (StageBridge.cpp) ---
    // The dialogue's line for the pet and key, without saying it.
    std::optional<std::string> lineFor(const brain::Pet& pet, std::string_view key);
    std::optional<std::string> lineFor(const brain::Pet& pet, const brain::LineRequest& request);
    // A line no pet says (the control tower's).
    std::optional<std::string> saidByNoPet(const brain::LineRequest& request);
    // --- the brain's events (StageBridgeBrain.cpp) ---
    void emote(const PetID& pet, core::Mood mood);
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
    std::unique_ptr<FeatureSide> featureSide_; // before the features it answers
    StageCast cast_;
    StagePlay play_;
    CheckInFollowUps checkIns_;
    DropIns dropIns_;
    WindowProjects projects_;
    PetChases chases_;
    PetVoices voices_;

    std::shared_ptr<char> alive_ = std::make_shared<char>();
    core::ThreadOwner thread_{"StageBridge"}; // the main thread: entry points and delayed calls check it
    std::unique_ptr<StageFeatures> features_;
    // Shared with the model, whose helper centre hands it alerts as its `HelpersGlue`.
    std::shared_ptr<HelperCards> helperCards_;
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
