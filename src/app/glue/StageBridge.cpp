/*
 * Builds the glue objects of the stage, connects them and answers for them where one needs
 * another. The two nested side classes hold just a reference back to the bridge and pass calls on
 * to its members. A spoken line goes from a request through the dialogue to a bubble and then to
 * the voices. Delayed jobs share one path, later, which drops them once the bridge has gone. The
 * constructor builds the parts, install hands them to the model, and start sets the stage going.
 */
#include "app/glue/StageBridge.hpp"

#include "app/helpers/Helpers.hpp"
#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/LanMode.hpp"
#include "app/services/shell/AppShell.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "dialogue/DialogueService.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageSurprises.hpp"

#include <algorithm>
#include <utility>

namespace kobble::app {

namespace {

// Matches prefixes, not whole keys: at the low level fight.start is spoken, while fight without
// its dot is not.
bool speaksWhenLow(std::string_view key) {
    return std::ranges::any_of(StageBridge::lowSpeechKeys,
                               [key](std::string_view prefix) { return key.starts_with(prefix); });
}

} // namespace

class StageBridge::CardSide final : public CardStage {
public:
    explicit CardSide(StageBridge& bridge) : bridge_(bridge) {}

    std::optional<std::string> line(const brain::Pet& pet, const brain::LineRequest& request) override {
        return bridge_.lineFor(pet, request);
    }
    void voice(const PetID& pet) override {
        bridge_.voices_.voice(
            pet,
            [](const brain::Pet& p) {
                return audio::PetVoice::fromMood(p.kind, p.mood, PetVoices::pitch(p.id), false);
            },
            1.0f, SoundReason::alert);
    }
    stage::StagePet stagePet(const brain::Pet& pet) const override { return bridge_.cast_.stagePet(pet); }
    void showCard(const helpers::HelperAlert& alert, std::string_view action) override {
        bridge_.features_->showNights.showCardAction(alert, action);
    }
    bool scoreScene(const helpers::HelperAlert& alert) override { return bridge_.features_->scores.playScoreScene(alert); }
    std::optional<std::string> towerLine(const brain::LineRequest& request) override { return bridge_.saidByNoPet(request); }
    void callEveryoneIn(double seconds) override { bridge_.cast_.callEveryoneIn(seconds); }
    void later(double seconds, std::function<void()> job) override {
        // Wrapped to ignore the bridge argument, so that a card's job too is dropped once the
        // bridge has gone.
        bridge_.later(seconds, [job = std::move(job)](StageBridge&) { job(); });
    }

private:
    StageBridge& bridge_;
};

// Made in the bridge's constructor before most members exist, so its own constructor may only
// store the reference. Each call reads the bridge's members at that moment, and so must wait until
// the ones it uses are built.
class StageBridge::FeatureSide final : public StageFeatureSurroundings {
public:
    explicit FeatureSide(StageBridge& bridge) : bridge_(bridge) {}

    void later(double seconds, std::function<void()> job) override {
        bridge_.later(seconds, [job = std::move(job)](StageBridge&) { job(); });
    }
    std::optional<std::string> line(const brain::Pet& pet, std::string_view key) override {
        return bridge_.lineFor(pet, key);
    }
    std::optional<std::string> line(const brain::LineRequest& request) override { return bridge_.saidByNoPet(request); }
    // Not kept in the replay.
    void voice(const PetID& pet, const audio::PetVoice& voice) override {
        bridge_.voices_.gateVoice(pet, voice, 1.0f, SoundReason::alert, false);
    }
    // Not kept in the replay.
    void roar() override {
        // soundsAllowedNow is asked first, so with sounds off allowAmbient is not called for a
        // roar that would not play.
        if (bridge_.soundsAllowedNow() && bridge_.allowAmbient(SoundReason::alert))
            bridge_.sounds_.play(audio::SoundEffect::roar);
    }

    void deliverPetCard(const helpers::HelperAlert& alert, const PetID& pet,
                        const std::optional<std::string>& line) override {
        bridge_.services_.helpersGlue->deliverPetCard(alert, pet, line);
    }
    bool troubleOn() const override { return bridge_.dropIns_.troubleOn(); }

    bool mayShowToast() const override {
        // All three must hold: the model is not blocked by the signals as they stand now, the
        // stage is not hidden, and studio mode is off.
        const AppModel& model = bridge_.model_;
        return !model.blocked(model.services().hub->snapshot()) && !bridge_.stage_.isHidden() &&
               !bridge_.features_->studio.studioOn();
    }

