#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageSurprises.hpp"

#include <cmath>
#include <utility>

namespace kobble::app {

class StageBridge::CardSide final : public CardStage {
public:
    explicit CardSide(StageBridge& bridge) : bridge_(bridge) {}

    std::optional<std::string> line(const brain::Pet& pet, const brain::LineRequest& request) override {
        return bridge_.lineFor(pet, request);
    }
    void voice(const PetID& pet) override {
        bridge_.voice(
            pet, [](const brain::Pet& p) { return audio::PetVoice::fromMood(p.kind, p.mood, pitch(p.id), false); }, 1.0f,
            SoundReason::alert);
    }
    stage::StagePet stagePet(const brain::Pet& pet) const override { return bridge_.cast_.stagePet(pet); }
    void showCard(const helpers::HelperAlert& alert, std::string_view action) override {
        bridge_.features_->showNights.showCardAction(alert, action);
    }
    bool scoreScene(const helpers::HelperAlert& alert) override { return bridge_.features_->scores.playScoreScene(alert); }
    std::optional<std::string> towerLine(const brain::LineRequest& request) override { return bridge_.saidByNoPet(request); }
    void callEveryoneIn(double seconds) override { bridge_.cast_.callEveryoneIn(seconds); }
    void later(double seconds, std::function<void()> job) override {
        bridge_.later(seconds, [job = std::move(job)](StageBridge&) { job(); });
    }

private:
    StageBridge& bridge_;
};

class StageBridge::DropInSide final : public DropInSurroundings {
public:
    explicit DropInSide(StageBridge& bridge) : bridge_(bridge) {}

    void deliverPetCard(const helpers::HelperAlert& alert, const PetID& pet,
                        const std::optional<std::string>& line) override {
        bridge_.services_.helpersGlue->deliverPetCard(alert, pet, line);
    }
    std::optional<std::string> line(const brain::Pet& pet, std::string_view key) override {
        return bridge_.lineFor(pet, key);
    }
    // Not kept in the replay.
    void voice(const PetID& pet, const audio::PetVoice& voice) override {
        bridge_.gateVoice(pet, voice, 1.0f, SoundReason::alert, false);
    }

private:
    StageBridge& bridge_;
};

StageBridge::StageBridge(Parts parts)
    : model_(parts.model), services_(parts.services), stage_(parts.stage), hooks_(parts.hooks),
      clock_(parts.clock), sounds_(parts.sounds), dialogue_(parts.dialogue), content_(parts.content),
      cast_(parts.model.doors(), parts.services, parts.stage, parts.hooks, parts.clock, parts.content),
      play_(parts.model.doors(), parts.services, RoomRows(parts.model),
            parts.stage, parts.hooks, cast_,
            StagePlay::Options{.voice =
                                   [this](const PetID& pet, const audio::PetVoice& voice) {
                                       gateVoice(pet, voice, 1.0f, SoundReason::interaction);
                                   },
                               .roll = std::move(parts.roll),
                               .behaviorSeed = parts.behaviorSeed}),
      checkIns_(parts.model.doors(), parts.hooks),
      dropIns_(parts.model.doors(), std::make_unique<DropInSide>(*this), parts.stage, parts.hooks,
               parts.clock, cast_, UniformDraw(parts.model.doors().draws)),
      projects_(parts.model.doors(), parts.services.groupLife, parts.stage.reports, parts.hooks, parts.clock, cast_, dropIns_,
                play_.behaviorRNG()),
      chases_(parts.model.doors(), parts.stage, parts.hooks),
      features_(std::make_unique<StageFeatures>(StageFeatures::Parts{
          .model = parts.model,
          .scores = parts.scores,
          .stage = parts.stage,
          .hooks = parts.hooks,
          .clock = parts.clock,
          .dialogue = parts.dialogue,
          .content = parts.content,
          .cast = cast_,
          .play = play_,
          .chases = chases_,
          .dropIns = dropIns_,
          .glue = *this,
          .sounds = parts.sounds})),
      helperCards_(std::make_shared<HelperCards>(
          parts.model.doors(), std::make_unique<ModelCardsSurroundings>(parts.model, parts.services),
          std::make_unique<CardSide>(*this), parts.stage.reports)) {
    // The stage sizes the belongings it draws by the catalogue the loans come from; it shares the
    // bundle's lifetime.
    if (content_)
        hooks_.projects().setBelongingCatalog(
            std::shared_ptr<const content::BelongingCatalog>(content_, &content_->belongings));
    if (content_)
        hooks_.surprises().setSurpriseCatalog(
            std::shared_ptr<const content::SurpriseCatalog>(content_, &content_->surprises));
    if (content_)
        hooks_.cases().setCaseCatalog(std::shared_ptr<const content::CaseCatalog>(content_, &content_->cases));
    listen();
}

StageBridge::~StageBridge() = default;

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

void StageBridge::later(double seconds, std::function<void(StageBridge&)> body) {
    std::weak_ptr<char> alive = alive_;
    clock_.after(seconds, [this, alive, body = std::move(body)] {
        if (alive.expired()) return;
        thread_.check("later");
        body(*this);
    });
}

std::optional<brain::Pet> StageBridge::petRecord(const PetID& pet) const {
    if (const auto* own = household().pet(pet)) return *own;
    return cast_.guestPet(pet);
}

double StageBridge::pitch(const PetID& pet) { return std::round(audio::PetVoice::pitchFor(pet) * 100) / 100; }

} // namespace kobble::app
