#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/surprises/RareVisitor.hpp"
#include "stage/surprises/SurpriseCard.hpp"
#include "stage/surprises/SurpriseSteps.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

class CardViews;
class PetActor;

// The one surprise playing on the stage: it casts the brain's pets, takes one step of the script
// per world tick, offers the user's choices on a card over the main pet, lets a peacemaker break
// up a fight, counts down a rare creature and answers clicks and drags on the cast. Every run
// ends with exactly one report. Main thread only; walks and delayed calls hold this object and
// the run weakly.
class SurpriseStage final : public StageSurprises {
public:
    static constexpr double peacemakerDelay = 10;  // after the start of a fight with an intervener
    static constexpr double keepClearPadding = 1.4;
    static constexpr double castRefresh = 2;       // the cast's zone is claimed again, they may have moved
    static constexpr double micSeconds = 20; // a mic step that gives no time
    static constexpr double rideSeconds = 8; // a ride step that gives no time
    static constexpr double phoneSeconds = 4; // a phone step that gives no time
    // With "Step in on pet drama" off these types offer no choices.
    static inline const std::set<std::string, std::less<>> decisionTypes{"fight", "heist", "loan.report",
                                                                         "case.report", "case.ruling"};
    struct Parts {
        StageParts stage;
        CardViews& cards;
    };

    explicit SurpriseStage(Parts parts);
    ~SurpriseStage() override;
    SurpriseStage(const SurpriseStage&) = delete;
    SurpriseStage& operator=(const SurpriseStage&) = delete;

    // As the user's "Step in on pet drama" says.
    void playSurprise(const brain::SurpriseInstance& instance, const content::SurpriseDefinition& definition,
                      const std::optional<brain::ActiveFight>& fight) override;
    // `stepIn` false: the decision types offer no choices.
    void play(const brain::SurpriseInstance& instance, const content::SurpriseDefinition& definition,
              const std::optional<brain::ActiveFight>& fight, bool stepIn);
    void runSurprise(core::Date now) override;
    void finishSurprise() override { finish(std::nullopt); }
    // Ends the running surprise with that choice, or none; a run ends once.
    void finish(const std::optional<std::string>& choice);
    // Takes down everything the running surprise put on the stage and frees its cast; the run stays.
    void endSurpriseVisuals();

    std::optional<DisplayID> rareUnder(QPointF point) const override;
    void catchRare() override;
    void surpriseDragStarted(const core::Uuid& pet) override;
    bool surpriseClicked(const core::Uuid& pet) override;
    const OverlayItem* choiceCardItem() const override { return card_.item(); }
    bool surpriseRunning() const override { return run_ != nullptr; }
    std::optional<core::Uuid> surpriseRolePet(std::string_view role) const override;

    void setSurpriseCatalog(std::shared_ptr<const content::SurpriseCatalog> catalog) override {
        catalog_ = std::move(catalog);
    }
    // The catalog the development verbs play from; none until the application hands it over.
    const std::shared_ptr<const content::SurpriseCatalog>& catalog() const { return catalog_; }
    const StageController& controller() const { return stage_; }
    core::Date now() const;

    const SurpriseRun* run() const { return run_.get(); }
    const RareVisitor& rare() const { return rare_; }
    // The running surprise, for a later scene's walks and delayed steps to hold weakly.
    std::weak_ptr<SurpriseRun> heldRun() const { return run_; }

    // The choices' card, and the titles it gives the running surprise.
    const SurpriseCard& card() const { return card_; }

private:
    using Step = content::SurpriseStep;

    double size() const;
    PetActor* castActor(const SurpriseRun& run, const std::optional<std::string>& role) const;
    PetActor* roleActor(const SurpriseRun& run, std::string_view role) const {
        return castActor(run, std::optional<std::string>(role));
    }
    void claimCastZone(const SurpriseRun& run);
    void releaseCastZone(const SurpriseRun& run);
    // A walk whose arrival the run waits for: `body` runs on arrival while this stage, the run and
    // the pet still exist, and only the walk last started ends the wait.
    std::function<void()> arrival(SurpriseRun& run, const core::Uuid& pet, std::function<void(PetActor&)> body);
    std::function<void()> withPet(const core::Uuid& pet, std::function<void(PetActor&)> body);
    void waitFor(SurpriseRun& run, double seconds);
    void freeCast(const SurpriseRun& run);

    // The steps, SurpriseStageSteps.cpp and SurpriseStageWalks.cpp. A solo or pair player needs the
    // step's acting pet, or it and its target, on the stage; without them the step does nothing
    // and sets no gate.
    using Solo = std::function<void(PetActor& actor, const Step&, SurpriseRun&)>;
    using Pair = std::function<void(PetActor& actor, PetActor& target, const Step&, SurpriseRun&)>;
    SurpriseSteps::Player solo(Solo body);
    SurpriseSteps::Player pair(Pair body);
    void addSteps();
    void addWalkSteps();
    void addBelongingSteps();
    void addSceneSteps();
    void phone(PetActor& actor, const Step& step, SurpriseRun& run);
    void effectStep(const Step& step, SurpriseRun& run);
    void poseStep(const Step& step, SurpriseRun& run);
    void gather(SurpriseRun& run);
    void zoom(PetActor& actor, SurpriseRun& run);
    void retreat(PetActor& actor, const Step& step, SurpriseRun& run);
    void overhear(PetActor& actor, PetActor& target, SurpriseRun& run);
    void huddle(PetActor& actor, const Step& step, SurpriseRun& run);
    void sulk(PetActor& actor, const Step& step, SurpriseRun& run);
    void heistTrouble(PetActor& actor, SurpriseRun& run);

    // The scenes, SurpriseStageFights.cpp and SurpriseStageGifts.cpp.
    void startFightCloud(SurpriseRun& run);
    void startStandoff(PetActor& a, PetActor& b, double seconds, SurpriseRun& run);
    void endStandoff(SurpriseRun& run);
    void peacemakerStepsIn(SurpriseRun& run);
    void playTogether(PetActor& a, PetActor& b, SurpriseRun& run);
    void handGift(PetActor& from, PetActor& to);

    Parts parts_;
    StageController& stage_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    SurpriseSteps steps_;
    RareVisitor rare_;
    SurpriseCard card_;
    std::shared_ptr<SurpriseStage*> self_ = std::make_shared<SurpriseStage*>(this);
    std::shared_ptr<SurpriseRun> run_;
    std::shared_ptr<const content::SurpriseCatalog> catalog_;
    bool troubleStarted_ = false;      // the trouble scene running is this surprise's
};

} // namespace kobble::stage