    void clearDesktop() override {
        const Services& services = bridge_.model_.services();
        bridge_.hooks_.moments().dismissMomentToast();
        if (services.lanMode->nearbyCourier()) services.lanMode->dismissCourier();
        services.shell->closePanel();
    }
    void stirThingsUp() override { bridge_.chases_.stirThingsUp(); }
    void evaluateHelpers() override { bridge_.model_.services().helpers->evaluate(); }

    std::vector<int> takePicks() override { return bridge_.features_->showNights.takePicks(); }
    void endCallIn() override { bridge_.cast_.endCallIn(); }
    void updateNextShow() override { bridge_.features_->showNights.updateNextShow(); }

private:
    StageBridge& bridge_;
};

// Members are built in the order the header declares them, whatever the order written here.
// featureSide_ has to precede dropIns_, which takes a reference to it; cast_ and play_ have to
// precede the parts that are given them, such as projects_, which takes the random source of
// play_.
StageBridge::StageBridge(Parts parts)
    : model_(parts.model), services_(parts.services), stage_(parts.stage), hooks_(parts.hooks),
      clock_(parts.clock), sounds_(parts.sounds), dialogue_(parts.dialogue), content_(parts.content),
      featureSide_(std::make_unique<FeatureSide>(*this)),
      cast_(parts.model.doors(), parts.services, parts.stage, parts.hooks, parts.clock, parts.content),
      play_(parts.model.doors(), parts.services, RoomRows(parts.model),
            parts.stage, parts.hooks, cast_,
            StagePlay::Options{.voice =
                                   [this](const PetID& pet, const audio::PetVoice& voice) {
                                       // voices_ is built after play_, so this may run only once
                                       // construction is past it. Capturing the bridge lets the
                                       // member be named here before it exists.
                                       voices_.gateVoice(pet, voice, 1.0f, SoundReason::interaction);
                                   },
                               .roll = std::move(parts.roll),
                               .behaviorSeed = parts.behaviorSeed}),
      checkIns_(parts.model.doors(), parts.hooks),
      dropIns_(parts.model.doors(), *featureSide_, parts.stage, parts.hooks,
               parts.clock, cast_, UniformDraw(parts.model.doors().draws)),
      projects_(parts.model.doors(), parts.services.groupLife, parts.stage.reports, parts.hooks, parts.clock, cast_, dropIns_,
                play_.behaviorRNG()),
      chases_(parts.model.doors(), parts.stage, parts.hooks),
      voices_({.doors = parts.model.doors(),
               .helpers = parts.services.helpers,
               .stage = parts.stage,
               .hooks = parts.hooks,
               .sounds = parts.sounds,
               .cast = cast_,
               .play = play_}),
      features_(std::make_unique<StageFeatures>(StageFeatures::Parts{
          .model = parts.model,
          .scores = parts.scores,
          .stage = parts.stage,
          .hooks = parts.hooks,
          .cast = cast_,
          .play = play_,
          .chases = chases_,
          .glue = *this,
          .around = *featureSide_})),
      helperCards_(std::make_shared<HelperCards>(
          parts.model.doors(), parts.services.shell, std::make_unique<ModelHelperSurroundings>(parts.model, parts.services, xdgDataDirs(), &parts.scores),
          std::make_unique<CardSide>(*this), parts.stage.reports)) {
    // The stage sizes the belongings it draws by the catalogue the loans come from; it shares the
    // bundle's lifetime.
    if (content_)
        hooks_.projects().setBelongingCatalog(
            std::shared_ptr<const content::BelongingCatalog>(content_, &content_->belongings));
    // With no bundle none of the three catalogues is set, and the stage keeps what it had.
    if (content_)
        hooks_.surprises().setSurpriseCatalog(
            std::shared_ptr<const content::SurpriseCatalog>(content_, &content_->surprises));
    if (content_)
        hooks_.cases().setCaseCatalog(std::shared_ptr<const content::CaseCatalog>(content_, &content_->cases));
    // Comes last, because from here on a report may reach the bridge and the parts built above.
    listen();
}

// Defined here, where FeatureSide is a complete type: the unique_ptr holding it could not delete
// it from the header.
StageBridge::~StageBridge() = default;

// Takes the shared pointer because the cast handed out shares the bridge's ownership: as long as
// the cast is held, the bridge it sits in stays alive too.
void StageBridge::install(const std::shared_ptr<StageBridge>& bridge) {
    bridge->model_.setStage(bridge, std::shared_ptr<Cast>(bridge, &bridge->cast_), bridge->features_->cases);
    bridge->model_.setHelpersGlue(bridge->helperCards_);
}

// A kept moment goes once it is old or replays are switched off, and pets put away for a while
// come back once their time has come.
void StageBridge::everySecond() {
    features_->moments.expireMoment();
    features_->zidaReturn.checkZidaBack();
    // A farewell waits while the pets must keep quiet, as it does while they are put away.
    stage_.farewellOnHold = model_.blocked(services_.hub->snapshot());
}

// Who drops in, and maybe a wild visitor.
void StageBridge::everyMinute() {
    dropIns_.presenceTick();
    features_->opps.oppTick();
    features_->showNights.showtimeTick();
}

const brain::Household& StageBridge::household() const { return model_.engine()->brain.household; }

core::Date StageBridge::now() const { return model_.clock()->now(); }

// The weak pointer does not keep the bridge alive; it expires with alive_. The job holds the
// bridge as a plain pointer, so the test has to come before thread_ or the body is touched. A job
// due after 3 s on a bridge destroyed after 2 s returns at that test.
void StageBridge::later(double seconds, std::function<void(StageBridge&)> body) {
    std::weak_ptr<char> alive = alive_;
    clock_.after(seconds, [this, alive, body = std::move(body)] {
        if (alive.expired()) return;
        thread_.check("later");
        body(*this);
    });
}

void StageBridge::start(std::function<void(std::string_view)> onEvent) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // Set before the stage starts, so that events raised during the start find their listener.
    stage_.onEvent = std::move(onEvent);
    stage_.start();
}

void StageBridge::forgetPet(const PetID& pet) {
    play_.forget(pet);
    voices_.forget(pet);
}

// X11 names a monitor by its output, which is also its stable id.
std::vector<DisplayChoice::Screen> StageBridge::screens() const {
    std::vector<DisplayChoice::Screen> screens;
    for (const stage::Screen& screen : stage_.screens())
        screens.push_back({.uuid = screen.uuid, .name = screen.uuid, .frame = screen.frame});
    return screens;
}

void StageBridge::bringBack() {
    // The planned return is dropped first; left in place, everySecond would go on checking it
    // after the pets were called back.
    features_->zidaReturn.forget();
    stage_.bringBack();
}

std::optional<std::string> StageBridge::lineFor(const brain::Pet& pet, std::string_view key) {
    return lineFor(pet, brain::LineRequest{std::string(key), {}});
}

std::optional<std::string> StageBridge::lineFor(const brain::Pet& pet, const brain::LineRequest& request) {
    const int hour = model_.clock()->calendar().hour(now());
    return dialogue_.line(request, &pet, cast_.allNames(), hour);
}

// The null pet means that nobody in the household speaks; names and hour are given as they are for
// a pet's line.
std::optional<std::string> StageBridge::saidByNoPet(const brain::LineRequest& request) {
    return dialogue_.line(request, nullptr, cast_.allNames(), model_.clock()->calendar().hour(now()));
}

// Says nothing in a headless model, while storage needs recovery or while saves are suppressed.
// After that the speech level decides: none stops every line, low lets through just the
// lowSpeechKeys, so chase.start may be said and greeting may not, and other levels let all keys
// pass. The caller is not told when a line is dropped.
void StageBridge::speak(const PetID& pet, const brain::LineRequest& line, double loudness,
                        std::optional<audio::VoiceCall> call, SoundReason reason) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (model_.headless() || model_.storageRecoveryRequired() || model_.suppressSaves()) return;
    const auto& settings = model_.settings();
    if (settings.speechLevel == stage::SpeechLevel::none) return;
    if (settings.speechLevel == stage::SpeechLevel::low && !speaksWhenLow(line.key)) return;

    // Scripted lines answer at once, so the line is shown before this returns.
    const auto record = voices_.petRecord(pet);
    const int hour = model_.clock()->calendar().hour(now());
    // Without a record the dialogue is still asked, with a null pet, so a missing record alone
    // does not stop the line.
    const auto text = dialogue_.line(line, record ? &*record : nullptr, cast_.allNames(), hour);
    if (!text) return;
    const bool said = hooks_.bubbles().say(pet, *text, std::nullopt, true, loudness);
    // Called even when no bubble was shown; said carries that result, so the voices can take it
    // into account.
    voices_.lineVoice(pet, *text, said, loudness, call, reason);
}

} // namespace kobble::app
